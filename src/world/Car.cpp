/*
 * Drives one car on top of TVehicle each frame. Input arrives through Give; Update then derives
 * throttle, steering, engine sound, shadow, lamps and skid marks in a fixed order, and PostUpdate
 * clears the input for the next frame. The car owns its sprites but registers them with its host's
 * billboard list, so each one is removed from that list before it is freed. Crashes raise damage
 * and cargo damage, and damage cuts the speed limit through DamageSpeedFactor. Sounds are played
 * through the host on fixed channels.
 */
#include "world/Car.h"

#include "engine/Camera.h"
#include "engine/GameHelpers.h"
#include "engine/Resources.h"
#include "world/CarEffects.h"

#include <algorithm>
#include <cmath>

namespace kestrany {

namespace {

// Damage above Threshold cuts the speed limit to Factor; the last row that applies wins.
struct TDamageStep {
    float Threshold, Factor;
};
// The thresholds rise, so the last matching row is the strongest cut. For example, damage 85
// passes 70 and 80 and gives 0.75, while damage of exactly 70 gives 1.
constexpr std::array<TDamageStep, 3> DamageSteps{{{70, 0.9f}, {80, 0.75f}, {90, 0.4f}}};

constexpr float ShadowLengthScale = 1.7f, ShadowWidthScale = 2.0f;
constexpr float SkidSpeedShare = 0.6f, SkidSteerShare = 0.4f;
constexpr int RearWheels[] = {2, 3};

// nearbyint follows the current rounding mode, by default round to nearest with ties to even, so
// 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(float value) {
    return int(std::nearbyint(value));
}

} // namespace

float DamageSpeedFactor(float damage) {
    float factor = 1.0f;
    for (const TDamageStep& step : DamageSteps) {
        if (damage > step.Threshold) {
            factor = step.Factor;
        }
    }
    return factor;
}

TCar::TCar(TCarHost& host, const TModel& chassis, const TModel& wheel, const TCarConfig& config)
    : TVehicle(host.Physics(), chassis, wheel, config), Host(host) {
    const unsigned lamp = Resources.GetTexture("lamp");
    // The shadow, the beam and the four lamp glows are created once and only moved or faded
    // afterwards.
    Shadow = std::make_unique<TSprite3D>(lamp, TVector{}, 1.0f, 255);
    Host.AddBillboard(*Shadow);
    Beam = std::make_unique<TLightsSprite>();
    Host.AddBillboard(*Beam);
    for (std::size_t i = 0; i < 2; ++i) {
        HeadLampSprites[i] = MakeGlow(0.4f);
        TailLampSprites[i] = MakeGlow(0.4f);
        Host.AddBillboard(*HeadLampSprites[i]);
        Host.AddBillboard(*TailLampSprites[i]);
    }
}

TCar::~TCar() {
    // Every billboard registered by the constructor or by LeaveSkidMarks leaves the host's list
    // here, before the members that own them are destroyed.
    Host.RemoveBillboard(*Shadow);
    Host.RemoveBillboard(*Beam);
    for (std::size_t i = 0; i < 2; ++i) {
        Host.RemoveBillboard(*HeadLampSprites[i]);
        Host.RemoveBillboard(*TailLampSprites[i]);
    }
    for (const auto& track : Tracks) {
        Host.RemoveBillboard(*track);
    }
}

std::unique_ptr<TSprite3D> TCar::MakeGlow(float size) {
    auto glow = std::make_unique<TSprite3D>(Resources.GetTexture("lamp"), TVector{}, size, 255);
    glow->Billboard = true;
    return glow;
}

void TCar::Update(float delta) {
    // Drive and SteerFromInput set Throttle and Steer, which ApplyControls then uses, so they must
    // come before it.
    TVehicle::Update(delta);
    ++FrameCount;
    Drive();
    SteerFromInput();
    ApplyControls();
    UpdateEngineSound();
    UpdateShadow();
    UpdateLights();
    ReleaseFadedTracks();
    LeaveSkidMarks();
    HitNotified = false;
}

void TCar::Give(std::uint8_t flag, float& held, float amount) {
    // Zero, negative and NaN amounts are ignored.
    if (!(amount > 0)) {
        return;
    }
    const float share = std::min(amount, 1.0f);
    // Within one frame the strongest request wins, for example 0.3 then 0.7 gives 0.7; an amount
    // above 1 counts as 1.
    held = Holds(flag) ? std::max(held, share) : share;
    Input |= flag;
}

void TCar::PostUpdate() {
    // Input lasts one frame only, so a held control must be given again every frame.
    Input = 0;
    Amounts = {};
    // HitLastFrame lets Crash count a contact that lasts several frames only once.
    HitLastFrame = Hit;
    Hit = false;
}

float TCar::SpeedLimit() const {
    // For example, MaxSpeed 40 with damage 85 (factor 0.75) on a surface with speed factor 1 gives
    // a limit of 30.
    return Config.MaxSpeed * DamageSpeedFactor(Damage) * SurfaceFactors(Host.CellWord(X, Y)).Speed;
}

void TCar::Drive() {
    const float limit = SpeedLimit();
    Throttle = 0;
    LastFuel = Fuel;
    if (Fuel > 0) {
        // Fuel burns in proportion to speed, and LastFuel keeps the value from before this frame's
        // use.
        Fuel -= GetSpeed() * FuelPerSpeed;
        if (Fuel < 0) {
            Fuel = 0;
        }
    }
    if (Fuel <= 0) {
        return; // an empty tank: the keys do nothing, the driven wheels hold still
    }
    if (Holds(CarInput::Accelerate)) {
        // At or above the limit no throttle is given, so damage or a slow surface caps the speed
        // without braking.
        if (GetSpeed() < limit) {
            Throttle = Config.ForwardThrottle * Amounts.Accelerate;
        }
    } else if (Holds(CarInput::Brake)) {
        Throttle = -Config.ReverseThrottle * Amounts.Brake;
        BrakeShare = Amounts.Brake; // held until the car stops or accelerates, as a key's
    }
}

void TCar::SteerFromInput() {
    Steer = 0;
    if (Holds(CarInput::SteerLeft)) {
        Steer = -Config.SteerInput * Amounts.SteerLeft;
    }
    if (Holds(CarInput::SteerRight)) {
        Steer = Config.SteerInput * Amounts.SteerRight; // right wins when both are held
    }
}

int TCar::FindGear(float speed) const {
    for (std::size_t i = 0; i < Config.Gears.size(); ++i) {
        const TGearSound& gear = Config.Gears[i];
        // The ranges are half-open and the first match wins; a speed outside every gear gives -1.
        if (gear.LowSpeed <= speed && speed < gear.HighSpeed) {
            return int(i);
        }
    }
    return -1;
}

void TCar::UpdateEngineSound() {
    if (Config.EngineSound == 0) {
        return;
    }
    const float speed = GetSpeed();
    const int index = FindGear(speed);
    // Outside every gear, or while braking, the first gear's high volume and frequency are used,
    // so Config.Gears must not be empty when EngineSound is set.
    if (index < 0 || Holds(CarInput::Brake)) {
        const TGearSound& first = Config.Gears[0];
        SetEngineSound(RoundHalfEven(first.HighVolume), RoundHalfEven(first.HighFrequency));
        return;
    }
    const TGearSound& gear = Config.Gears[std::size_t(index)];
    // For example, a gear from 0 to 20 at speed 5 gives t = 0.25, so volumes of 100 to 200 become
    // 125.
    const float t = (speed - gear.LowSpeed) / (gear.HighSpeed - gear.LowSpeed);
    SetEngineSound(RoundHalfEven(Lerp(gear.LowVolume, gear.HighVolume, t)),
                   RoundHalfEven(Lerp(gear.LowFrequency, gear.HighFrequency, t)));
}

void TCar::UpdateShadow() {
    // The shadow is a stretched copy of the chassis footprint on the ground at z = 0, turned with
    // the car's heading.
    Shadow->Width = ChassisSize.x * ShadowLengthScale;
    Shadow->Height = ChassisSize.y * ShadowWidthScale;
    Shadow->SetPosition(X, Y, 0);
    Shadow->Angle = Heading;
    Shadow->SetColor(12, 12, 12);
}

void TCar::UpdateLights() {
    if (Lights) {
        ShowLights();
    } else {
        HideLights();
    }
    // Brake lights are applied after the lamps are shown or hidden, so they override the tail
    // lamps and also appear with the headlights off.
    if (Holds(CarInput::Brake)) {
        ShowBrakeLights();
    }
}

void TCar::ShowLights() {
    float bx, by, bz;
    LocalToWorld(Config.HeadLamps[0].X - Beam->Width / 2, 0, 0, bx, by, bz);
    Beam->Angle = Heading;
    Beam->SetPosition(bx, by, 0);
    Beam->Alpha = 92;
    for (std::size_t i = 0; i < 2; ++i) {
        float x, y, z;
        const TLampPoint& head = Config.HeadLamps[i];
        LocalToWorld(head.X, head.Y, head.Z, x, y, z);
        HeadLampSprites[i]->SetPosition(x, y, z);
        HeadLampSprites[i]->SetColor(255, 254, 198);
        HeadLampSprites[i]->Alpha = 64;
        const TLampPoint& tail = Config.TailLamps[i];
        LocalToWorld(tail.X, tail.Y, tail.Z, x, y, z);
        TailLampSprites[i]->SetPosition(x, y, z);
        TailLampSprites[i]->SetColor(255, 0, 0);
        TailLampSprites[i]->Alpha = 32;
    }
}

void TCar::HideLights() {
    Beam->Alpha = 0;
    for (std::size_t i = 0; i < 2; ++i) {
        HeadLampSprites[i]->Alpha = 0;
        TailLampSprites[i]->Alpha = 0;
    }
}

void TCar::ShowBrakeLights() {
    const bool reversing = IsRollingBack();
    for (std::size_t i = 0; i < 2; ++i) {
        float x, y, z;
        const TLampPoint& tail = Config.TailLamps[i];
        LocalToWorld(tail.X, tail.Y, tail.Z, x, y, z);
        TSprite3D& lamp = *TailLampSprites[i];
        lamp.SetPosition(x, y, z);
        // While rolling back, the tail lamps turn white at alpha 128 instead of red at 64.
        if (reversing) {
            lamp.Alpha = 128;
            lamp.SetColor(255, 255, 255);
        } else {
            lamp.Alpha = 64;
            lamp.SetColor(255, 0, 0);
        }
    }
}

void TCar::LeaveSkidMarks() {
    // Both conditions are needed. For example, with MaxSpeed 40 the car must go faster than 24
    // while its steering angle exceeds 40% of SteerLimit.
    if (GetSpeed() <= Config.MaxSpeed * SkidSpeedShare ||
        std::fabs(GetSteerAngle()) <= Config.SteerLimit * SkidSteerShare) {
        return;
    }
    const unsigned texture = Resources.GetTexture("lamp");
    for (int wheel : RearWheels) {
        // Each qualifying frame leaves two marks, one at each rear wheel.
        auto track = std::make_unique<TTrackSprite>(texture);
        track->SetPosition(WheelX[std::size_t(wheel)], WheelY[std::size_t(wheel)], 0);
        Host.AddBillboard(*track);
        Tracks.push_back(std::move(track));
    }
    PlaySkidSound();
}

// A faded skid mark leaves the billboard list at the billboard pass after it turned inactive;
// one Update later it is certainly gone from the list and can be freed.
void TCar::ReleaseFadedTracks() {
    // The marks counted at the previous Update are popped from the front, then the leading
    // inactive marks are counted again. An inactive mark behind an active one waits until every
    // mark before it has faded.
    for (; DroppedTracks > 0 && !Tracks.empty(); --DroppedTracks) {
        Tracks.pop_front();
    }
    DroppedTracks = 0;
    while (DroppedTracks < Tracks.size() && !Tracks[DroppedTracks]->Active) {
        ++DroppedTracks;
    }
}

void TCar::Crash() {
    LastDamage = Damage;
    LastCargoDamage = CargoDamage;
    Hit = true;
    // Contact in the previous frame makes this a continuation, so neither damage nor sound is
    // applied again.
    if (HitLastFrame) {
        return; // a contact that lasts over consecutive frames counts once
    }
    const float speed = GetSpeed();
    if (Damage <= 100 && speed > 0) {
        // Damage grows by the speed at impact and is capped at 100, for example 60 at speed 15
        // gives 75.
        Damage = std::min(Damage + speed, 100.0f);
        if (Damage > CargoDamageFrom && CargoDamage < 100) {
            CargoDamage = std::min(CargoDamage + CargoDamageStep, 100.0f);
        }
    }
    if (speed > CrashSoundSpeed) {
        PlayCrashSound();
    }
}

void TCar::SetEngineSound(int, int) {}

void TCar::PlayCrashSound() {
    // The sound is skipped when the car is out of the camera's view or the crash channel is
    // already busy.
    if (!Host.Camera().PointInView(MakeVector(X, Y, 0)) || Host.IsPlaying(CrashChannel)) {
        return;
    }
    // The two crash samples alternate with the parity of the frame counter.
    Host.PlaySample(Host.Sample(FrameCount % 2 == 0 ? "crash1" : "crash2"), CrashChannel, false);
}

void TCar::PlaySkidSound() {
    if (!IsVisible(Host.Camera()) || Host.IsPlaying(SkidChannel)) {
        return;
    }
    Host.PlaySample(Host.Sample("skid"), SkidChannel, false);
    // The skid plays at a quarter of the sample master volume, for example 200 gives 50.
    Host.SetChannelVolume(RoundHalfEven(Host.SamplesVolume() * 0.25f), SkidChannel);
}

} // namespace kestrany
