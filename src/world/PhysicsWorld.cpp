#include "world/PhysicsWorld.h"

#include "world/Vehicle.h"

#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace kestrany {

namespace {

constexpr std::size_t KeptMessages = 64;

std::vector<std::string>& MessageLog() {
    static std::vector<std::string> log;
    return log;
}

std::string FormatMessage(int number, const char* text, va_list arguments) {
    std::array<char, 512> buffer{};
    std::vsnprintf(buffer.data(), buffer.size(), text, arguments);
    return "physics " + std::to_string(number) + ": " + buffer.data();
}

void LogMessage(int number, const char* text, va_list arguments) {
    auto& log = MessageLog();
    if (log.size() == KeptMessages) {
        log.erase(log.begin());
    }
    log.push_back(FormatMessage(number, text, arguments));
}

// Errors and debug failures end the process inside the library after the handler returns:
// say why on the terminal before that happens.
void ReportFatal(int number, const char* text, va_list arguments) {
    std::fprintf(stderr, "%s\n", FormatMessage(number, text, arguments).c_str());
}

void StartLibraryOnce() {
    static const bool started = [] {
        dInitODE2(0);
        dSetMessageHandler(LogMessage);
        dSetErrorHandler(ReportFatal);
        dSetDebugHandler(ReportFatal);
        return true;
    }();
    (void)started;
}

// The axle of a wheel: the second axis of the hinge-2 joint that holds its body.
bool WheelAxle(dGeomID wheel, dVector3 axle) {
    const dBodyID body = dGeomGetBody(wheel);
    for (int i = 0; body && i < dBodyGetNumJoints(body); ++i) {
        const dJointID joint = dBodyGetJoint(body, i);
        if (dJointGetType(joint) == dJointTypeHinge2) {
            dJointGetHinge2Axis2(joint, axle);
            return true;
        }
    }
    return false;
}

// A tyre's friction lies along its rolling direction and its axle (not along the world's axes,
// which made the grip depend on the car's heading), and it creeps sideways under side force
// as a real tyre does, so a car pressed against a wall at an angle slides instead of standing.
void AlignWithWheel(dContact& contact, dGeomID wheel) {
    dVector3 axle;
    if (!WheelAxle(wheel, axle)) {
        return;
    }
    const dReal* n = contact.geom.normal;
    const double roll[3] = {axle[1] * n[2] - axle[2] * n[1], axle[2] * n[0] - axle[0] * n[2],
                            axle[0] * n[1] - axle[1] * n[0]};
    const double length = std::sqrt(roll[0] * roll[0] + roll[1] * roll[1] + roll[2] * roll[2]);
    if (length < 0.5) {
        return; // the axle stands nearly upright: the wheel lies on its side
    }
    for (int k = 0; k < 3; ++k) {
        contact.fdir1[k] = roll[k] / length;
    }
    contact.surface.mode |= dContactFDir1 | dContactSlip2;
    contact.surface.slip2 = TPhysicsWorld::TyreSideSlip;
}

bool IsVehiclePart(int category) {
    return category == Category::Chassis || category == Category::Wheel;
}

TPairKind KindAgainstVehicle(int other) {
    if (IsVehiclePart(other)) {
        return TPairKind::VehicleVehicle;
    }
    if (other == Category::Building) {
        return TPairKind::VehicleBuilding;
    }
    if (other == Category::Ground) {
        return TPairKind::VehicleGround;
    }
    return TPairKind::Other;
}

} // namespace

TPairRule ClassifyPair(int category1, int category2) {
    if (IsVehiclePart(category1)) {
        return {KindAgainstVehicle(category2), false};
    }
    if (IsVehiclePart(category2)) {
        return {KindAgainstVehicle(category1), true};
    }
    return {};
}

double PairFriction(TPairKind kind) {
    switch (kind) {
    case TPairKind::VehicleVehicle:
        return 250.0;
    case TPairKind::VehicleBuilding:
        // Low: a fixed force cap, however lightly the car leans on the wall. At 250 a scrape
        // held a heavy car (the Avia pushes with 1333) against the wall instead of letting it
        // slide along and steer away.
        return 25.0;
    case TPairKind::VehicleGround:
        return 3000.0;
    case TPairKind::Other:
        break;
    }
    return 0.0;
}

void SetGeomBits(dGeomID geom, int category, int collide) {
    if (category < 0 || collide < 0) {
        throw std::out_of_range("SetGeomBits: negative category or collide bits");
    }
    dGeomSetCategoryBits(geom, static_cast<unsigned long>(category));
    dGeomSetCollideBits(geom, static_cast<unsigned long>(collide));
}

int GeomCategory(dGeomID geom) {
    return static_cast<int>(dGeomGetCategoryBits(geom));
}

const std::vector<std::string>& TPhysicsWorld::Messages() {
    return MessageLog();
}

TPhysicsWorld::TPhysicsWorld() {
    StartLibraryOnce();
    WorldHandle.reset(dWorldCreate());
    SpaceHandle.reset(dHashSpaceCreate(nullptr));
    dSpaceSetCleanup(Space(), 0);
    Contacts.reset(dJointGroupCreate(0));
    dWorldSetGravity(World(), 0, 0, Gravity);
    GroundPlane.reset(dCreatePlane(Space(), 0, 0, 1, 0));
    SetGeomBits(Ground(), Category::Ground, CollideBits::Vehicle);
}

TPhysicsWorld::~TPhysicsWorld() {
    Contacts.reset();
    GroundPlane.reset();
    SpaceHandle.reset();
    WorldHandle.reset();
}

float TPhysicsWorld::StepDuration(float delta) {
    if (delta < MinStep) {
        return MinStep;
    }
    if (delta > MaxStep) {
        return MaxStep;
    }
    return delta;
}

void TPhysicsWorld::Step(float delta) {
    Collide();
    Advance(StepDuration(delta));
    ClearContacts();
}

void TPhysicsWorld::Collide() {
    dSpaceCollide(Space(), this, NearCallback);
}

void TPhysicsWorld::Advance(float seconds) {
    dWorldStep(World(), seconds);
}

void TPhysicsWorld::ClearContacts() {
    dJointGroupEmpty(ContactGroup());
}

void TPhysicsWorld::NearCallback(void* data, dGeomID o1, dGeomID o2) {
    static_cast<TPhysicsWorld*>(data)->CollidePair(o1, o2);
}

void TPhysicsWorld::CollidePair(dGeomID o1, dGeomID o2) {
    if (dGeomIsSpace(o1) || dGeomIsSpace(o2)) {
        dSpaceCollide2(o1, o2, this, NearCallback);
        if (dGeomIsSpace(o1)) {
            dSpaceCollide(reinterpret_cast<dSpaceID>(o1), this, NearCallback);
        }
        if (dGeomIsSpace(o2)) {
            dSpaceCollide(reinterpret_cast<dSpaceID>(o2), this, NearCallback);
        }
        return;
    }
    const dBodyID b1 = dGeomGetBody(o1), b2 = dGeomGetBody(o2);
    if (b1 && b2 && dAreConnected(b1, b2)) {
        return; // a chassis and its own wheel
    }
    TPairRule rule = ClassifyPair(GeomCategory(o1), GeomCategory(o2));
    if (rule.Kind == TPairKind::Other) {
        return;
    }
    if (rule.VehicleSecond) {
        std::swap(o1, o2);
    }
    if (rule.Kind != TPairKind::VehicleGround) {
        NotifyCrash(o1, GeomCategory(o1));
    }
    if (rule.Kind == TPairKind::VehicleVehicle) {
        NotifyCrash(o2, GeomCategory(o2));
    }
    AddContacts(o1, o2, rule.Kind);
}

void TPhysicsWorld::NotifyCrash(dGeomID geom, int category) {
    auto* vehicle = static_cast<TVehicle*>(dGeomGetData(geom));
    if (vehicle && category == Category::Chassis && !vehicle->HitNotified) {
        vehicle->Crash();
        vehicle->HitNotified = true;
    }
}

void TPhysicsWorld::AddContacts(dGeomID o1, dGeomID o2, TPairKind kind) {
    std::array<dContact, MaxContacts> contacts{};
    const int count = dCollide(o1, o2, MaxContacts, &contacts[0].geom, sizeof(dContact));
    for (int i = 0; i < count; ++i) {
        dContact& contact = contacts[i];
        contact.surface.mode = dContactBounce;
        contact.surface.mu = PairFriction(kind);
        contact.surface.bounce = Bounce;
        contact.surface.bounce_vel = BounceVelocity;
        if (kind == TPairKind::VehicleGround && GeomCategory(o1) == Category::Wheel) {
            AlignWithWheel(contact, o1);
        }
        const dJointID joint = dJointCreateContact(World(), ContactGroup(), &contact);
        dJointAttach(joint, dGeomGetBody(contact.geom.g1), dGeomGetBody(contact.geom.g2));
    }
}

} // namespace kestrany
