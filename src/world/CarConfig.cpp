/*
 * Turns the first 284-byte car configuration record of a config.dat file into a TCarConfig.
 * TRecordReader wraps a pointer to the record and assembles little-endian 32-bit words at fixed
 * byte offsets, which it reinterprets as floats, signed integers, lamp points or gear-sound rows.
 * ParseCarConfig first checks the length and then reads every field at its offset. ReadCarConfig
 * loads the file's bytes and passes the path along as the name used in the error message.
 */
#include "world/CarConfig.h"

#include "engine/FileReading.h"

#include <bit>

namespace kestrany {

namespace {

// Reads little-endian fields at fixed offsets of one record.
class TRecordReader {
public:
    explicit TRecordReader(const std::uint8_t* record) : Record(record) {}

    // Assembles the word low byte first, whatever the host's byte order; bytes 01 00 00 00 give 1.
    std::uint32_t Word(std::size_t offset) const {
        return std::uint32_t(Record[offset]) | std::uint32_t(Record[offset + 1]) << 8 |
               std::uint32_t(Record[offset + 2]) << 16 | std::uint32_t(Record[offset + 3]) << 24;
    }
    // Reinterprets the assembled 32 bits as a float rather than converting the integer's value.
    float Single(std::size_t offset) const { return std::bit_cast<float>(Word(offset)); }
    std::int32_t Integer(std::size_t offset) const { return std::int32_t(Word(offset)); }

    TLampPoint Lamp(std::size_t offset) const {
        return {Single(offset), Single(offset + 4), Single(offset + 8)};
    }
    TGearSound Gear(std::size_t offset) const {
        return {Single(offset),      Single(offset + 4),  Single(offset + 8),
                Single(offset + 12), Single(offset + 16), Single(offset + 20)};
    }

private:
    const std::uint8_t* Record;
};

constexpr std::size_t LampSize = 12;
constexpr std::size_t GearSize = 24;

} // namespace

TCarConfig ParseCarConfig(const std::vector<std::uint8_t>& bytes, const std::string& sourceName) {
    // After this check every read stays inside the record, because the last field spans bytes
    // 280..283. Any bytes after the first record are ignored.
    if (bytes.size() < TCarConfig::RecordSize) {
        throw EInOutError("Car configuration " + sourceName + " is " +
                          std::to_string(bytes.size()) + " bytes long, shorter than one " +
                          std::to_string(TCarConfig::RecordSize) + "-byte record");
    }
    const TRecordReader in(bytes.data());
    TCarConfig config;
    config.Mass = in.Single(0);
    config.FrontAxle = in.Single(8);
    config.RearAxle = in.Single(12);
    config.HalfTrack = in.Single(16);
    config.WheelRadius = in.Single(20);
    config.FrontBrake = in.Single(24);
    config.RearBrake = in.Single(28);
    config.Drive = in.Integer(32);
    config.SteerInput = in.Single(36);
    config.ForwardThrottle = in.Single(40);
    config.ReverseThrottle = in.Single(44);
    config.MaxSpeed = in.Single(48);
    config.SteerLimit = in.Single(56);
    config.SuspensionERP = in.Single(64);
    config.SuspensionCFM = in.Single(68);
    // Head lamps start at 72 and 84, tail lamps at 96 and 108, at 12 bytes each.
    for (std::size_t i = 0; i < 2; ++i) {
        config.HeadLamps[i] = in.Lamp(72 + i * LampSize);
        config.TailLamps[i] = in.Lamp(96 + i * LampSize);
    }
    config.EngineSound = in.Integer(120);
    // Six 24-byte gear rows run from 124 up to 268, exactly where the AI fields begin.
    for (std::size_t i = 0; i < config.Gears.size(); ++i) {
        config.Gears[i] = in.Gear(124 + i * GearSize);
    }
    config.AIApproachTime = in.Single(268);
    config.AIMaxAngle = in.Single(272);
    config.AIReach = in.Single(276);
    config.AIStep = in.Single(280);
    return config;
}

TCarConfig ReadCarConfig(const std::string& path) {
    // The path also serves as the source name in the short-record error.
    return ParseCarConfig(ReadFileBytes(path), path);
}

} // namespace kestrany
