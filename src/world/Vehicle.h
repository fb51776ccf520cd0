// TVehicle: the physical car. A box chassis and four sphere wheels on hinge-2 joints (steering
// axis plus axle with suspension) in the physics world; it turns steering, throttle and the
// braking state derived from the throttle's sign into joint motors, and offers the pose, speed
// and drawing the rest of the game uses. No game rules: TCar adds them.
//
// Ownership: the vehicle owns its five bodies, four joints, five geometries and its collision
// sub-space (all destroyed with it); the engine's vehicle list only points at it. Every
// geometry carries the vehicle as user data, so the contact rules can report crashes to it.
//
// Conventions: the nose is local -x and Heading is the angle of the chassis +x axis (the tail);
// wheels 1 and 3 (+y) are on the right; wheels 1 and 2 are the steered front wheels.
#pragma once

#include "engine/Model.h"
#include "engine/Vector.h"
#include "world/CarConfig.h"
#include "world/OdeHandles.h"

#include <array>

namespace kestrany {

class TCamera;
class TPhysicsWorld;

class TVehicle {
public:
    static constexpr double StartHeight = 5.0; // where the parts are made, before placing
    static constexpr double SteerForce = 50.0; // steering motor of the front joints
    static constexpr double AxleForce = 120.0; // driving (and engine-braking) axle motor
    static constexpr double SteerGain = 1.2;   // steering motor speed per radian of error
    static constexpr double AxleTurnRate = 62.83185307179586; // 20 pi: throttle 1 = 10 turns/s
    static constexpr float SteerDeadZone = 0.01f;
    static constexpr float StoppedSpeed = 0.01f;     // braking ends below this speed
    static constexpr float MinFootprintArea = 0.01f; // a smaller wheel quad contains nothing

    TVehicle(TPhysicsWorld& world, const TModel& chassis, const TModel& wheel,
             const TCarConfig& config);
    virtual ~TVehicle(); // bodies, joints, geometries, then the sub-space
    TVehicle(const TVehicle&) = delete;
    TVehicle& operator=(const TVehicle&) = delete;

    // ---- per frame (the engine calls Update, then PostUpdate; the contact rules call Crash) -
    virtual void Update(float delta); // X, Y, Heading and the wheels' ground positions
    virtual void PostUpdate() {}
    virtual void Crash() {}

    void ApplyControls(); // Steer, Throttle and Braking into joint motors; once per Update

    // ---- pose and motion --------------------------------------------------------------------
    float GetSpeed() const; // length of the chassis velocity
    void GetVelocity(TVector& velocity) const;
    float GetSteerAngle() const; // steering angle of joint 0, radians
    bool IsRollingBack() const;  // axle rate of joint 2 below 0
    float GetHeading() const { return Heading; }
    void SetHeading(float degrees);     // chassis about z; wheels keep their tilt and places
    void SetPosition(float x, float y); // chassis at (x, y), wheels at their anchors on the ground
    // Upright on its wheels at (x, y) and the heading, every body at rest and no control left
    // over: a car put back on the road after it got stuck or rolled over.
    void PlaceAtRest(float x, float y, float heading);
    void GetPosition(float& x, float& y) const;                 // the chassis geometry now
    void GetWheelPosition(int index, float& x, float& y) const; // 0..3; range error outside
    void GetRotation(TMatrix3x4& rotation) const;               // chassis rotation, rows of four
    void LocalToWorld(float lx, float ly, float lz, float& wx, float& wy, float& wz) const;
    bool IsVisible(const TCamera& camera) const;  // sphere (X, Y, 0), Radius
    bool ContainsPoint(float px, float py) const; // inside the four wheels' quad
    float FootprintArea() const;                  // area of that quad; 0 before placing

    void Draw() const; // chassis and wheels from their display lists

    // ---- fields -----------------------------------------------------------------------
    TCarConfig Config;             // the vehicle's copy of the configuration record
    float X = 0, Y = 0;            // chassis ground position (Update, SetPosition)
    float Heading = 0;             // degrees, 0 <= Heading < 360
    std::array<float, 4> WheelX{}; // ground positions of wheels 1..4
    std::array<float, 4> WheelY{};
    TVector ChassisSize;      // model extents: x length L, y width W, z height H
    unsigned ChassisList = 0; // display list of the chassis model
    unsigned WheelList = 0;   // display list of the wheel model
    bool Active = true;       // kept in the engine's vehicle list while true
    float Radius = 0;         // sqrt(L^2 + W^2): culling radius
    float Steer = 0;          // steering input, set by the owner every frame
    bool Braking = false;     // braking state (ApplyControls)
    float BrakeShare = 1;     // share of FrontBrake / RearBrake while braking (an analogue pedal)
    float Throttle = 0;       // negative drives backwards
    float LastThrottle = 0;   // throttle of the previous ApplyControls
    bool HitNotified = false; // a crash was reported since the owner last cleared it

    dBodyID Body(int index) const { return Bodies.at(index).get(); } // 0 chassis, 1..4 wheels
    dGeomID Geom(int index) const { return Geoms.at(index).get(); }
    dJointID Joint(int index) const { return Joints.at(index).get(); } // 0..3
    dSpaceID Space() const { return VehicleSpace.get(); }

private:
    void CreateChassis(dWorldID world);
    void CreateWheels(dWorldID world);
    void CreateJoints(dWorldID world);
    void CreateSpace(dSpaceID parent);
    void SetAxle(int joint, double velocity, double force);
    void DriveAxles(double turnRate);
    void BrakeAxles();
    void PlaceWheels(); // each wheel at its anchor around the chassis as it stands now

    double WheelRadius() const { return Config.WheelRadius; }

    std::array<TBodyOwner, 5> Bodies;
    std::array<TJointOwner, 4> Joints;
    std::array<TGeomOwner, 5> Geoms;
    std::array<TVector, 4> WheelAnchors; // wheel centres in the chassis' own frame
    TSpaceOwner VehicleSpace;
};

} // namespace kestrany
