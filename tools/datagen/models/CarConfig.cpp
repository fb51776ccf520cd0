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

std::array<GearSound, GearSlots> BuildGearTable(const CarSpec& car) {
    if (car.Gears < 0 || car.Gears > GearSlots)
        throw std::invalid_argument("gear count out of range for " + car.Directory);
    std::array<GearSound, GearSlots> gears{};
    const auto& ends = GearEnds[car.Gears];
    const float nominal = EngineNominalRate;
    const float top = static_cast<float>(EngineMaxPlaybackRatio) * nominal;
    float low = 0;
    for (int i = 0; i < car.Gears; ++i) {
        const bool last = i + 1 == car.Gears;
        GearSound& g = gears[i];
        g.LowSpeed = low;
        g.HighSpeed = car.MaxSpeed * ends[i] * (last ? OpenTopFactor : 1.0f);
        g.LowFrequency = i == 0 ? nominal : static_cast<float>(ShiftDropRatio) * nominal;
        g.HighFrequency = top;
        g.LowVolume = i == 0 ? IdleVolume : IdleVolume + (FullVolume - IdleVolume) * 0.4f;
        g.HighVolume = FullVolume;
        low = g.HighSpeed;
    }
    // The open last gear would rev on for ever; stretch its rate so that it reaches the top of
    // the rev range exactly at the top speed and goes on rising only beyond it.
    if (car.Gears > 0) {
        GearSound& g = gears[car.Gears - 1];
        const float atTop = (car.MaxSpeed - g.LowSpeed) / (g.HighSpeed - g.LowSpeed);
        g.HighFrequency = g.LowFrequency + (top - g.LowFrequency) / atTop;
    }
    return gears;
}

std::vector<uint8_t> EncodeCarConfig(const CarSpec& car, const LampPoints& lamps) {
    ByteWriter out;
    out.F32(car.Mass);
    out.F32(0);
    out.F32(car.FrontAxle);
    out.F32(car.RearAxle);
    out.F32(car.HalfTrack);
    out.F32(car.WheelRadius);
    out.F32(car.FrontBrake);
    out.F32(car.RearBrake);
    out.I32(car.Drive);
    out.F32(car.SteerInput);
    out.F32(car.ForwardThrottle);
    out.F32(car.ReverseThrottle);
    out.F32(car.MaxSpeed);
    out.F32(0);
    out.F32(car.SteerLimit);
    out.F32(0);
    out.F32(car.SuspensionERP);
    out.F32(car.SuspensionCfmMass / car.Mass);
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
    out.I32(car.Gears > 0 ? 1 : 0);
    for (const GearSound& g : BuildGearTable(car)) {
        out.F32(g.LowSpeed);
        out.F32(g.HighSpeed);
        out.F32(g.LowVolume);
        out.F32(g.HighVolume);
        out.F32(g.LowFrequency);
        out.F32(g.HighFrequency);
    }
    out.F32(car.AIApproachTime);
    out.F32(car.AIMaxAngle);
    out.F32(car.AIReach);
    out.F32(car.AIStep);
    if (out.Size() != CarConfigSize)
        throw std::logic_error("car configuration record has the wrong size");
    return std::move(out.Bytes);
}

} // namespace datagen
