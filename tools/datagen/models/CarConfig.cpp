#include "models/CarConfig.h"

#include <stdexcept>

#include "audio/EngineSoundSpec.h"
#include "common/ByteWriter.h"

namespace datagen {

namespace {

// Share of the top speed at which each gear ends, by number of gears. Low gears are short so
// the engine revs up quickly when the car pulls away.
const std::vector<std::vector<float>> GearEnds = {
    {},
    {1.0f},
    {0.45f, 1.0f},
    {0.25f, 0.6f, 1.0f},
    {0.18f, 0.42f, 0.7f, 1.0f},
    {0.14f, 0.32f, 0.52f, 0.76f, 1.0f},
    {0.12f, 0.26f, 0.42f, 0.6f, 0.8f, 1.0f},
};

// After an upshift the engine drops to this share of the top of the rev range.
constexpr double ShiftDropRatio = 1.3;
constexpr float IdleVolume = 150, FullVolume = 230;
// The last gear stays valid when a crash or a slope pushes the car past its top speed.
constexpr float OpenTopFactor = 3.0f;

} // namespace

std::array<GearSound, GearSlots> BuildGearTable(const CarSpec& spec) {
    if (spec.Gears < 0 || spec.Gears > GearSlots)
        throw std::invalid_argument("gear count out of range for " + spec.Directory);
    std::array<GearSound, GearSlots> gears{};
    const auto& ends = GearEnds[spec.Gears];
    const float nominal = EngineNominalRate;
    const float top = static_cast<float>(EngineMaxPlaybackRatio) * nominal;
    float low = 0;
    for (int i = 0; i < spec.Gears; ++i) {
        const bool last = i + 1 == spec.Gears;
        GearSound& g = gears[i];
        g.LowSpeed = low;
        g.HighSpeed = spec.MaxSpeed * ends[i] * (last ? OpenTopFactor : 1.0f);
        g.LowFrequency = i == 0 ? nominal : static_cast<float>(ShiftDropRatio) * nominal;
        g.HighFrequency = top;
        g.LowVolume = i == 0 ? IdleVolume : IdleVolume + (FullVolume - IdleVolume) * 0.4f;
        g.HighVolume = FullVolume;
        low = g.HighSpeed;
    }
    // The open last gear would rev on for ever; stretch its rate so that it reaches the top of
    // the rev range exactly at the top speed and goes on rising only beyond it.
    if (spec.Gears > 0) {
        GearSound& g = gears[spec.Gears - 1];
        const float atTop = (spec.MaxSpeed - g.LowSpeed) / (g.HighSpeed - g.LowSpeed);
        g.HighFrequency = g.LowFrequency + (top - g.LowFrequency) / atTop;
    }
    return gears;
}

std::vector<uint8_t> EncodeCarConfig(const CarSpec& spec, const LampPoints& lamps) {
    ByteWriter out;
    out.F32(spec.Mass);
    out.F32(0);
    out.F32(spec.FrontAxle);
    out.F32(spec.RearAxle);
    out.F32(spec.HalfTrack);
    out.F32(spec.WheelRadius);
    out.F32(spec.FrontBrake);
    out.F32(spec.RearBrake);
    out.I32(spec.Drive);
    out.F32(spec.SteerInput);
    out.F32(spec.ForwardThrottle);
    out.F32(spec.ReverseThrottle);
    out.F32(spec.MaxSpeed);
    out.F32(0);
    out.F32(spec.SteerLimit);
    out.F32(0);
    out.F32(spec.SuspensionERP);
    out.F32(spec.SuspensionCfmMass / spec.Mass);
    for (const Vec3& p : lamps.Head) {
        out.F32(p.X);
        out.F32(p.Y);
        out.F32(p.Z);
    }
    for (const Vec3& p : lamps.Tail) {
        out.F32(p.X);
        out.F32(p.Y);
        out.F32(p.Z);
    }
    out.I32(spec.Gears > 0 ? 1 : 0);
    for (const GearSound& g : BuildGearTable(spec)) {
        out.F32(g.LowSpeed);
        out.F32(g.HighSpeed);
        out.F32(g.LowVolume);
        out.F32(g.HighVolume);
        out.F32(g.LowFrequency);
        out.F32(g.HighFrequency);
    }
    out.F32(spec.AIApproachTime);
    out.F32(spec.AIMaxAngle);
    out.F32(spec.AIReach);
    out.F32(spec.AIStep);
    if (out.Size() != CarConfigSize)
        throw std::logic_error("car configuration record has the wrong size");
    return std::move(out.Bytes);
}

} // namespace datagen
