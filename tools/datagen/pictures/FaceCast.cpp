// The cast: the 22 characters of the game, each a row of parts for the portrait painter.
// Rows 0..18 are the faces a player can take (also drawn 90 x 90 for the launcher, in this
// order); rows 19..21 are the mission givers.
#include "pictures/FacePortrait.h"
#include "pictures/PictureGroups.h"

namespace datagen {

namespace {

namespace skin {
// Skin tones become F.Skin, which the painter lightens and darkens for the head gradient, neck,
// ears and lids; the three alien tones appear only on the spacesuit rows of the table.
constexpr Colour Fair = Colour::Rgb(250, 218, 192);
constexpr Colour Light = Colour::Rgb(240, 196, 160);
constexpr Colour Medium = Colour::Rgb(218, 166, 122);
constexpr Colour Brown = Colour::Rgb(156, 104, 68);
constexpr Colour Dark = Colour::Rgb(108, 70, 46);
constexpr Colour AlienGreen = Colour::Rgb(150, 210, 106);
constexpr Colour AlienViolet = Colour::Rgb(184, 140, 220);
constexpr Colour AlienBlue = Colour::Rgb(112, 178, 226);
} // namespace skin

namespace hair {
// Hair colours become F.HairColour, which the painter uses for brows, beards and stubble shading
// as well as for the hair shapes.
constexpr Colour Black = Colour::Rgb(36, 32, 34);
constexpr Colour DarkBrown = Colour::Rgb(84, 52, 32);
constexpr Colour Brown = Colour::Rgb(130, 84, 48);
constexpr Colour Blonde = Colour::Rgb(236, 196, 100);
constexpr Colour Ginger = Colour::Rgb(214, 102, 40);
constexpr Colour Grey = Colour::Rgb(176, 176, 176);
constexpr Colour White = Colour::Rgb(236, 234, 226);
constexpr Colour Plum = Colour::Rgb(142, 64, 150);
// This grey is used only on rows whose hairstyle is None; those rows also wear spacesuits, so the
// painter draws no brows or beard with it.
constexpr Colour None = Colour::Rgb(60, 60, 60);
} // namespace hair

namespace eye {
// Iris colours: Eye paints the iris as a radial gradient from a lighter to a darker shade of this
// colour, then puts the pupil and a white glint over it.
constexpr Colour Brown = Colour::Rgb(110, 70, 36);
constexpr Colour Blue = Colour::Rgb(60, 120, 200);
constexpr Colour Green = Colour::Rgb(70, 140, 70);
constexpr Colour Grey = Colour::Rgb(110, 120, 130);
constexpr Colour Gold = Colour::Rgb(220, 170, 30);
} // namespace eye

using H = HeadShape;
using S = HairStyle;
using W = Headwear;
using E = EyeStyle;
using G = Eyewear;
using M = MouthStyle;
using B = FacialHair;
using O = Outfit;

// clang-format off
const FaceTraits Cast[] = {
//   name               player backdrop                     skin              hair             iris        clothes                    accent                     head      hair           hat              eyes            glasses       mouth         beard        clothes         child  freckl earring earpiece
    {"face_agentsmith", true, Colour::Rgb(70, 110, 90),   skin::Light,      hair::Black,     eye::Grey,  Colour::Rgb(34, 36, 42),   Colour::Rgb(40, 44, 54),   H::Square, S::Slick,     W::None,         E::Normal,      G::Sunglasses, M::Neutral,  B::None,     O::Suit,        false, false, false, true},
    {"face_blackstar",  true, Colour::Rgb(90, 70, 140),   skin::Dark,       hair::Black,     eye::Brown, Colour::Rgb(40, 40, 48),   Colour::Rgb(36, 36, 40),   H::Oval,   S::Crew,      W::CapStar,      E::Normal,      G::None,      M::Grin,      B::Goatee,   O::TShirt,      false, false, true,  false},
    {"face_breakdance", true, Colour::Rgb(60, 130, 170),  skin::Medium,     hair::DarkBrown, eye::Brown, Colour::Rgb(220, 80, 40),  Colour::Rgb(40, 120, 200), H::Round,  S::Short,     W::CapBackwards, E::Normal,      G::None,      M::Grin,      B::None,     O::Hoodie,      false, false, false, false},
    {"face_divnapani",  true, Colour::Rgb(200, 120, 170), skin::Fair,       hair::Plum,      eye::Green, Colour::Rgb(80, 160, 140), Colour::Rgb(220, 40, 120), H::Long,   S::Afro,      W::None,         E::Normal,      G::CatEye,    M::Lipstick,  B::None,     O::Blouse,      false, false, true,  false},
    {"face_drsnak",     true, Colour::Rgb(150, 70, 50),   skin::Medium,     hair::Black,     eye::Grey,  Colour::Rgb(60, 64, 70),   Colour::Rgb(60, 64, 70),   H::Square, S::None,      W::None,         E::Sleepy,      G::None,      M::Smirk,     B::Stubble,  O::TankTop,     false, false, true,  false},
    {"face_et1",        true, Colour::Rgb(40, 50, 90),    skin::AlienGreen, hair::None,      eye::Gold,  Colour::Rgb(170, 180, 196),Colour::Rgb(255, 120, 40), H::Bulb,   S::None,      W::Antennae,     E::AlienAlmond, G::None,      M::Smile,     B::None,     O::Spacesuit,   false, false, false, false},
    {"face_et2",        true, Colour::Rgb(30, 70, 80),    skin::AlienViolet,hair::None,      eye::Green, Colour::Rgb(90, 200, 180), Colour::Rgb(250, 220, 60), H::Round,  S::None,      W::Antennae,     E::Cyclops,     G::None,      M::Ooh,       B::None,     O::Spacesuit,   false, false, false, false},
    {"face_et3",        true, Colour::Rgb(80, 40, 90),    skin::AlienBlue,  hair::None,      eye::Gold,  Colour::Rgb(230, 140, 60), Colour::Rgb(120, 240, 120),H::Bulb,   S::None,      W::Antennae,     E::ThreeEyes,   G::None,      M::Grin,      B::None,     O::Spacesuit,   false, false, false, false},
    {"face_fatman",     true, Colour::Rgb(210, 160, 80),  skin::Light,      hair::Brown,     eye::Blue,  Colour::Rgb(200, 200, 190),Colour::Rgb(170, 60, 42),  H::Heavy,  S::Tonsure,   W::None,         E::Laughing,    G::None,      M::Laugh,     B::Moustache,O::Shirt,       false, false, false, false},
    {"face_femme",      true, Colour::Rgb(120, 40, 60),   skin::Fair,       hair::Black,     eye::Brown, Colour::Rgb(30, 30, 36),   Colour::Rgb(210, 30, 50),  H::Oval,   S::Long,      W::None,         E::Normal,      G::None,      M::Lipstick,  B::None,     O::Dress,       false, false, true,  false},
    {"face_happyday",   true, Colour::Rgb(250, 200, 70),  skin::Fair,       hair::Ginger,    eye::Blue,  Colour::Rgb(40, 170, 160), Colour::Rgb(250, 120, 60), H::Round,  S::Curly,     W::None,         E::Laughing,    G::None,      M::Laugh,     B::None,     O::Shirt,       false, true,  false, false},
    {"face_holcicka",   true, Colour::Rgb(250, 170, 190), skin::Fair,       hair::Blonde,    eye::Blue,  Colour::Rgb(240, 110, 150),Colour::Rgb(220, 40, 80),  H::Round,  S::Pigtails,  W::Bow,          E::Big,         G::None,      M::Smile,     B::None,     O::Dress,       true,  true,  false, false},
    {"face_intous",     true, Colour::Rgb(150, 170, 200), skin::Fair,       hair::Brown,     eye::Grey,  Colour::Rgb(140, 110, 70), Colour::Rgb(170, 40, 40),  H::Long,   S::SidePart,  W::None,         E::Normal,      G::Square,    M::Smile,     B::None,     O::Sweater,     false, false, false, false},
    {"face_janet",      true, Colour::Rgb(120, 180, 220), skin::Light,      hair::Blonde,    eye::Green, Colour::Rgb(230, 120, 60), Colour::Rgb(220, 70, 70),  H::Oval,   S::Ponytail,  W::None,         E::Normal,      G::None,      M::Grin,      B::None,     O::TShirt,      false, true,  false, false},
    {"face_karfiol",    true, Colour::Rgb(150, 190, 120), skin::Light,      hair::White,     eye::Blue,  Colour::Rgb(110, 80, 120), Colour::Rgb(200, 170, 60), H::Oval,   S::Curly,     W::None,         E::Normal,      G::Round,     M::Ooh,       B::None,     O::Sweater,     false, false, false, false},
    {"face_marine",     true, Colour::Rgb(110, 120, 80),  skin::Medium,     hair::Brown,     eye::Blue,  Colour::Rgb(96, 110, 66),  Colour::Rgb(60, 70, 40),   H::Square, S::Crew,      W::Beret,        E::Normal,      G::None,      M::Smirk,     B::None,     O::Camouflage,  false, false, false, false},
    {"face_rasta",      true, Colour::Rgb(240, 190, 60),  skin::Brown,      hair::Black,     eye::Brown, Colour::Rgb(60, 120, 60),  Colour::Rgb(40, 150, 60),  H::Long,   S::Dreadlocks,W::Beanie,       E::Sleepy,      G::None,      M::Smile,     B::Beard,    O::TShirt,      false, false, false, false},
    {"face_smallmarry", true, Colour::Rgb(170, 210, 120), skin::Fair,       hair::Ginger,    eye::Green, Colour::Rgb(90, 140, 220), Colour::Rgb(250, 210, 60), H::Round,  S::Bob,       W::Bow,          E::Big,         G::None,      M::Grin,      B::None,     O::Dress,       true,  true,  false, false},
    {"face_profesor",   true, Colour::Rgb(170, 130, 90),  skin::Light,      hair::Grey,      eye::Brown, Colour::Rgb(150, 110, 70), Colour::Rgb(160, 40, 50),  H::Long,   S::Tonsure,   W::None,         E::Normal,      G::Round,     M::Smile,     B::Beard,    O::Tweed,       false, false, false, false},
    {"face_sekretarka", false,Colour::Rgb(230, 150, 120), skin::Light,      hair::DarkBrown, eye::Blue,  Colour::Rgb(250, 246, 236),Colour::Rgb(200, 40, 60),  H::Oval,   S::Bun,       W::None,         E::Normal,      G::Square,    M::Lipstick,  B::None,     O::Blouse,      false, false, true,  false},
    {"face_predak",     false,Colour::Rgb(100, 130, 160), skin::Medium,     hair::DarkBrown, eye::Brown, Colour::Rgb(250, 120, 20), Colour::Rgb(60, 80, 120),  H::Square, S::Crew,      W::HardHat,      E::Normal,      G::None,      M::Grin,      B::Moustache,O::HiVis,       false, false, false, false},
    {"face_reditel",    false,Colour::Rgb(60, 90, 70),    skin::Light,      hair::Grey,      eye::Grey,  Colour::Rgb(50, 54, 70),   Colour::Rgb(200, 140, 20), H::Heavy,  S::SidePart,  W::None,         E::Normal,      G::None,      M::Smirk,     B::Moustache,O::Suit,        false, false, false, false},
};
// clang-format on

void PaintFace(PictureOutput& out, const FaceTraits& face, const std::string& path, int size,
               BmpLayout layout) {
    // The canvas is square and PaintPortrait scales its 100-unit space to the canvas, so the 128
    // and 90 pixel copies show the same picture at different sizes.
    Canvas canvas(size, size);
    // PaintPortrait saves and restores the cairo state around its scaling, so the grain and the
    // save below work on the unscaled canvas.
    PaintPortrait(canvas, face);
    // Grain of strength 0.025 goes on after painting, drawing on the output's random generator, so
    // it covers the backdrop, the face and the frame alike.
    canvas.AddGrain(out.Rng(), 0.025);
    // The caller picks the layout: the in-game copy keeps an alpha channel and the launcher copy
    // does not.
    out.Save(path, canvas, layout);
}

} // namespace

// Walks the table in row order, so the launcher copies come out in that order. Each row gives a
// 128 x 128 RGBA bitmap under bitmaps/, and the 19 player rows also give a 90 x 90 RGB copy under
// resources/, 41 files in all.
void PaintFaces(PictureOutput& out) {
    for (const auto& face : Cast) {
        // in the game the portrait's rounded corners are transparent; the launcher shows it on
        // its own grey, so the 90 x 90 copy is plain colour
        PaintFace(out, face, std::string("bitmaps/") + face.Name + ".bmp", 128, BmpLayout::Rgba32);
        // PlayerFace is the table's second column; the last three rows have it false and get only
        // the in-game bitmap.
        if (face.PlayerFace)
            PaintFace(out, face, std::string("resources/") + face.Name + ".bmp", 90,
                      BmpLayout::Rgb24);
    }
}

} // namespace datagen
