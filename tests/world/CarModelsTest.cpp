/*
 * Tests how a car's configuration record is parsed and how each car model is built with its
 * sounds. NumberedRecord gives every four-byte slot a value equal to its offset plus one half, so
 * each parsed field reveals which offset it came from. The fixture registers a placeholder mesh
 * for every chassis and wheel name that the resources lack, and names every model's engine and
 * horn samples on the test host, so MakeCarModel can build any of the models without real meshes.
 * The tests then read back what the host recorded: sounds started, channels, pitch and volume.
 */
#include "world/CarModels.h"
#include "VehicleTestRig.h"
#include "engine/DataPath.h"
#include "engine/FileReading.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>

namespace kestrany {
namespace {

using test::TTestCarHost;

// A record whose every field holds a value that tells the fields apart.
std::vector<std::uint8_t> NumberedRecord() {
    // Zero-filled first; the loop stops before a trailing partial word, if RecordSize is not a
    // multiple of four.
    std::vector<std::uint8_t> bytes(TCarConfig::RecordSize);
    for (std::size_t offset = 0; offset + 4 <= bytes.size(); offset += 4) {
        // For example offset 48 gives 48.5, exactly representable, so the exact float compare
        // below holds.
        const float value = float(offset) + 0.5f;
        std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i) {
            // Bytes go in lowest first, whatever the host's byte order.
            bytes[offset + std::size_t(i)] = std::uint8_t(bits >> (8 * i));
        }
    }
    const std::uint32_t drive = 2, sound = 1; // the two Integer fields
    // These overwrite the float pattern at offsets 32 and 120 with plain integers 2 and 1.
    std::memcpy(&bytes[32], &drive, 4);
    std::memcpy(&bytes[120], &sound, 4);
    return bytes;
}

TEST(CarConfigRecord, FieldsComeFromTheirOffsets) {
    const TCarConfig c = ParseCarConfig(NumberedRecord(), "numbered");
    struct Field {
        float Value;
        std::size_t Offset;
    };
    const Field fields[] = {
        {c.Mass, 0},
        {c.FrontAxle, 8},
        {c.RearAxle, 12},
        {c.HalfTrack, 16},
        {c.WheelRadius, 20},
        {c.FrontBrake, 24},
        {c.RearBrake, 28},
        {c.SteerInput, 36},
        {c.ForwardThrottle, 40},
        {c.ReverseThrottle, 44},
        {c.MaxSpeed, 48},
        {c.SteerLimit, 56},
        {c.SuspensionERP, 64},
        {c.SuspensionCFM, 68},
        {c.HeadLamps[0].X, 72},
        {c.HeadLamps[1].Z, 92},
        {c.TailLamps[0].X, 96},
        {c.TailLamps[1].Z, 116},
        {c.Gears[0].LowSpeed, 124},
        {c.Gears[5].HighFrequency, 264},
        {c.AIApproachTime, 268},
        {c.AIMaxAngle, 272},
        {c.AIReach, 276},
        {c.AIStep, 280},
    };
    for (const Field& f : fields) {
        // Exact equality is intended: each x.5 value converts with no rounding.
        EXPECT_EQ(f.Value, float(f.Offset) + 0.5f) << f.Offset;
    }
    EXPECT_EQ(c.Drive, 2);
    EXPECT_EQ(c.EngineSound, 1);
}

TEST(CarConfigRecord, AShortOrMissingFileIsAnInputError) {
    std::vector<std::uint8_t> shortRecord = NumberedRecord();
    shortRecord.pop_back();
    try {
        // One byte short of a record must throw, and the error text has to carry the file name
        // given.
        ParseCarConfig(shortRecord, "cars/short/config.dat");
        FAIL() << "no error";
    } catch (const EInOutError& error) {
        EXPECT_NE(std::string(error.what()).find("cars/short/config.dat"), std::string::npos);
    }
    EXPECT_THROW(ReadCarConfig("/nonexistent/config.dat"), EInOutError);
    std::vector<std::uint8_t> longer = NumberedRecord();
    // Filling the second record with 0xFF bytes would corrupt Mass if anything past the first
    // record were read; Mass still comes out 0.5 from offset 0.
    longer.resize(2 * TCarConfig::RecordSize, 0xFF); // only the first record counts
    EXPECT_EQ(ParseCarConfig(longer, "two").Mass, 0.5f);
}

// The eight models on the generated configuration files, with stand-in meshes and samples.
class CarModelsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        SetDataRoot(KESTRANY_TEST_DATA);
        for (int model = 0; model < CarModelCount; ++model) {
            const TCarModelInfo& info = CarModelInfo(model);
            for (const char* mesh : {info.Chassis, info.Wheel}) {
                // Meshes already present (from an earlier suite or real data) are kept; only
                // missing names get the placeholder model.
                Register([&] { Resources.GetMesh(mesh); },
                         [&] {
                             Resources.AddMesh(mesh, TModel{3, 1.0f, 0.45f, 0.4f, 0});
                         });
            }
        }
    }
    // Find runs first; any std::exception it throws counts as absent and triggers Add, so one
    // registration per name.
    template <class Find, class Add> static void Register(Find find, Add add) {
        try {
            find();
        } catch (const std::exception&) {
            add();
        }
    }
    // Runs before each test, on a fresh host, so every model's engine and horn samples are known
    // to it.
    void SetUp() override {
        for (int model = 0; model < CarModelCount; ++model) {
            host.SampleNames.push_back(CarModelInfo(model).EngineSample);
            host.SampleNames.push_back(CarModelInfo(model).HornSample);
        }
    }
    TTestCarHost host;
};

// Building a model starts exactly one sound, the engine looping on EngineChannel; the horn is
// played afterwards and recorded with channel -1.
TEST_F(CarModelsTest, EachModelLoopsItsEngineOnChannelZeroAndHonksOnAFreeChannel) {
    for (int model = 0; model < CarModelCount; ++model) {
        host.Played.clear();
        auto car = MakeCarModel(model, host);
        ASSERT_EQ(host.Played.size(), 1u) << model;
        EXPECT_EQ(host.Played[0].Sample, host.Sample(CarModelInfo(model).EngineSample));
        EXPECT_EQ(host.Played[0].Channel, TCar::EngineChannel);
        EXPECT_TRUE(host.Played[0].Loop);
        car->Horn();
        ASSERT_EQ(host.Played.size(), 2u) << model;
        EXPECT_EQ(host.Played[1].Sample, host.Sample(CarModelInfo(model).HornSample));
        EXPECT_EQ(host.Played[1].Channel, -1);
        // Also proves each model's config.dat was read, since a zero MaxSpeed would mean no
        // record.
        EXPECT_GT(car->Config.MaxSpeed, 0) << "config.dat of " << CarModelInfo(model).Directory;
    }
}

TEST_F(CarModelsTest, TheEngineSoundSetsPitchThenVolumeOfChannelZero) {
    auto car = MakeCarModel(1, host);
    // Volume 150 and frequency 22050 both land on the engine channel.
    car->SetEngineSound(150, 22050);
    EXPECT_EQ(host.Frequency[TCar::EngineChannel], 22050);
    EXPECT_EQ(host.Volume[TCar::EngineChannel], 150);
}

TEST_F(CarModelsTest, OnlyTheSkodaSilencesItsEngineWhenItGoes) {
    // Destroying model 0 leaves the engine channel playing, while destroying model 7 stops it.
    MakeCarModel(0, host).reset();
    EXPECT_TRUE(host.IsPlaying(TCar::EngineChannel));
    MakeCarModel(7, host).reset();
    EXPECT_FALSE(host.IsPlaying(TCar::EngineChannel));
}

TEST_F(CarModelsTest, ModelNumbersOutsideTheTableAreRangeErrors) {
    // Model 8 is one past the last and -1 below the first; both throw std::out_of_range instead of
    // indexing the table.
    EXPECT_THROW(MakeCarModel(8, host), std::out_of_range);
    EXPECT_THROW(MakeCarModel(-1, host), std::out_of_range);
}

} // namespace
} // namespace kestrany
