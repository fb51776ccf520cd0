// The bodies of the cars, drawn as tables of stations (see CarBody.h for the fractions).
// Lengths, widths and heights are the chassis sizes the physics was measured with; the wheels
// are large for the bodies, so fenders keep some metal over the arches and the glasshouses
// are low, which gives the cars their chunky toy-like look.
#include "models/CarBody.h"

#include <stdexcept>

namespace datagen {

namespace {

// A straight part of constant section from x0 to x1.
BodyPart Block(Finish finish, float x0, float x1, float z0, float z1, float half, float yOffset = 0,
               bool mirrored = false, bool arches = false) {
    // Returns two stations, at x0 and x1, each with the same zBot and zTop and with half used for
    // both halfBot and halfTop, so the section neither tapers nor changes along its length. For
    // example, Block(Finish::Chrome, 0.000f, 0.040f, 0.22f, 0.34f, 0.96f) gives the stations
    // {0.000, 0.22, 0.34, 0.96, 0.96} and {0.040, 0.22, 0.34, 0.96, 0.96}. Unless they are passed,
    // yOffset is 0 and mirrored and arches are false.
    return {
        finish, {{x0, z0, z1, half, half}, {x1, z0, z1, half, half}}, yOffset, mirrored, arches};
}

// clang-format off
const std::vector<CarBody> Bodies = {
    // 1969 muscle coupé: long bonnet, fastback roof, chrome bumpers, racing stripes
    {"cars/mustang", "mustang.3ds", 1.10f, 0.45f, 0.36f,
     {
         //                    x      zBot  zTop  halfBot halfTop
         {Finish::Paint,      {{0.012f, 0.30f, 0.52f, 0.86f, 0.84f},
                               {0.030f, 0.20f, 0.60f, 0.96f, 0.94f},
                               {0.300f, 0.00f, 0.63f, 1.00f, 0.97f},
                               {0.400f, 0.00f, 0.65f, 1.00f, 0.97f},
                               {0.800f, 0.00f, 0.66f, 1.00f, 0.97f},
                               {0.960f, 0.00f, 0.66f, 0.99f, 0.96f},
                               {0.988f, 0.25f, 0.62f, 0.94f, 0.92f}}, 0, false, true},
         {Finish::Glasshouse, {{0.400f, 0.63f, 0.65f, 0.90f, 0.90f},
                               {0.540f, 0.63f, 1.00f, 0.90f, 0.78f},
                               {0.660f, 0.63f, 1.00f, 0.90f, 0.78f},
                               {0.900f, 0.63f, 0.67f, 0.92f, 0.90f}}},
         Block(Finish::Chrome, 0.000f, 0.040f, 0.22f, 0.34f, 0.96f),
         Block(Finish::Chrome, 0.960f, 1.000f, 0.24f, 0.36f, 0.96f),
         Block(Finish::Chrome, 0.400f, 0.430f, 0.66f, 0.72f, 0.04f, 0.95f, true),
     },
     1,
     {LampShape::Round, 0.66f, 0.46f, 0.20f, 0.16f},
     {LampShape::Rectangle, 0.62f, 0.50f, 0.34f, 0.10f},
     NoseStyle::Grille, {{0.45f, 0.80f}}, {0.42f, 0.70f}, true, "KST 69", RimStyle::Slots},

    // compact hatchback: short nose, upright tailgate, black plastic bumpers
    {"cars/vwgolf", "golf.3ds", 0.95f, 0.42f, 0.36f,
     {
         {Finish::Paint,      {{0.012f, 0.26f, 0.55f, 0.90f, 0.88f},
                               {0.030f, 0.22f, 0.61f, 0.98f, 0.96f},
                               {0.300f, 0.00f, 0.65f, 1.00f, 0.97f},
                               {0.930f, 0.00f, 0.66f, 1.00f, 0.97f},
                               {0.988f, 0.26f, 0.63f, 0.96f, 0.94f}}, 0, false, true},
         {Finish::Glasshouse, {{0.300f, 0.64f, 0.66f, 0.90f, 0.90f},
                               {0.460f, 0.64f, 1.00f, 0.90f, 0.80f},
                               {0.860f, 0.64f, 0.99f, 0.90f, 0.80f},
                               {0.975f, 0.64f, 0.67f, 0.92f, 0.88f}}},
         Block(Finish::Rubber, 0.000f, 0.040f, 0.24f, 0.36f, 0.97f),
         Block(Finish::Rubber, 0.960f, 1.000f, 0.24f, 0.36f, 0.97f),
         Block(Finish::Rubber, 0.310f, 0.340f, 0.67f, 0.73f, 0.04f, 0.95f, true),
     },
     1,
     {LampShape::Round, 0.62f, 0.50f, 0.22f, 0.16f},
     {LampShape::Rectangle, 0.70f, 0.52f, 0.26f, 0.12f},
     NoseStyle::Grille, {{0.33f, 0.58f}, {0.60f, 0.90f}}, {0.31f, 0.60f}, false, "KST 117", RimStyle::Spokes},

    // luxury saloon: three boxes, twin lamps and the kidney grille
    {"cars/bmw", "bmw.3ds", 1.15f, 0.46f, 0.36f,
     {
         {Finish::Paint,      {{0.012f, 0.28f, 0.54f, 0.90f, 0.88f},
                               {0.030f, 0.20f, 0.60f, 0.98f, 0.96f},
                               {0.340f, 0.00f, 0.64f, 1.00f, 0.97f},
                               {0.950f, 0.00f, 0.65f, 1.00f, 0.97f},
                               {0.988f, 0.26f, 0.62f, 0.95f, 0.92f}}, 0, false, true},
         {Finish::Glasshouse, {{0.340f, 0.63f, 0.65f, 0.90f, 0.90f},
                               {0.480f, 0.63f, 1.00f, 0.90f, 0.80f},
                               {0.700f, 0.63f, 1.00f, 0.90f, 0.80f},
                               {0.840f, 0.63f, 0.66f, 0.92f, 0.90f}}},
         Block(Finish::Chrome, 0.000f, 0.040f, 0.22f, 0.34f, 0.97f),
         Block(Finish::Chrome, 0.960f, 1.000f, 0.24f, 0.36f, 0.97f),
         Block(Finish::Rubber, 0.350f, 0.380f, 0.66f, 0.72f, 0.04f, 0.95f, true),
     },
     1,
     {LampShape::Round, 0.70f, 0.46f, 0.17f, 0.14f},
     {LampShape::Rectangle, 0.66f, 0.50f, 0.32f, 0.12f},
     NoseStyle::Kidneys, {{0.37f, 0.58f}, {0.60f, 0.80f}}, {0.36f, 0.59f, 0.78f}, false, "KST 735", RimStyle::Spokes},

    // heavy lorry: cab over the front axle, tarpaulin cargo box on a long chassis
    {"cars/liaz", "liaz.3ds", 1.80f, 0.60f, 0.70f,
     {
         Block(Finish::Paint, 0.012f, 0.300f, 0.00f, 0.56f, 0.97f, 0, false, true),
         {Finish::Glasshouse, {{0.012f, 0.55f, 0.57f, 0.96f, 0.96f},
                               {0.030f, 0.55f, 0.90f, 0.96f, 0.93f},
                               {0.300f, 0.55f, 0.90f, 0.96f, 0.93f}}},
         Block(Finish::Dark,   0.300f, 1.000f, 0.20f, 0.30f, 0.55f),
         Block(Finish::Dark,   0.320f, 1.000f, 0.48f, 0.56f, 0.60f),
         Block(Finish::Canvas, 0.320f, 1.000f, 0.56f, 1.00f, 1.00f),
         Block(Finish::Dark,   0.000f, 0.030f, 0.06f, 0.20f, 0.98f),
         Block(Finish::Paint,  0.970f, 1.000f, 0.12f, 0.24f, 0.92f),
         Block(Finish::Dark,   0.020f, 0.040f, 0.62f, 0.78f, 0.04f, 0.96f, true),
     },
     1,
     {LampShape::Rectangle, 0.72f, 0.30f, 0.20f, 0.09f},
     {LampShape::Rectangle, 0.70f, 0.18f, 0.20f, 0.08f},
     NoseStyle::TruckGrille, {{0.03f, 0.28f}}, {0.04f, 0.29f}, false, "KST 2046", RimStyle::Steel},

    // four-wheel-drive pickup: tall cab, open bed with wheel tubs
    {"cars/chevy", "chevy.3ds", 1.20f, 0.47f, 0.44f,
     {
         {Finish::Paint,      {{0.012f, 0.30f, 0.70f, 0.92f, 0.90f},
                               {0.030f, 0.24f, 0.76f, 0.98f, 0.96f},
                               {0.360f, 0.00f, 0.78f, 1.00f, 0.98f},
                               {0.620f, 0.00f, 0.78f, 1.00f, 0.98f}}, 0, false, true},
         {Finish::Glasshouse, {{0.360f, 0.77f, 0.79f, 0.92f, 0.92f},
                               {0.440f, 0.77f, 1.00f, 0.92f, 0.84f},
                               {0.600f, 0.77f, 1.00f, 0.92f, 0.84f},
                               {0.620f, 0.77f, 0.99f, 0.92f, 0.84f}}},
         Block(Finish::Ribbed, 0.620f, 0.985f, 0.25f, 0.50f, 0.90f),
         Block(Finish::Paint,  0.620f, 0.988f, 0.00f, 0.86f, 0.05f, 0.95f, true, true),
         Block(Finish::Paint,  0.960f, 0.988f, 0.25f, 0.86f, 0.90f),
         Block(Finish::Paint,  0.690f, 0.950f, 0.45f, 0.87f, 0.12f, 0.80f, true),
         Block(Finish::Chrome, 0.000f, 0.040f, 0.26f, 0.42f, 0.98f),
         Block(Finish::Chrome, 0.970f, 1.000f, 0.26f, 0.40f, 0.98f),
         Block(Finish::Chrome, 0.370f, 0.400f, 0.82f, 0.88f, 0.05f, 0.95f, true),
     },
     1,
     {LampShape::Round, 0.62f, 0.60f, 0.18f, 0.14f},
     {LampShape::Rectangle, 0.95f, 0.70f, 0.10f, 0.16f},
     NoseStyle::Grille, {{0.45f, 0.59f}}, {0.37f, 0.61f}, false, "KST 4X4", RimStyle::Slots},

    // light truck: small cab-over with a dropside bed
    {"cars/avia", "avia.3ds", 1.45f, 0.52f, 0.62f,
     {
         Block(Finish::Paint, 0.012f, 0.300f, 0.00f, 0.62f, 0.96f, 0, false, true),
         {Finish::Glasshouse, {{0.012f, 0.61f, 0.63f, 0.95f, 0.95f},
                               {0.045f, 0.61f, 1.00f, 0.95f, 0.91f},
                               {0.300f, 0.61f, 1.00f, 0.95f, 0.91f}}},
         Block(Finish::Dark,  0.300f, 1.000f, 0.22f, 0.34f, 0.58f),
         Block(Finish::Dark,  0.320f, 1.000f, 0.62f, 0.70f, 0.60f),
         Block(Finish::Wood,  0.320f, 1.000f, 0.70f, 0.74f, 1.00f),
         Block(Finish::Paint, 0.320f, 1.000f, 0.74f, 0.90f, 0.03f, 0.97f, true),
         Block(Finish::Paint, 0.320f, 0.340f, 0.74f, 0.96f, 0.94f),
         Block(Finish::Paint, 0.980f, 1.000f, 0.74f, 0.90f, 0.94f),
         Block(Finish::Dark,  0.000f, 0.030f, 0.08f, 0.22f, 0.98f),
         Block(Finish::Paint, 0.970f, 1.000f, 0.50f, 0.62f, 0.80f),
         Block(Finish::Dark,  0.020f, 0.040f, 0.66f, 0.80f, 0.04f, 0.96f, true),
     },
     1,
     {LampShape::Round, 0.70f, 0.32f, 0.16f, 0.13f},
     {LampShape::Rectangle, 0.62f, 0.56f, 0.22f, 0.08f},
     NoseStyle::TruckGrille, {{0.05f, 0.28f}}, {0.05f, 0.29f}, false, "KST 3131", RimStyle::Steel},

    // van: short bonnet, sloped windscreen, tall panel body
    {"cars/transit", "transit.3ds", 1.15f, 0.47f, 0.50f,
     {
         {Finish::Paint,      {{0.012f, 0.26f, 0.52f, 0.92f, 0.90f},
                               {0.040f, 0.18f, 0.58f, 0.98f, 0.96f},
                               {0.170f, 0.00f, 0.62f, 1.00f, 0.97f},
                               {0.988f, 0.00f, 0.62f, 1.00f, 0.97f}}, 0, false, true},
         {Finish::Glasshouse, {{0.170f, 0.61f, 0.63f, 0.95f, 0.95f},
                               {0.300f, 0.61f, 1.00f, 0.95f, 0.90f},
                               {0.988f, 0.61f, 1.00f, 0.95f, 0.90f}}},
         Block(Finish::Rubber, 0.000f, 0.040f, 0.20f, 0.32f, 0.97f),
         Block(Finish::Rubber, 0.960f, 1.000f, 0.18f, 0.30f, 0.97f),
         Block(Finish::Rubber, 0.200f, 0.230f, 0.66f, 0.76f, 0.05f, 0.95f, true),
     },
     1,
     {LampShape::Rectangle, 0.62f, 0.46f, 0.26f, 0.10f},
     {LampShape::Rectangle, 0.86f, 0.48f, 0.12f, 0.20f},
     NoseStyle::Grille, {{0.22f, 0.37f}}, {0.18f, 0.38f, 0.62f}, false, "KST 1978", RimStyle::Steel},

    // small rear-engined saloon: boot lid in front, engine louvres behind
    {"cars/skoda120", "s120.3ds", 1.00f, 0.40f, 0.36f,
     {
         {Finish::Paint,      {{0.012f, 0.30f, 0.60f, 0.92f, 0.90f},
                               {0.030f, 0.26f, 0.66f, 0.98f, 0.96f},
                               {0.320f, 0.00f, 0.70f, 1.00f, 0.97f},
                               {0.950f, 0.00f, 0.70f, 1.00f, 0.97f},
                               {0.988f, 0.30f, 0.66f, 0.95f, 0.92f}}, 0, false, true},
         {Finish::Glasshouse, {{0.330f, 0.69f, 0.71f, 0.88f, 0.88f},
                               {0.460f, 0.69f, 1.00f, 0.88f, 0.80f},
                               {0.720f, 0.69f, 1.00f, 0.88f, 0.80f},
                               {0.840f, 0.69f, 0.72f, 0.90f, 0.88f}}},
         Block(Finish::Chrome, 0.000f, 0.040f, 0.32f, 0.42f, 0.97f),
         Block(Finish::Chrome, 0.960f, 1.000f, 0.32f, 0.42f, 0.97f),
         Block(Finish::Chrome, 0.340f, 0.370f, 0.72f, 0.78f, 0.05f, 0.95f, true),
     },
     1,
     {LampShape::Rectangle, 0.66f, 0.54f, 0.28f, 0.10f},
     {LampShape::Rectangle, 0.70f, 0.58f, 0.26f, 0.10f},
     NoseStyle::BootLid, {{0.36f, 0.58f}, {0.60f, 0.80f}}, {0.34f, 0.59f, 0.81f}, false, "KST 120", RimStyle::Steel},

    // modern small hatchback of the traffic
    {"aicars/fabia", "fabia.3ds", 0.94f, 0.41f, 0.36f,
     {
         {Finish::Paint,      {{0.012f, 0.26f, 0.52f, 0.88f, 0.86f},
                               {0.050f, 0.20f, 0.60f, 0.97f, 0.95f},
                               {0.270f, 0.00f, 0.65f, 1.00f, 0.97f},
                               {0.950f, 0.00f, 0.66f, 1.00f, 0.97f},
                               {0.988f, 0.24f, 0.62f, 0.95f, 0.92f}}, 0, false, true},
         {Finish::Glasshouse, {{0.270f, 0.64f, 0.66f, 0.90f, 0.90f},
                               {0.450f, 0.64f, 1.00f, 0.90f, 0.80f},
                               {0.860f, 0.64f, 0.98f, 0.90f, 0.80f},
                               {0.975f, 0.64f, 0.68f, 0.92f, 0.88f}}},
         Block(Finish::Rubber, 0.000f, 0.040f, 0.22f, 0.32f, 0.96f),
         Block(Finish::Rubber, 0.960f, 1.000f, 0.22f, 0.32f, 0.96f),
         Block(Finish::Rubber, 0.290f, 0.320f, 0.67f, 0.73f, 0.04f, 0.95f, true),
     },
     1,
     {LampShape::Rectangle, 0.64f, 0.52f, 0.28f, 0.12f},
     {LampShape::Rectangle, 0.74f, 0.54f, 0.22f, 0.14f},
     NoseStyle::Grille, {{0.31f, 0.58f}, {0.60f, 0.88f}}, {0.29f, 0.59f, 0.84f}, false, "KST 2001", RimStyle::Spokes},
};
// clang-format on

} // namespace

// Returns the table itself, in the order written above; callers that loop over it see the bodies
// in that order.
const std::vector<CarBody>& CarBodies() {
    return Bodies;
}

// Scans the table in order and compares SpecDirectory by exact string equality, so case and
// trailing separators must match. The first match is returned as a reference into the table. If
// nothing matches, it throws std::out_of_range naming the requested directory rather than
// returning a default body.
const CarBody& FindCarBody(const std::string& specDirectory) {
    for (const CarBody& body : Bodies)
        if (body.SpecDirectory == specDirectory)
            return body;
    throw std::out_of_range("no car body for " + specDirectory);
}

} // namespace datagen
