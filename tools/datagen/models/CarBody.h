// The shape of a car body as data: the parts it is lofted from and the details painted on it.
//
// Coordinates are fractions so that one table row reads like a drawing: x' runs from the nose
// (0) to the tail (1), z' from the bottom of the model (0) to its top (1), and a half-width h'
// is a fraction of half the car's width. A part is a loft through stations along x: between two
// stations the sides, top and bottom are flat quads, the first and last stations are closed
// by end caps. Body parts and the glasshouse are textured by projecting the car's four painted
// views (side, top, front, rear) onto them; the other finishes use small swatches of the atlas.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/Colour.h"

namespace datagen {

enum class Finish {
    Paint,      // painted body panel (projected views)
    Glasshouse, // cabin: painted pillars and roof, glass windows (projected views)
    Canvas,     // tarpaulin over a cargo box (projected views)
    Dark,       // chassis, underbody, wheel wells
    Chrome,     // bumpers and trim of the older cars
    Rubber,     // black plastic bumpers, mirrors' housings of newer cars
    Wood,       // plank floor of a truck bed
    Ribbed,     // ribbed steel floor of a pickup bed
};

struct Station {
    float X;          // x' along the car
    float ZBottom;    // z' of the underside
    float ZTop;       // z' of the top
    float HalfBottom; // h' at the bottom edge
    float HalfTop;    // h' at the top edge
};

struct BodyPart {
    Finish Surface;
    std::vector<Station> Stations; // at least two, x' ascending
    float YOffset = 0;             // h' of the part's centre line
    bool Mirrored = false;         // built at +YOffset and at -YOffset
    bool Arches = false;           // wheel openings are cut into its underside
};

enum class LampShape { Round, Rectangle };
enum class RimStyle {
    Steel,  // pressed steel with round holes (trucks, the old saloon, the van)
    Spokes, // five-spoke alloy
    Slots,  // chromed slotted sports rim
};
enum class NoseStyle {
    Grille,      // radiator grille between the lamps
    Kidneys,     // two tall grille halves in the middle
    BootLid,     // rear-engined: no radiator, a lid with a badge
    TruckGrille, // tall slatted panel of a cab-over
};

struct LampSet {
    LampShape Shape;
    float Y;      // h' of the lamp centres (one each side)
    float Z;      // z' of the lamp centres
    float Width;  // h' across one lamp
    float Height; // z' across one lamp
};

struct CarBody {
    std::string SpecDirectory;   // CarSpecs row with the wheels: "cars/mustang"
    std::string ModelFile;       // "mustang.3ds"
    float Length, Width, Height; // units; the model's extents
    std::vector<BodyPart> Parts;
    int Glasshouse; // index of the cabin part in Parts
    LampSet HeadLamps, TailLamps;
    NoseStyle Nose;
    std::vector<std::array<float, 2>> SideWindows; // x' spans of glass along the cabin
    std::vector<float> DoorLines;                  // x' of the door gaps
    bool RacingStripes;                            // two stripes over bonnet, roof and boot
    std::string Plate;                             // number plate text
    RimStyle Rims;
};

// The nine bodies: the eight player cars and the traffic-only Fabia.
const std::vector<CarBody>& CarBodies();
const CarBody& FindCarBody(const std::string& specDirectory);

} // namespace datagen
