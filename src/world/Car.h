// TCar: the game car on top of the physical vehicle. Digital inputs (accelerate, brake/reverse,
// left, right) become throttle and steering; the car burns fuel, takes damage in crashes (and
// cargo damage once the car is badly hurt), slows down on poor surfaces and when damaged, and
// shows its shadow, head and tail lights, light cone, brake and reversing lights and skid
// marks, and plays its engine, crash, skid and horn sounds. The player's car models (one
// table-driven class, CarModels.h) and the traffic cars derive from it; whatever drives a car
// (keys, script, autopilot, traffic AI) sets the same input flags, through a TCarController.
//
// Ownership: the car owns its shadow, light cone, four lamp glows and its skid marks; it lists
// them with the host's billboards and removes them again when it is destroyed. A skid mark is
// freed once it has faded and the billboard pass has dropped it. The host outlives the car.
#pragma once

#include "world/CarHost.h"
#include "world/Vehicle.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>

namespace kestrany {

class TSprite3D;
class TLightsSprite;
class TTrackSprite;

// Input flags: each acts for one frame (PostUpdate clears them).
namespace CarInput {
inline constexpr std::uint8_t Accelerate = 2;
inline constexpr std::uint8_t Brake = 4;
inline constexpr std::uint8_t SteerLeft = 8;
inline constexpr std::uint8_t SteerRight = 16;
} // namespace CarInput

// Speed-limit factor of a damaged car: 1 up to 70, then 0.9, 0.75 above 80, 0.4 above 90.
float DamageSpeedFactor(float damage);

class TCar : public TVehicle {
public:
    static constexpr float FuelPerSpeed = 1.0f / 5000; // fuel burnt per frame per unit/s
    static constexpr float CrashSoundSpeed = 0.5f;     // slower knocks are silent
    static constexpr float CargoDamageFrom = 50;       // cargo suffers in crashes above this
    static constexpr float CargoDamageStep = 5;
    static constexpr int EngineChannel = 0, SkidChannel = 1, CrashChannel = 2;

    TCar(TCarHost& host, const TModel& chassis, const TModel& wheel, const TCarConfig& config);
    ~TCar() override; // takes its billboards off the host's list

    // ---- per frame --------------------------------------------------------------------
    void Update(float delta) override; // drive, steer, controls, sound, shadow, lights, skids
    void PostUpdate() override;        // clears the inputs; Hit moves to HitLastFrame
    void Crash() override;             // damage, cargo damage, crash sound; once per contact

    // ---- inputs (one frame each) ---------------------------------------------------------
    // Each sets its flag; the amount (0..1, clamped; 0 or less gives nothing) is how far an
    // analogue pedal or stick is pushed: the share of ForwardThrottle, of ReverseThrottle and
    // the brake forces, or of SteerInput. Keys give 1, the whole value, as before. Given twice
    // in a frame, the larger amount counts.
    void Accelerate(float amount = 1) { Give(CarInput::Accelerate, Amounts.Accelerate, amount); }
    void Brake(float amount = 1) { Give(CarInput::Brake, Amounts.Brake, amount); }
    void SteerLeft(float amount = 1) { Give(CarInput::SteerLeft, Amounts.SteerLeft, amount); }
    void SteerRight(float amount = 1) { Give(CarInput::SteerRight, Amounts.SteerRight, amount); }
    void Horn() { PlayHorn(); }
    void SetLights(bool on) { Lights = on; }

    int FindGear(float speed) const; // first gear with Low <= speed < High, or -1
    float SpeedRatio() const { return GetSpeed() / Config.MaxSpeed; }
    float SpeedLimit() const; // MaxSpeed x damage factor x surface factor here

    // ---- hooks of the models -----------------------------------------------------------
    virtual void SetEngineSound(int volume, int frequency);
    virtual void PlayCrashSound();
    virtual void PlayHorn() {}
    virtual void PlaySkidSound();

    // ---- fields -------------------------------------------------------------------------
    TCarHost& Host;
    int FrameCount = 0;     // Update calls so far
    std::uint8_t Input = 0; // CarInput flags of this frame
    struct TInputAmounts {
        float Accelerate = 1, Brake = 1, SteerLeft = 1, SteerRight = 1;
    } Amounts; // how far each set flag is pushed, 0..1; a flag set without an amount is whole
    bool Lights = false;              // head and tail lights on
    float Fuel = 100, LastFuel = 100; // 0..100; LastFuel before the last Update
    float Damage = 0, LastDamage = 0; // 0..100; LastDamage before the last crash
    float CargoDamage = 0, LastCargoDamage = 0;
    bool Hit = false;          // a crash was reported in the current physics step
    bool HitLastFrame = false; // ... in the previous one

    std::unique_ptr<TSprite3D> Shadow;
    std::unique_ptr<TLightsSprite> Beam;
    std::array<std::unique_ptr<TSprite3D>, 2> HeadLampSprites;
    std::array<std::unique_ptr<TSprite3D>, 2> TailLampSprites;

protected:
    bool Holds(std::uint8_t flag) const { return (Input & flag) != 0; }
    void Give(std::uint8_t flag, float& held, float amount);

private:
    void Drive();
    void SteerFromInput();
    void UpdateEngineSound();
    void UpdateShadow();
    void UpdateLights();
    void ShowLights();
    void HideLights();
    void ShowBrakeLights();
    void LeaveSkidMarks();
    void ReleaseFadedTracks();

    std::unique_ptr<TSprite3D> MakeGlow(float size);
    void AddBillboard(TSprite3D& sprite) { Host.AddBillboard(sprite); }

    std::deque<std::unique_ptr<TTrackSprite>> Tracks; // oldest first
    std::size_t DroppedTracks = 0; // leading tracks already faded at the last Update
};

} // namespace kestrany
