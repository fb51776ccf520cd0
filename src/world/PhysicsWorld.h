// TPhysicsWorld: the one rigid-body world every car lives in. It owns the dynamics world, the
// top-level hash collision space, the contact-joint group and the infinite ground plane, and it
// applies the game's contact rules when the space reports a pair of touching geometries. A
// wheel's grip on the ground lies along its rolling direction and its axle, and it lets the
// tyre creep sideways under side force; a building lets a scraping car slide along it.
//
// Ownership: the city scene owns the one world. Vehicles create their bodies, joints and sub-spaces
// in it and destroy them themselves; the city grid owns the building boxes it puts into the
// space. The space does not clean up its contents, so either may outlive the other.
//
// Messages of the physics library (for example its occasional "LCP internal error" notes with a
// usable result) go to a small log here instead of the terminal.
#pragma once

#include "world/OdeHandles.h"

#include <string>
#include <vector>

namespace kestrany {

class TVehicle;

// Collision categories, kept in each geometry's category bits and read back as numbers.
namespace Category {
inline constexpr int Building = 1; // city boxes of buildings and blocks
inline constexpr int Chassis = 2;  // vehicle chassis boxes
inline constexpr int Ground = 4;   // the ground plane
inline constexpr int Wheel = 5;    // vehicle wheel spheres
} // namespace Category

// Collide bits that go with each category.
namespace CollideBits {
inline constexpr int Building = 2;
inline constexpr int Vehicle = 7; // chassis, wheels and the ground
} // namespace CollideBits

// What the contact rules make of a pair of categories, whichever side the vehicle part is on.
enum class TPairKind { VehicleVehicle, VehicleBuilding, VehicleGround, Other };

struct TPairRule {
    TPairKind Kind = TPairKind::Other;
    bool VehicleSecond = false; // the vehicle part came second: the rules swap the pair
};

TPairRule ClassifyPair(int category1, int category2);
double PairFriction(TPairKind kind); // contact mu of the kind; 0 for pairs without contacts

// Stores the category and collide bits; a negative value is a range error.
void SetGeomBits(dGeomID geom, int category, int collide);
int GeomCategory(dGeomID geom); // the category bits as a number

class TPhysicsWorld {
public:
    static constexpr int MaxContacts = 6; // contact points per pair
    static constexpr double Gravity = -9.81;
    static constexpr double Bounce = 0.3;
    static constexpr double BounceVelocity = 0.05;
    static constexpr double TyreSideSlip = 3e-4; // sideways creep of a tyre, units/s per newton
    static constexpr float MinStep = 0.02f;      // seconds of simulation per frame, at least
    static constexpr float MaxStep = 0.03f;      // and at most

    TPhysicsWorld();  // world, hash space, contact group, gravity, ground plane z = 0
    ~TPhysicsWorld(); // contact group, then space, then world
    TPhysicsWorld(const TPhysicsWorld&) = delete;
    TPhysicsWorld& operator=(const TPhysicsWorld&) = delete;

    static float StepDuration(float delta); // the frame time clamped into [MinStep, MaxStep]

    void Step(float delta);      // Collide, Advance by StepDuration(delta), ClearContacts
    void Collide();              // contact joints for every touching pair of the space
    void Advance(float seconds); // one standard (non-iterative) world step
    void ClearContacts();        // empties the contact group
    void CollidePair(dGeomID o1, dGeomID o2); // the near callback's work for one reported pair

    dWorldID World() const { return WorldHandle.get(); }
    dSpaceID Space() const { return SpaceHandle.get(); }
    dJointGroupID ContactGroup() const { return Contacts.get(); }
    dGeomID Ground() const { return GroundPlane.get(); }

    // The physics library's messages since start, oldest first (the most recent few are kept).
    static const std::vector<std::string>& Messages();

private:
    static void NearCallback(void* data, dGeomID o1, dGeomID o2);
    static void NotifyCrash(dGeomID geom, int category);
    void AddContacts(dGeomID o1, dGeomID o2, TPairKind kind);

    TWorldOwner WorldHandle;
    TSpaceOwner SpaceHandle;
    TJointGroupOwner Contacts;
    TGeomOwner GroundPlane;
};

} // namespace kestrany
