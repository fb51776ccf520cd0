// The car configuration records (config.dat) the game reads for its player, traffic, boss and
// director cars: whole 284-byte records whose fields, read at their offsets, hold values the
// physics, the engine sound and the traffic driver can work with.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/FileReading.h"
#include "game/GameTables.h"
#include "models/CarConfig.h"

namespace {

// The data root is set by the KESTRANY_TEST_DATA macro, and every Record path is built under it.
const std::filesystem::path Data = KESTRANY_TEST_DATA;
// The last field read, at offset 280, ends at 284, which closes one whole record.
constexpr size_t RecordSize = 284;
constexpr float NominalRate = 22050; // an engine loop played at this rate is the idling engine

// The player cars by model number (the car table's order), then every traffic configuration.
const std::array<const char*, 8> PlayerCars = {"cars/mustang", "cars/vwgolf",  "cars/bmw",
                                               "cars/liaz",    "cars/chevy",   "cars/avia",
                                               "cars/transit", "cars/skoda120"};
// The first six are the ordinary traffic models. TrafficDriverValues takes its fastest traffic
// speed from only those six before comparing the boss and the director.
const std::array<const char*, 8> TrafficCars = {
    "aicars/vwgolf", "aicars/bmw",      "aicars/fabia", "aicars/transit",
    "aicars/avia",   "aicars/skoda120", "aicars/boss",  "aicars/director"};

// Reads the whole config.dat and copies 4 bytes at an offset with memcpy, which needs no alignment
// and keeps the bytes in host order.
class Record {
public:
    explicit Record(const std::string& directory)
        : Bytes(kestrany::ReadFileBytes((Data / directory / "config.dat").string())) {}
    float F(size_t offset) const {
        float v;
        std::memcpy(&v, Bytes.data() + offset, 4);
        return v;
    }
    int32_t I(size_t offset) const {
        int32_t v;
        std::memcpy(&v, Bytes.data() + offset, 4);
        return v;
    }
    size_t Size() const { return Bytes.size(); }

    float Mass() const { return F(0); }
    float MaxSpeed() const { return F(48); }
    float SteerLimit() const { return F(56); }
    int32_t Drive() const { return I(32); }
    bool EngineSound() const { return I(120) != 0; }
    struct Gear {
        float LowSpeed, HighSpeed, LowVolume, HighVolume, LowFrequency, HighFrequency;
    };
    Gear GearAt(int i) const {
        // Six gear slots of six floats each start at 124. Gear 0 spans 124 to 147, and gear 5 ends
        // at 268, where the traffic driver fields begin.
        const size_t at = 124 + 24 * static_cast<size_t>(i);
        return {F(at), F(at + 4), F(at + 8), F(at + 12), F(at + 16), F(at + 20)};
    }

private:
    std::vector<uint8_t> Bytes;
};

std::vector<std::string> AllConfigs() {
    std::vector<std::string> all(PlayerCars.begin(), PlayerCars.end());
    all.insert(all.end(), TrafficCars.begin(), TrafficCars.end());
    return all;
}

TEST(CarConfig, EveryRecordIsWholeAndItsChassisValuesAreSane) {
    for (const std::string& dir : AllConfigs()) {
        SCOPED_TRACE(dir);
        const Record r(dir);
        // The size is asserted before any field is read. A file may hold several whole records, so
        // only a multiple of 284 is required.
        ASSERT_GE(r.Size(), RecordSize);
        EXPECT_EQ(r.Size() % RecordSize, 0u);
        EXPECT_GT(r.Mass(), 100);
        EXPECT_LT(r.Mass(), 1000);
        EXPECT_GT(r.F(8), 0.2f); // front axle, share of the length
        EXPECT_LT(r.F(8), 0.45f);
        EXPECT_GT(r.F(12), 0.2f); // rear axle
        EXPECT_LT(r.F(12), 0.45f);
        const float halfTrack = r.F(16), radius = r.F(20);
        EXPECT_GE(radius, 0.10f) << "smaller wheels bend their joints at speed";
        EXPECT_LT(radius, 0.2f);
        // Doubling both sides leaves the test as half track greater than wheel radius.
        EXPECT_GT(2 * halfTrack, 2 * radius) << "a car's own wheels would touch";
        EXPECT_GT(r.F(24), 0); // brakes
        EXPECT_GT(r.F(28), 0);
        EXPECT_GT(r.F(24), r.F(28)) << "front brakes bite harder";
        EXPECT_GT(r.F(36), 0); // steering input
        EXPECT_GT(r.F(40), 0); // forward throttle
        EXPECT_GT(r.F(44), 0); // reverse throttle
        EXPECT_LT(r.F(44), r.F(40));
        EXPECT_GE(r.MaxSpeed(), 1.7f);
        EXPECT_LE(r.MaxSpeed(), 3.6f);
        // the axle motor must be able to reach the speed limit, or the limit never acts
        EXPECT_GT(r.F(40) * 20 * M_PI * radius, r.MaxSpeed());
        EXPECT_GT(r.SteerLimit(), 0.3f);
        EXPECT_LT(r.SteerLimit(), 1.2f);
        EXPECT_GE(r.F(64), 0.25f); // suspension ERP
        EXPECT_LE(r.F(64), 0.5f);
        // Offset 68 holds the CFM divided by the mass, as the encoder test shows with 0.04 / 301.
        // Multiplying back by the mass gives the spec's value, which is checked here.
        const float cfmMass = r.F(68) * r.Mass();
        EXPECT_GE(cfmMass, 0.01f) << "suspension CFM";
        EXPECT_LE(cfmMass, 0.05f) << "a softer suspension rolls";
    }
}

TEST(CarConfig, DriveMatchesEachCar) {
    for (const std::string& dir : AllConfigs()) {
        // Drive code 1 marks front-wheel drive and 2 the rest; the pickup must have neither.
        const int32_t drive = Record(dir).Drive();
        if (dir == "cars/chevy")
            EXPECT_TRUE(drive != 1 && drive != 2) << "the pickup drives all four wheels";
        else if (dir == "cars/vwgolf" || dir == "aicars/vwgolf" || dir == "aicars/fabia")
            EXPECT_EQ(drive, 1) << dir << " is front-wheel driven";
        else
            EXPECT_EQ(drive, 2) << dir;
    }
}

// The engine sound as the car plays it: at every speed up to the top speed one gear matches,
// and volume and playback rate stay between the idle loop and the top of the rev range.
TEST(CarConfig, GearTablesCoverTheWholeSpeedRange) {
    for (const char* dir : PlayerCars) {
        SCOPED_TRACE(dir);
        const Record r(dir);
        ASSERT_TRUE(r.EngineSound());
        EXPECT_FLOAT_EQ(r.GearAt(0).LowSpeed, 0);
        EXPECT_FLOAT_EQ(r.GearAt(0).LowFrequency, NominalRate) << "standing still the engine idles";
        int upshifts = 0;
        int previous = 0;
        // Sweeps in 0.01 steps up to 5% beyond the top speed. The first gear whose half-open range
        // from LowSpeed to HighSpeed holds the speed is taken.
        for (float speed = 0; speed <= r.MaxSpeed() * 1.05f; speed += 0.01f) {
            int gear = -1;
            for (int i = 0; i < 6 && gear < 0; ++i)
                if (r.GearAt(i).LowSpeed <= speed && speed < r.GearAt(i).HighSpeed)
                    gear = i;
            ASSERT_GE(gear, 0) << "no gear at speed " << speed;
            const Record::Gear g = r.GearAt(gear);
            // Volume and rate are interpolated linearly within the gear. A gear from 0 to 1 with
            // rates 22050 and 44100 plays 33075 at speed 0.5.
            const float t = (speed - g.LowSpeed) / (g.HighSpeed - g.LowSpeed);
            const float volume = g.LowVolume + (g.HighVolume - g.LowVolume) * t;
            const float rate = g.LowFrequency + (g.HighFrequency - g.LowFrequency) * t;
            EXPECT_GE(volume, 0);
            EXPECT_LE(volume, 255);
            EXPECT_GE(rate, NominalRate * 0.999f);
            // The 2.2 × nominal ceiling applies only up to the top speed. In the extra 5%, only
            // the floor and a matching gear are required.
            if (speed <= r.MaxSpeed()) {
                EXPECT_LE(rate, NominalRate * 2.2f * 1.001f) << "speed " << speed;
            }
            // Counts each step where the gear index rises, so three upshifts mean at least four
            // gears are used.
            upshifts += gear > previous;
            previous = gear;
        }
        EXPECT_GE(upshifts, 3);
    }
}

TEST(CarConfig, TrafficDriverValues) {
    for (const char* dir : TrafficCars) {
        SCOPED_TRACE(dir);
        const Record r(dir);
        EXPECT_FALSE(r.EngineSound()) << "traffic cars play no engine";
        EXPECT_GT(r.F(268), 0.5f); // approach time
        EXPECT_GE(r.F(272), 5.0f); // max angle, degrees
        EXPECT_LT(r.F(272), 20.0f) << "at 20 degrees cars swing wide";
        EXPECT_GT(r.F(276), 0.5f); // reach
        EXPECT_LT(r.F(276), 2.0f) << "from a reach of 2 cars cut corners";
        EXPECT_GT(r.F(280), 0); // step
        EXPECT_FLOAT_EQ(r.F(36), r.SteerLimit()) << "traffic steers to its full lock";
    }
    float fastestTraffic = 0;
    // Only indices 0 to 5, the ordinary traffic, set the bar. The director must then beat the boss
    // as well.
    for (int i = 0; i < 6; ++i)
        fastestTraffic = std::max(fastestTraffic, Record(TrafficCars[i]).MaxSpeed());
    EXPECT_GT(Record("aicars/boss").MaxSpeed(), fastestTraffic) << "the mafia outruns the traffic";
    EXPECT_GT(Record("aicars/director").MaxSpeed(), Record("aicars/boss").MaxSpeed());
}

TEST(CarConfig, TopSpeedsRankLikeTheCarTablesSpeedRatings) {
    // Every ordered pair is checked, so each strictly higher rating must map to a strictly higher
    // top speed. Equal ratings are not compared.
    for (size_t a = 0; a < PlayerCars.size(); ++a)
        for (size_t b = 0; b < PlayerCars.size(); ++b)
            if (kestrany::CarTable[a].Speed > kestrany::CarTable[b].Speed) {
                EXPECT_GT(Record(PlayerCars[a]).MaxSpeed(), Record(PlayerCars[b]).MaxSpeed())
                    << PlayerCars[a] << " against " << PlayerCars[b];
            }
}

// The encoder itself, with a row whose every value is different: each lands at its offset.
TEST(CarConfig, EncoderPutsEveryFieldAtItsOffset) {
    // Each value differs from the others, so a field written to the wrong offset shows up. The
    // fields are positional: 301 lands at the mass offset and 4 at the drive code.
    const datagen::CarSpec car{"cars/test", 301,   0.31f, 0.29f, 0.17f, 0.13f, 111,
                                77,          4,     1.7f,  0.5f,  0.2f,  2.9f,  0.47f,
                                0.33f,       0.04f, 3,     1.5f,  12,    1.1f,  0.9f};
    datagen::LampPoints lamps{};
    lamps.Head = {datagen::Vec3{-0.5f, -0.1f, 0.01f}, datagen::Vec3{-0.5f, 0.1f, 0.02f}};
    lamps.Tail = {datagen::Vec3{0.5f, -0.12f, 0.03f}, datagen::Vec3{0.5f, 0.12f, 0.04f}};
    const auto bytes = datagen::EncodeCarConfig(car, lamps);
    ASSERT_EQ(bytes.size(), RecordSize);
    auto f = [&](size_t at) {
        float v;
        std::memcpy(&v, bytes.data() + at, 4);
        return v;
    };
    auto i = [&](size_t at) {
        int32_t v;
        std::memcpy(&v, bytes.data() + at, 4);
        return v;
    };
    // Offsets 4, 52 and 60 are written as zero, and 68 holds the CFM over the mass. Offsets 72 to
    // 116 hold the two head lamp points, then the two tail lamp points, three floats each.
    const std::pair<size_t, float> floats[] = {
        {0, 301},      {4, 0},       {8, 0.31f},  {12, 0.29f},  {16, 0.17f},       {20, 0.13f},
        {24, 111},     {28, 77},     {36, 1.7f},  {40, 0.5f},   {44, 0.2f},        {48, 2.9f},
        {52, 0},       {56, 0.47f},  {60, 0},     {64, 0.33f},  {68, 0.04f / 301}, {72, -0.5f},
        {76, -0.1f},   {80, 0.01f},  {84, -0.5f}, {88, 0.1f},   {92, 0.02f},       {96, 0.5f},
        {100, -0.12f}, {104, 0.03f}, {108, 0.5f}, {112, 0.12f}, {116, 0.04f},      {268, 1.5f},
        {272, 12},     {276, 1.1f},  {280, 0.9f},
    };
    for (const auto& [at, value] : floats)
        EXPECT_FLOAT_EQ(f(at), value) << "offset " << at;
    EXPECT_EQ(i(32), 4);
    // The engine sound flag is set because the spec has gears.
    EXPECT_EQ(i(120), 1);
    // three gears used, three slots left empty so that no speed matches them
    EXPECT_GT(f(124 + 2 * 24 + 4), car.MaxSpeed);
    for (size_t at = 124 + 3 * 24; at < 268; at += 4)
        EXPECT_EQ(f(at), 0) << "offset " << at;
    datagen::CarSpec silent = car;
    silent.Gears = 0;
    // Zero gears clear the sound flag. Seven gears exceed the six slots and are refused with
    // std::invalid_argument.
    EXPECT_EQ(datagen::EncodeCarConfig(silent, lamps)[120], 0);
    silent.Gears = 7;
    EXPECT_THROW(datagen::EncodeCarConfig(silent, lamps), std::invalid_argument);
}

} // namespace
