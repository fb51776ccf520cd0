/*
 * Builds and drives the car in the ODE physics world. The constructor makes the chassis box, then
 * the four wheel spheres, then one hinge-2 joint per wheel, then a sub-space holding all five
 * geometries, each step using what the earlier ones made. Each frame ApplyControls turns Steer,
 * Throttle and the braking state into joint motor settings, and Update reads the chassis pose and
 * wheel ground positions back into fields. SetPosition, SetHeading and PlaceAtRest move the bodies
 * directly, re-placing the wheels from their chassis-frame anchors. Drawing and the point test use
 * those same poses and wheel positions.
 */
#include "world/Vehicle.h"

#include "engine/Camera.h"
#include "world/PhysicsWorld.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace kestrany {

namespace {

// Degrees in one radian, 180 / pi.
constexpr double DegreesPerRadian = 57.29577951308232;

// Wheel places as multiples of (chassis length, 1): front pair at -FrontAxle, rear at +RearAxle,
// right side (+y) first.
struct TWheelPlace {
    bool Front;
    double Side; // +1 right (+y), -1 left
};
// Wheels 1..4 are front right, front left, rear right and rear left; joint indices 0..3 and
// geometry indices 1..4 follow the same order.
constexpr std::array<TWheelPlace, 4> WheelPlaces{
    {{true, +1}, {true, -1}, {false, +1}, {false, -1}}};

// Axles driven by the Drive value: 1 front, 2 rear, anything else all four.
struct TDriveAxles {
    bool Front, Rear;
};
// For example, drive 1 drives only the front axle, drive 2 only the rear, and 0 or 3 drive both.
TDriveAxles DrivenAxles(int drive) {
    if (drive == 1) {
        return {true, false};
    }
    if (drive == 2) {
        return {false, true};
    }
    return {true, true};
}

// The axle axis alternates sides so the same motor speed turns all wheels forward.
double AxleSign(int joint) {
    // Joints 0 and 2 (right wheels) get +1, and joints 1 and 3 (left wheels) get -1.
    return joint % 2 == 0 ? 1.0 : -1.0;
}

void RotationAboutZ(dMatrix3 rotation, double radians) {
    dRFromAxisAndAngle(rotation, 0, 0, 1, radians);
}

// Column-major GL matrix of a geometry's rotation and position.
void GeomTransform(dGeomID geom, double matrix[16]) {
    const dReal* r = dGeomGetRotation(geom);
    const dReal* p = dGeomGetPosition(geom);
    // ODE stores the rotation row-major in rows of four. Taking r[0], r[4] and r[8] as the first
    // column and the position as the fourth gives OpenGL's column-major layout.
    const double columns[16] = {r[0], r[4], r[8],  0, r[1], r[5], r[9], 0,
                                r[2], r[6], r[10], 0, p[0], p[1], p[2], 1};
    std::copy(std::begin(columns), std::end(columns), matrix);
}

} // namespace

TVehicle::TVehicle(TPhysicsWorld& world, const TModel& chassis, const TModel& wheel,
                   const TCarConfig& config)
    : Config(config), ChassisSize{chassis.SizeX, chassis.SizeY, chassis.SizeZ, chassis.SizeW},
      ChassisList(chassis.DisplayList), WheelList(wheel.DisplayList),
      Radius(std::sqrt(chassis.SizeX * chassis.SizeX + chassis.SizeY * chassis.SizeY)) {
    // Order matters: the wheels need the chassis size, the joints attach existing bodies and use
    // the wheel positions as anchors, and the space adds the existing geometries.
    CreateChassis(world.World());
    CreateWheels(world.World());
    CreateJoints(world.World());
    CreateSpace(world.Space());
}

TVehicle::~TVehicle() {
    // Resets in this order rather than the reverse declaration order that member destruction would
    // use, which would drop the sub-space first.
    for (auto& body : Bodies) {
        body.reset();
    }
    for (auto& joint : Joints) {
        joint.reset();
    }
    for (auto& geom : Geoms) {
        geom.reset();
    }
    VehicleSpace.reset();
}

void TVehicle::CreateChassis(dWorldID world) {
    // The box leaves room for the wheels: with height 1.5 and wheel radius 0.3, the box is 0.9
    // high.
    const double boxHeight = ChassisSize.z - 2 * WheelRadius();
    dMass mass;
    dMassSetBox(&mass, 1, ChassisSize.x, ChassisSize.y, boxHeight);
    // dMassAdjust scales the unit-density box to a total of Config.Mass.
    dMassAdjust(&mass, Config.Mass);
    Bodies[0].reset(dBodyCreate(world));
    dBodySetMass(Body(0), &mass);
    dBodySetPosition(Body(0), 0, 0, StartHeight);
    // The box geometry is made outside any space; CreateSpace adds it later.
    Geoms[0].reset(dCreateBox(nullptr, ChassisSize.x, ChassisSize.y, boxHeight));
    dGeomSetBody(Geom(0), Body(0));
}

void TVehicle::CreateWheels(dWorldID world) {
    dMass mass;
    dMassSetSphere(&mass, 1, WheelRadius());
    // Each wheel is also scaled to Config.Mass, the same total as the chassis.
    dMassAdjust(&mass, Config.Mass);
    dQuaternion tilt;
    // A quarter turn about x, which SetHeading repeats when it turns the wheels.
    dQFromAxisAndAngle(tilt, 1, 0, 0, std::numbers::pi / 2);
    // With StartHeight 5, height 1.5 and radius 0.3, the wheels sit at 4.1, so their anchors lie
    // 0.9 below the chassis centre, the box height.
    const double z = StartHeight - ChassisSize.z + 2 * WheelRadius();
    for (int i = 1; i <= 4; ++i) {
        const TWheelPlace& place = WheelPlaces[i - 1];
        const double x =
            place.Front ? -Config.FrontAxle * ChassisSize.x : Config.RearAxle * ChassisSize.x;
        Bodies[i].reset(dBodyCreate(world));
        dBodySetMass(Body(i), &mass);
        dBodySetQuaternion(Body(i), tilt);
        dBodySetPosition(Body(i), x, place.Side * Config.HalfTrack, z);
        WheelAnchors[i - 1] =
            MakeVector(float(x), float(place.Side * Config.HalfTrack), float(z - StartHeight));
        Geoms[i].reset(dCreateSphere(nullptr, WheelRadius()));
        dGeomSetBody(Geom(i), Body(i));
    }
}

void TVehicle::CreateJoints(dWorldID world) {
    const dVector3 steeringAxis = {0, 0, 1};
    for (int i = 0; i < 4; ++i) {
        Joints[i].reset(dJointCreateHinge2(world, nullptr));
        dJointID joint = Joint(i);
        dJointAttach(joint, Body(0), Body(i + 1));
        const dReal* anchor = dBodyGetPosition(Body(i + 1));
        // The anchor is the wheel's current centre, so the wheel steers and spins about itself.
        dJointSetHinge2Anchor(joint, anchor[0], anchor[1], anchor[2]);
        const dVector3 axle = {0, AxleSign(i), 0};
        dJointSetHinge2Axes(joint, steeringAxis, axle);
        // Both steering stops at 0 lock every wheel straight; ApplyControls widens them only for
        // the front joints 0 and 1.
        dJointSetHinge2Param(joint, dParamLoStop, 0);
        dJointSetHinge2Param(joint, dParamHiStop, 0);
        dJointSetHinge2Param(joint, dParamFMax, SteerForce);
        // A target axle speed of 0 with AxleForce holds the wheels until ApplyControls drives
        // them.
        dJointSetHinge2Param(joint, dParamVel2, 0);
        dJointSetHinge2Param(joint, dParamFMax2, AxleForce);
        // Switches each wheel body to ODE's finite rotation update, used for fast-spinning bodies.
        dBodySetFiniteRotationMode(Body(i + 1), 1);
        dJointSetHinge2Param(joint, dParamSuspensionERP, Config.SuspensionERP);
        dJointSetHinge2Param(joint, dParamSuspensionCFM, Config.SuspensionCFM);
    }
}

void TVehicle::CreateSpace(dSpaceID parent) {
    VehicleSpace.reset(dSimpleSpaceCreate(parent));
    // With cleanup off, destroying the sub-space leaves the geometries to their own owners.
    dSpaceSetCleanup(Space(), 0);
    for (int i = 0; i < 5; ++i) {
        SetGeomBits(Geom(i), i == 0 ? Category::Chassis : Category::Wheel, CollideBits::Vehicle);
        // The vehicle pointer as user data lets contact handling find the vehicle from any of its
        // five geometries.
        dGeomSetData(Geom(i), this);
        dSpaceAdd(Space(), Geom(i));
    }
}

void TVehicle::Update(float) {
    const dReal* position = dGeomGetPosition(Geom(0));
    X = float(position[0]);
    Y = float(position[1]);
    const dReal* rotation = dGeomGetRotation(Geom(0));
    // rotation[0] and rotation[4] are the world x and y parts of the chassis +x axis (the tail).
    // The clamp keeps rounding just over 1 from making acos return NaN.
    const double tailX = std::clamp(double(rotation[0]), -1.0, 1.0);
    const double tailY = rotation[4];
    double angle = std::acos(tailX) * DegreesPerRadian;
    if (tailY != 0) {
        // acos gives 0..180, the y part supplies the sign, and the loop below maps negatives into
        // range: a tail along -y gives 90, then -90, then 270.
        angle *= tailY > 0 ? 1 : -1;
    }
    while (angle < 0) {
        angle += 360;
    }
    Heading = float(angle);
    for (int i = 0; i < 4; ++i) {
        const dReal* wheel = dGeomGetPosition(Geom(i + 1));
        WheelX[i] = float(wheel[0]);
        WheelY[i] = float(wheel[1]);
    }
}

void TVehicle::ApplyControls() {
    // Steering inputs smaller in size than SteerDeadZone count as straight.
    const double steer = std::fabs(Steer) < SteerDeadZone ? 0.0 : Steer;
    for (int i = 0; i < 2; ++i) {
        const double angle = dJointGetHinge2Angle1(Joint(i));
        // The stops are set on every call, opening the front joints that were locked at creation.
        dJointSetHinge2Param(Joint(i), dParamHiStop, Config.SteerLimit);
        dJointSetHinge2Param(Joint(i), dParamLoStop, -Config.SteerLimit);
        // A proportional motor: a target of 0.3 with a current angle of 0.1 gives a speed of 0.24
        // rad/s toward the target, bounded by the stops.
        dJointSetHinge2Param(Joint(i), dParamVel, (steer - angle) * SteerGain);
    }
    if (Braking) {
        BrakeAxles();
        // Braking ends once the car has nearly stopped or the throttle turns positive. It does not
        // re-arm while the throttle stays negative, because LastThrottle is then negative, so the
        // following calls drive backwards.
        if (GetSpeed() < StoppedSpeed || Throttle > 0) {
            Braking = false;
        }
    } else {
        DriveAxles(Throttle * AxleTurnRate);
    }
    // Braking is armed only when the throttle crosses from zero or forward to negative. The check
    // comes after the axles were set, so braking acts from the next call on.
    if (LastThrottle >= 0 && Throttle < 0) {
        Braking = true;
    }
    LastThrottle = Throttle;
}

void TVehicle::SetAxle(int joint, double velocity, double force) {
    dJointSetHinge2Param(Joint(joint), dParamVel2, velocity);
    dJointSetHinge2Param(Joint(joint), dParamFMax2, force);
}

void TVehicle::BrakeAxles() {
    for (int i = 0; i < 4; ++i) {
        // A target speed of 0 with the brake force makes the axle motor hold the wheel still, up
        // to FrontBrake or RearBrake times BrakeShare.
        SetAxle(i, 0, (i < 2 ? Config.FrontBrake : Config.RearBrake) * BrakeShare);
    }
}

void TVehicle::DriveAxles(double turnRate) {
    const TDriveAxles driven = DrivenAxles(Config.Drive);
    for (int i = 0; i < 4; ++i) {
        if (i < 2 ? driven.Front : driven.Rear) {
            // AxleSign gives the left wheels the opposite velocity, so both sides roll forward at
            // throttle times 20 pi: throttle 0.5 gives 10 pi rad/s, five turns a second.
            SetAxle(i, AxleSign(i) * turnRate, AxleForce);
        } else {
            // a free axle rolls and keeps its previous velocity setting
            dJointSetHinge2Param(Joint(i), dParamFMax2, 0);
        }
    }
}

float TVehicle::GetSpeed() const {
    const dReal* v = dBodyGetLinearVel(Body(0));
    return float(std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]));
}

void TVehicle::GetVelocity(TVector& velocity) const {
    const dReal* v = dBodyGetLinearVel(Body(0));
    velocity = TVector{float(v[0]), float(v[1]), float(v[2]), float(v[3])};
}

float TVehicle::GetSteerAngle() const {
    return float(dJointGetHinge2Angle1(Joint(0)));
}

bool TVehicle::IsRollingBack() const {
    // Joint 2 is the unsteered rear right wheel, whose axle sign is +1.
    return dJointGetHinge2Angle2Rate(Joint(2)) < 0;
}

void TVehicle::SetHeading(float degrees) {
    dMatrix3 heading;
    RotationAboutZ(heading, degrees * std::numbers::pi / 180.0);
    // Setting the geometry's rotation turns its chassis body, which PlaceWheels then reads.
    dGeomSetRotation(Geom(0), heading);
    dMatrix3 tilt;
    dRFromAxisAndAngle(tilt, 1, 0, 0, std::numbers::pi / 2);
    dMatrix3 wheel;
    // Each wheel gets the heading times the same quarter turn about x it was made with.
    dMultiply0_333(wheel, heading, tilt);
    for (int i = 1; i <= 4; ++i) {
        dGeomSetRotation(Geom(i), wheel);
    }
    PlaceWheels();
}

// The wheels rest on the ground at their anchors and the chassis stands on them. (Putting all
// five bodies at one point left the wheels bunched in the middle of the body until the joints
// had pulled them out, and the first frames showed them so.)
void TVehicle::SetPosition(float x, float y) {
    const double wheelBelowChassis = -WheelAnchors[0].z;
    // Chassis height is the wheel radius plus the anchor depth: with radius 0.3 and anchors 0.9
    // below, the chassis stands at 1.2 and the wheel centres at 0.3, touching z = 0.
    dBodySetPosition(Body(0), x, y, WheelRadius() + wheelBelowChassis);
    PlaceWheels();
    X = x;
    Y = y;
}

void TVehicle::PlaceAtRest(float x, float y, float heading) {
    for (const auto& body : Bodies) {
        dBodySetLinearVel(body.get(), 0, 0, 0);
        dBodySetAngularVel(body.get(), 0, 0, 0);
        dBodySetForce(body.get(), 0, 0, 0);
        dBodySetTorque(body.get(), 0, 0, 0);
        // Re-enables bodies that ODE may have disabled while they were at rest.
        dBodyEnable(body.get());
    }
    Steer = 0;
    Throttle = 0;
    LastThrottle = 0;
    Braking = false;
    BrakeShare = 1;
    // Position first, then heading: SetHeading re-places the wheels under the new rotation, so
    // they end up around the final pose.
    SetPosition(x, y);
    SetHeading(heading);
    // The qualified call skips any derived override and only reads the pose back from the bodies.
    TVehicle::Update(0); // pose fields from the bodies as they now stand
}

void TVehicle::PlaceWheels() {
    const dReal* rotation = dBodyGetRotation(Body(0));
    const dReal* chassis = dBodyGetPosition(Body(0));
    for (int i = 1; i <= 4; ++i) {
        const TVector& a = WheelAnchors[i - 1];
        dVector3 offset;
        const dVector3 local = {a.x, a.y, a.z};
        // dMultiply0_331 rotates the anchor by the chassis rotation; adding the chassis position
        // gives the wheel centre in the world.
        dMultiply0_331(offset, rotation, local);
        dBodySetPosition(Body(i), chassis[0] + offset[0], chassis[1] + offset[1],
                         chassis[2] + offset[2]);
        // Wheel ground positions are refreshed here too, so ContainsPoint sees the new pose before
        // the next Update.
        WheelX[i - 1] = float(chassis[0] + offset[0]);
        WheelY[i - 1] = float(chassis[1] + offset[1]);
    }
}

void TVehicle::GetPosition(float& x, float& y) const {
    const dReal* position = dGeomGetPosition(Geom(0));
    x = float(position[0]);
    y = float(position[1]);
}

void TVehicle::GetWheelPosition(int index, float& x, float& y) const {
    x = WheelX.at(std::size_t(index));
    y = WheelY.at(std::size_t(index));
}

void TVehicle::GetRotation(TMatrix3x4& rotation) const {
    const dReal* r = dGeomGetRotation(Geom(0));
    for (int i = 0; i < 12; ++i) {
        // Copies ODE's 3 by 4 row-major rotation, including each row's fourth entry.
        rotation[i] = float(r[i]);
    }
}

void TVehicle::LocalToWorld(float lx, float ly, float lz, float& wx, float& wy, float& wz) const {
    const dReal* r = dGeomGetRotation(Geom(0));
    const dReal* p = dGeomGetPosition(Geom(0));
    // Row i of the rotation times the local point, plus the position: local (1, 0, 0) maps to the
    // centre plus the tail direction.
    wx = float(r[0] * lx + r[1] * ly + r[2] * lz + p[0]);
    wy = float(r[4] * lx + r[5] * ly + r[6] * lz + p[1]);
    wz = float(r[8] * lx + r[9] * ly + r[10] * lz + p[2]);
}

bool TVehicle::IsVisible(const TCamera& camera) const {
    const dReal* p = dGeomGetPosition(Geom(0));
    // Tested on the ground plane at z 0, not at the chassis height.
    return camera.SphereInView(MakeVector(float(p[0]), float(p[1]), 0), Radius);
}

bool TVehicle::ContainsPoint(float px, float py) const {
    // A vehicle not yet placed has all four wheels on one point: that quad has no area, and a
    // degenerate triangle would contain every point of the map.
    if (FootprintArea() < MinFootprintArea) {
        return false;
    }
    // The wheels go round the car in the order 1, 2, 4, 3: split that quad along 1-4.
    return PointInTriangle(WheelX[0], WheelY[0], WheelX[1], WheelY[1], WheelX[3], WheelY[3], px,
                           py) ||
           PointInTriangle(WheelX[0], WheelY[0], WheelX[3], WheelY[3], WheelX[2], WheelY[2], px,
                           py);
}

float TVehicle::FootprintArea() const {
    // shoelace over the quad 1, 2, 4, 3
    constexpr int Order[] = {0, 1, 3, 2};
    // Example: wheels at (-2, 1), (-2, -1), (2, 1) and (2, -1) give four terms of 4 each, so twice
    // the area is 16 and the area is 8.
    float twice = 0;
    for (int k = 0; k < 4; ++k) {
        const std::size_t a = std::size_t(Order[k]), b = std::size_t(Order[(k + 1) % 4]);
        twice += WheelX[a] * WheelY[b] - WheelX[b] * WheelY[a];
    }
    // fabs drops the sign, which depends on the quad's winding.
    return std::fabs(twice) / 2;
}

void TVehicle::Draw() const {
    // All attributes are saved and restored, so the display lists cannot change GL state for later
    // drawing.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    double matrix[16];
    glPushMatrix();
    GeomTransform(Geom(0), matrix);
    glMultMatrixd(matrix);
    // Lowers the chassis model by one wheel radius in the chassis frame before drawing it.
    glTranslated(0, 0, -WheelRadius());
    glCallList(ChassisList);
    glPopMatrix();
    for (int i = 1; i <= 4; ++i) {
        glPushMatrix();
        GeomTransform(Geom(i), matrix);
        glMultMatrixd(matrix);
        // Right (+y) and left wheels turn the model a quarter turn about x in opposite directions.
        glRotated(WheelPlaces[i - 1].Side > 0 ? 90.0 : -90.0, 1, 0, 0);
        glCallList(WheelList);
        glPopMatrix();
    }
    glPopAttrib();
}

} // namespace kestrany
