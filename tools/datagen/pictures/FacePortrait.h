// A character portrait assembled from parts: head shape, skin, hair, eyes, brows, mouth,
// facial hair, glasses, headwear, clothes and a coloured backdrop.
//
// `FaceTraits` is one row of the cast table (plain data); `PaintPortrait` draws it on a square
// canvas of any size in the game's illustrated look (bold outlines, soft shading), so the
// in-game 128 x 128 faces and the launcher's 90 x 90 ones are the same drawing.
#pragma once

#include "common/Canvas.h"
#include "common/Colour.h"

namespace datagen {

enum class HeadShape { Oval, Round, Square, Long, Heavy, Bulb };
enum class HairStyle {
    None,
    Tonsure, // bald crown, tufts over the ears
    Crew,
    Short,
    SidePart,
    Slick,
    Spiky,
    Curly,
    Afro,
    Dreadlocks,
    Long,
    Ponytail,
    Bun,
    Pigtails,
    Bob,
    Fringe
};
enum class Headwear { None, CapBackwards, CapStar, Beret, Beanie, HardHat, Bow, Antennae };
enum class EyeStyle { Normal, Big, Sleepy, Laughing, AlienAlmond, Cyclops, ThreeEyes };
enum class Eyewear { None, Sunglasses, Round, Square, CatEye };
enum class MouthStyle { Smile, Grin, Smirk, Neutral, Laugh, Lipstick, Ooh };
enum class FacialHair { None, Stubble, Moustache, Goatee, Beard };
enum class Outfit {
    Suit,
    Shirt,
    Hoodie,
    TShirt,
    TankTop,
    Blouse,
    Sweater,
    Camouflage,
    HiVis,
    Tweed,
    Spacesuit,
    Dress
};

struct FaceTraits {
    const char* Name; // bitmap name, e.g. "face_janet"
    bool PlayerFace;  // also written at 90 x 90 for the launcher
    Colour Backdrop;  // the portrait's background tone
    Colour Skin;
    Colour HairColour; // hair, brows and beard
    Colour Iris;
    Colour Clothes;
    Colour Accent; // tie, bow, cap, lipstick, trim
    HeadShape Head;
    HairStyle Hair;
    Headwear Hat;
    EyeStyle Eyes;
    Eyewear Glasses;
    MouthStyle Mouth;
    FacialHair Beard;
    Outfit Clothing;
    bool Child; // smaller body, rounder face, features lower
    bool Freckles;
    bool Earrings;
    bool Earpiece;
};

// Draws the portrait filling the whole (square) canvas.
void PaintPortrait(Canvas& canvas, const FaceTraits& face);

} // namespace datagen
