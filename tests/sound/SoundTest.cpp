// The sound player on SDL's dummy driver: nothing is heard, but the mixer runs in SDL's audio
// thread as it would with a sound card, so channels end and the music advances.
#include "sound/Sound.h"

#include "engine/Report.h"
#include "sound/AudioFixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>
#include <unistd.h>

namespace kestrany {
namespace {

namespace fs = std::filesystem;

// Polls until `done` holds; gives up after a generous while so a stalled mixer fails the test
// instead of hanging it. Nothing is asserted about how long it took.
bool WaitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 1000; ++i) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        Folder = fs::temp_directory_path() / ("kestrany-sound-" + std::to_string(::getpid()));
        fs::create_directories(Folder);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override { fs::remove_all(Folder); }

    std::string Wave(const std::string& name, int frames) {
        const std::string path = (Folder / name).string();
        test::WriteWave(path, 11025, std::vector<std::int16_t>(frames, 8000));
        return path;
    }

    // The volumes the settings would start the player with.
    static constexpr int SamplesVolume = 200, ModulesVolume = 100;

    fs::path Folder;
};

TEST_F(SoundTest, StartsOnTheDummyDriverWithTheConfiguredVolumes) {
    TSound sound(SamplesVolume, ModulesVolume, false);
    EXPECT_TRUE(sound.SoundOK);
    EXPECT_STREQ(sound.DriverName(), "dummy");
    EXPECT_EQ(sound.SamplesVolume, 200);
    EXPECT_EQ(sound.ModulesVolume, 100);
    EXPECT_EQ(sound.Module, TSound::NoHandle);
    EXPECT_EQ(sound.GetOrder(), -1);
}

TEST_F(SoundTest, NoOutputUsesTheDummyDriverWhateverTheEnvironmentSays) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    TSound sound(SamplesVolume, ModulesVolume, true);
    EXPECT_TRUE(sound.SoundOK);
    EXPECT_STREQ(sound.DriverName(), "dummy");
}

// With nothing set, SDL's own choice is tried and, on a machine without a sound card, the
// dummy driver takes over: either way the game has sound calls that work.
TEST_F(SoundTest, WithoutADriverSettingAWorkingOutputIsFound) {
    unsetenv("SDL_AUDIODRIVER");
    TSound sound(SamplesVolume, ModulesVolume, false);
    EXPECT_TRUE(sound.SoundOK);
    EXPECT_STRNE(sound.DriverName(), "");
}

// A driver that does not exist, named explicitly: no output at all. Loading still works,
// every other call is valid and does nothing.
TEST_F(SoundTest, WithoutADeviceEveryCallIsValidAndSilent) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    TSound sound(SamplesVolume, ModulesVolume, false);
    EXPECT_FALSE(sound.SoundOK);
    const int sample = sound.LoadSample(Wave("a.wav", 1000));
    EXPECT_NE(sample, TSound::NoHandle);
    EXPECT_EQ(sound.PlaySample(sample, TSound::FreeChannel, false), -1);
    EXPECT_FALSE(sound.IsPlaying(3));
    sound.SetChannelVolume(10, 0);
    sound.SetChannelFrequency(22050, 0);
    sound.StopChannel(0);
    const std::string module = (Folder / "m.xm").string();
    test::WriteModule(module, 2);
    sound.PlayModule(sound.LoadModule(module), 1);
    EXPECT_EQ(sound.Module, TSound::NoHandle);
    EXPECT_EQ(sound.GetOrder(), -1);
    EXPECT_EQ(sound.GetRow(), -1);
}

TEST_F(SoundTest, FreeChannelRequestsNeverTakeTheReservedChannels) {
    TSound sound(SamplesVolume, ModulesVolume, false);
    const int sample = sound.LoadSample(Wave("long.wav", 11025 * 60));
    for (int expected = TSound::ReservedChannels; expected < TMixer::ChannelCount; ++expected)
        EXPECT_EQ(sound.PlaySample(sample, TSound::FreeChannel, false), expected);
    EXPECT_EQ(sound.PlaySample(sample, TSound::FreeChannel, false), -1); // all busy
    for (int channel : {0, 1, 2})
        EXPECT_FALSE(sound.IsPlaying(channel));
    EXPECT_EQ(sound.PlaySample(sample, TSound::CrashChannel, false), TSound::CrashChannel);
    EXPECT_TRUE(sound.IsPlaying(TSound::CrashChannel));
    sound.StopChannel(10);
    EXPECT_FALSE(sound.IsPlaying(10));
    EXPECT_EQ(sound.PlaySample(sample, TSound::FreeChannel, false), 10);
}

// A one-shot and a looping copy of the same short sample start together: once the one-shot
// has ended, the looping one must still be playing.
TEST_F(SoundTest, OneShotEndsWhileTheLoopOnAFixedChannelGoesOn) {
    TSound sound(SamplesVolume, ModulesVolume, false);
    const int sample = sound.LoadSample(Wave("short.wav", 1100)); // 0.1 s
    EXPECT_EQ(sound.PlaySample(sample, TSound::EngineChannel, true), 0);
    const int oneShot = sound.PlaySample(sample, TSound::FreeChannel, true); // loop ignored
    ASSERT_EQ(oneShot, 3);
    EXPECT_TRUE(sound.IsPlaying(oneShot));
    EXPECT_TRUE(WaitFor([&] { return !sound.IsPlaying(oneShot); }));
    EXPECT_TRUE(sound.IsPlaying(TSound::EngineChannel));
    sound.StopChannel(TSound::EngineChannel);
    EXPECT_FALSE(sound.IsPlaying(TSound::EngineChannel));
    EXPECT_FALSE(sound.IsPlaying(-1));
    EXPECT_FALSE(sound.IsPlaying(32));
}

// The settings keep the volumes through these reports: each volume reports its own changes,
// and setting the value it already has reports nothing.
TEST_F(SoundTest, VolumeChangesAreReportedOnlyWhenTheyChange) {
    TSound sound(SamplesVolume, ModulesVolume, false);
    int samples = 7, modules = 8; // what an unchanged volume must leave alone
    sound.OnSamplesVolumeChange = [&](int volume) { samples = volume; };
    sound.OnModulesVolumeChange = [&](int volume) { modules = volume; };
    sound.SetSamplesVolume(200);
    sound.SetModulesVolume(100);
    EXPECT_EQ(samples, 7);
    EXPECT_EQ(modules, 8);

    sound.SetSamplesVolume(0);
    EXPECT_EQ(samples, 0);
    EXPECT_EQ(modules, 8) << "a samples change reports nothing about the music";
    sound.SetModulesVolume(255);
    EXPECT_EQ(sound.SamplesVolume, 0);
    EXPECT_EQ(sound.ModulesVolume, 255);
    EXPECT_EQ(modules, 255);
}

TEST_F(SoundTest, PlayModuleJumpsAndReportsThePositionAsTheMusicPlays) {
    TSound sound(SamplesVolume, ModulesVolume, false);
    const std::string path = (Folder / "music.xm").string();
    test::WriteModule(path, 4);
    const int module = sound.LoadModule(path);
    sound.PlayModule(module, 2);
    EXPECT_EQ(sound.Module, module);
    EXPECT_EQ(sound.GetOrder(), 2);
    EXPECT_TRUE(WaitFor([&] { return sound.GetRow() > 5; }));
    EXPECT_EQ(sound.GetOrder(), 2);
    EXPECT_TRUE(WaitFor([&] { return sound.GetOrder() == 3; }));

    sound.PlayModule(module, 1); // already playing: only the jump
    EXPECT_EQ(sound.GetOrder(), 1);
    EXPECT_LT(sound.GetRow(), 5);
    // Looping: after the last order the song comes round to the first again.
    EXPECT_TRUE(WaitFor([&] { return sound.GetOrder() == 0; }));
}

TEST_F(SoundTest, GeneratedMusicHasTheTitleOrder) {
    const std::string music = std::string(KESTRANY_TEST_DATA) + "/music/music.xm";
    if (!fs::exists(music))
        GTEST_SKIP() << music << " has not been generated";
    TSound sound(SamplesVolume, ModulesVolume, true);
    sound.PlayModule(sound.LoadModule(music), 220);
    EXPECT_EQ(sound.GetOrder(), 220);
    EXPECT_TRUE(WaitFor([&] { return sound.GetRow() > 0; }));
}

TEST_F(SoundTest, MissingFilesRaiseTheirMessages) {
    TSound sound(SamplesVolume, ModulesVolume, true);
    const std::string missing = (Folder / "nothing.wav").string();
    try {
        sound.LoadSample(missing);
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "Sample " + missing + " not found.");
    }
    try {
        sound.LoadModule(missing);
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "Module " + missing + " not found.");
    }
}

TEST_F(SoundTest, CorruptFilesAreReportedAndPlayNothing) {
    TSound sound(SamplesVolume, ModulesVolume, true);
    std::vector<std::string> reports;
    const TReportHandler previous = SetReportHandler(
        [&](const std::string& text, const std::string&) { reports.push_back(text); });
    const std::string wave = (Folder / "bad.wav").string();
    const std::string module = (Folder / "bad.xm").string();
    test::WriteBytes(wave, std::vector<char>(30, 'R'));
    test::WriteBytes(module, std::vector<char>(30, 'E'));
    const int sample = sound.LoadSample(wave);
    const int music = sound.LoadModule(module);
    SetReportHandler(previous);

    EXPECT_EQ(sample, TSound::NoHandle);
    EXPECT_EQ(music, TSound::NoHandle);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NE(reports[0].find(wave), std::string::npos) << reports[0];
    EXPECT_NE(reports[1].find(module), std::string::npos) << reports[1];
    EXPECT_EQ(sound.PlaySample(sample, TSound::FreeChannel, false), -1);
    sound.PlayModule(music, 0);
    EXPECT_EQ(sound.Module, TSound::NoHandle);
}

} // namespace
} // namespace kestrany
