/*
 * Paints a character portrait from a FaceTraits row onto a canvas. PaintPortrait builds a
 * short-lived PortraitPainter, which scales the canvas to a 100 x 100 unit space and calls its
 * part painters back to front, so later parts cover earlier ones. Every part reads the traits and
 * the head geometry fixed in the constructor (head centre, half sizes, eye line), so features move
 * with the head shape and the child flag. Most parts build a cairo path and then fill or stroke it
 * through Canvas helpers, and each clip sits inside cairo_save/cairo_restore.
 */
#include "pictures/FacePortrait.h"

#include <cmath>
#include <vector>

namespace datagen {

namespace {

// Shared outline colour; the one-argument Stroke helper draws with it.
const Colour Ink = palette::Ink;

// A camouflage blot in portrait units: centre X, Y and vertical radius R; it is drawn 1.4 times as
// wide as R.
struct Spot {
    double X, Y, R;
};
// The six spots lie between about y = 83 and 100, the lower strip of the clothes.
constexpr Spot CamouflageSpots[] = {{26, 92, 5}, {40, 96, 4},   {62, 90, 5},
                                    {74, 96, 4}, {52, 97, 3.5}, {33, 86, 3}};

// Paints one portrait in a 100 x 100 unit space (the canvas is scaled to fit). The head is
// centred on (50, HeadY); every part is placed relative to it.
class PortraitPainter {
public:
    PortraitPainter(Canvas& canvas, const FaceTraits& face)
        : C(canvas), F(face), Cr(canvas.Context()), HeadY(face.Child ? 52 : 47),
          Rx(HeadHalfWidth(face)), Ry(HeadHalfHeight(face)), EyeY(HeadY + (face.Child ? 2 : -1)) {}

    // Each part covers the earlier ones: back hair goes before the body and head so they hide it,
    // ears go before the head so it covers their inner part, and front hair and hats go after the
    // face features. The scale makes one unit a hundredth of the canvas side, and save/restore
    // removes it when done.
    void Paint() {
        cairo_save(Cr);
        cairo_scale(Cr, C.Width() / 100.0, C.Height() / 100.0);
        Backdrop();
        HairBehind();
        Body();
        Ears();
        HeadFill();
        Cheeks();
        EyesAndBrows();
        Nose();
        MouthPart();
        BeardPart();
        GlassesPart();
        HairFront();
        HatPart();
        Jewellery();
        Frame();
        cairo_restore(Cr);
    }

private:
    // Half widths in units per head shape; a shape not listed here (Oval in the table) takes 21
    // for a child and 20 for an adult.
    static double HeadHalfWidth(const FaceTraits& f) {
        switch (f.Head) {
        case HeadShape::Round:
            return f.Child ? 23 : 23;
        case HeadShape::Square:
            return 22;
        case HeadShape::Long:
            return 18;
        case HeadShape::Heavy:
            return 26;
        case HeadShape::Bulb:
            return 24;
        default:
            return f.Child ? 21 : 20;
        }
    }
    // Half heights; Square and any shape not listed fall to the default, 22 for a child and 26 for
    // an adult. An adult Oval has Rx 20 and Ry 26, so Top() is 21 and Chin() is 73.
    static double HeadHalfHeight(const FaceTraits& f) {
        switch (f.Head) {
        case HeadShape::Round:
            return f.Child ? 22 : 24;
        case HeadShape::Long:
            return 28;
        case HeadShape::Heavy:
            return 25;
        case HeadShape::Bulb:
            return 29;
        default:
            return f.Child ? 22 : 26;
        }
    }
    // Alien features (nostrils, no brows) follow the outfit, not the skin: only Spacesuit turns
    // them on.
    bool Alien() const { return F.Clothing == Outfit::Spacesuit; }
    double Top() const { return HeadY - Ry; }
    double Chin() const { return HeadY + Ry; }
    // Outline width for the neck, 2 units.
    double Line() const { return 2.0; }

    // Strokes the current path in Ink; the width is in portrait units, so it scales with the
    // canvas.
    void Stroke(double width = 2.0) { C.Stroke(Ink, width); }

    // --- backdrop and body ------------------------------------------------------------------
    void Backdrop() {
        // This is the same rounded square that Frame outlines last, so the backdrop fills exactly
        // the framed area; the radial gradient is centred up and to the left, lighter there and
        // darker towards the corners.
        C.RoundedRectangle(1, 1, 98, 98, 12);
        C.FillRadial(40, 35, 5, 80, {{0, F.Backdrop.Lighter(0.35)}, {1, F.Backdrop.Darker(0.25)}});
        // a soft ring of light behind the head
        C.Ellipse(50, HeadY, 44, 44);
        C.FillRadial(50, HeadY, 20, 44,
                     {{0, palette::White.WithAlpha(0.22)}, {1, palette::White.WithAlpha(0)}});
    }

    void Body() {
        // Shoulder line and half width: 86 and 30 for children, 82 and 40 for adults, and 46 wide
        // for Heavy heads.
        const double top = F.Child ? 86 : 82;
        const double half = F.Child ? 30 : F.Head == HeadShape::Heavy ? 46 : 40;
        // neck
        const double neck = F.Head == HeadShape::Heavy ? 0.75 : 0.35;
        C.Rectangle(50 - Rx * neck, Chin() - 6, 2 * Rx * neck, top - Chin() + 8);
        C.FillAndOutline(F.Skin.Darker(0.15), Ink, Line());
        // shoulders
        cairo_move_to(Cr, 50 - half - 8, 101);
        cairo_curve_to(Cr, 50 - half - 6, top + 4, 50 - half * 0.6, top, 50, top);
        cairo_curve_to(Cr, 50 + half * 0.6, top, 50 + half + 6, top + 4, 50 + half + 8, 101);
        cairo_close_path(Cr);
        C.FillLinear(0, top, 0, 100, {{0, F.Clothes.Lighter(0.12)}, {1, F.Clothes.Darker(0.25)}},
                     true);
        Stroke(2.2);
        // Outfit details are drawn over the shoulder fill with the same top and half width.
        OutfitDetails(top, half);
    }

    void OutfitDetails(double top, double half) {
        switch (F.Clothing) {
        case Outfit::Suit:
        // Suit and tweed share a white shirt V reaching y = 101 like the shoulders; the tie or bow
        // tie and then the lapels are laid over it.
        case Outfit::Tweed: {
            // shirt V, collar and tie (or bow tie for tweed)
            C.Polygon({41, top, 50, 101, 59, top});
            C.FillAndOutline(palette::White, Ink, 1.5);
            if (F.Clothing == Outfit::Tweed) {
                C.Polygon(
                    {44, top + 3, 50, top + 6, 56, top + 3, 56, top + 9, 50, top + 6, 44, top + 9});
                C.FillAndOutline(F.Accent, Ink, 1.2);
                // Tweed lines run every 4 units from top + 6 downwards on both sides, leaving x 40
                // to 60 free for the shirt and lapels; all of them are stroked in one call
                // afterwards.
                for (double y = top + 6; y < 100; y += 4) {
                    cairo_move_to(Cr, 50 - half, y);
                    cairo_line_to(Cr, 40, y);
                    cairo_move_to(Cr, 60, y);
                    cairo_line_to(Cr, 50 + half, y);
                }
                C.Stroke(F.Clothes.Darker(0.3).WithAlpha(0.4), 0.7);
            } else {
                // Long tie: a knot under the collar widening to 7 units, then a blade down to y =
                // 100.
                C.Polygon(
                    {48, top + 2, 52, top + 2, 53.5, top + 6, 52, 100, 48, 100, 46.5, top + 6});
                C.FillAndOutline(F.Accent, Ink, 1.2);
            }
            // lapels
            C.Polygon({41, top, 50, 100, 38, top + 10});
            // Each lapel runs from the collar to the V's point at the bottom edge, a shade darker
            // than the jacket.
            C.FillAndOutline(F.Clothes.Darker(0.15), Ink, 1.4);
            C.Polygon({59, top, 50, 100, 62, top + 10});
            C.FillAndOutline(F.Clothes.Darker(0.15), Ink, 1.4);
            break;
        }
        case Outfit::Shirt:
        case Outfit::Blouse:
            // Two collar points that meet at the centre, top + 9.
            C.Polygon({40, top - 1, 50, top + 9, 44, top + 11});
            C.FillAndOutline(F.Clothes.Lighter(0.3), Ink, 1.3);
            C.Polygon({60, top - 1, 50, top + 9, 56, top + 11});
            C.FillAndOutline(F.Clothes.Lighter(0.3), Ink, 1.3);
            if (F.Clothing == Outfit::Blouse) {
                C.Ellipse(50, top + 12, 2.2, 2.2);
                C.FillAndOutline(F.Accent, Ink, 1);
            } else {
                // Buttons every 6 units from top + 13 while y stays under 100; with the adult
                // shoulder line at 82 this gives a single button at y 95.
                for (double y = top + 13; y < 100; y += 6) {
                    C.Ellipse(50, y, 1, 1);
                    C.Fill(Ink);
                }
            }
            break;
        case Outfit::Hoodie:
            // The hood edge sags 10 units below its ends; then two white drawstrings slant
            // outwards from x 44 and 56.
            cairo_move_to(Cr, 30, top + 4);
            cairo_curve_to(Cr, 36, top + 14, 64, top + 14, 70, top + 4);
            Stroke(1.6);
            for (const double x : {44.0, 56.0}) {
                cairo_move_to(Cr, x, top + 10);
                cairo_line_to(Cr, x + (x < 50 ? -1 : 1), top + 18);
            }
            C.Stroke(palette::White, 1.5);
            break;
        case Outfit::TShirt:
        case Outfit::Dress:
            // new_sub_path keeps the arc from being joined by a straight line to an earlier
            // current point. The arc from 0.1 to pi - 0.1 is the lower part of a radius-9 circle,
            // a round neckline.
            cairo_new_sub_path(Cr);
            cairo_arc(Cr, 50, top - 1, 9, 0.1, M_PI - 0.1);
            C.Stroke(F.Accent, 2.5);
            if (F.Clothing == Outfit::TShirt) {
                C.SetFont(Typeface::CondensedBold, 8);
                // The T-shirt carries a K in the accent colour, centred near the bottom edge.
                C.Text("K", 50, 97, F.Accent, TextAlign::Centre);
            }
            break;
        case Outfit::TankTop:
            // Bare shoulders come first, two skin strips on either side filled in one call; then
            // the vest between x 42 and 58 goes over them.
            C.Polygon({36, top + 2, 42, top, 44, 101, 34, 101});
            C.Polygon({64, top + 2, 58, top, 56, 101, 66, 101});
            C.Fill(F.Skin.Darker(0.1));
            C.Polygon({42, top, 58, top, 56, 101, 44, 101});
            C.FillAndOutline(F.Clothes, Ink, 1.5);
            break;
        case Outfit::Sweater:
            C.Polygon({42, top, 50, top + 10, 58, top});
            C.FillAndOutline(palette::White, Ink, 1.3);
            C.Polygon(
                {46, top + 1, 50, top + 4, 54, top + 1, 54, top + 7, 50, top + 4, 46, top + 7});
            C.FillAndOutline(F.Accent, Ink, 1);
            // Diamonds at x 20, 27, ... 76: nine of them, 7 wide, side by side along y 93.
            for (double x = 20; x < 82; x += 7) {
                C.Polygon({x, 93, x + 3.5, 89, x + 7, 93, x + 3.5, 97});
                C.Fill(F.Accent.WithAlpha(0.6));
            }
            break;
        case Outfit::Camouflage:
            // The blots are painted before the V-neck, so the neck opening lies over them.
            for (const Spot& spot : CamouflageSpots) {
                C.Ellipse(spot.X, spot.Y, spot.R * 1.4, spot.R);
                C.Fill(F.Accent.WithAlpha(0.8));
            }
            C.Polygon({44, top, 50, top + 7, 56, top});
            C.FillAndOutline(F.Clothes.Darker(0.35), Ink, 1.2);
            break;
        case Outfit::HiVis:
            // The three reflective bands form one path and are filled in one call.
            C.Rectangle(20, 92, 60, 4);
            C.Rectangle(34, top + 2, 4, 20);
            C.Rectangle(62, top + 2, 4, 20);
            C.Fill(palette::Cream.Lighter(0.4));
            break;
        case Outfit::Spacesuit:
            cairo_new_sub_path(Cr);
            // The suit's collar ring is the lower half of a radius-14 circle round the neck.
            cairo_arc(Cr, 50, top + 2, 14, 0, M_PI);
            C.Stroke(F.Accent, 3);
            C.Ellipse(50, 93, 4, 4);
            C.FillAndOutline(F.Accent.Lighter(0.3), Ink, 1.2);
            break;
        }
    }

    // --- head ----------------------------------------------------------------------------------
    void HeadPath() {
        // Builds the head outline as the current path without painting it, so HeadFill can use it
        // both to fill and, for stubble, to clip. Square heads get a corner radius of 0.75 Rx.
        if (F.Head == HeadShape::Square) {
            C.RoundedRectangle(50 - Rx, HeadY - Ry, 2 * Rx, 2 * Ry, Rx * 0.75);
            return;
        }
        if (F.Head == HeadShape::Bulb) {
            // wide cranium, narrow chin
            cairo_move_to(Cr, 50, Chin());
            // Bulb: the sides bulge to 1.15 Rx just below the centre and the crown rises to near
            // Top() - 6, wider than the listed half width.
            cairo_curve_to(Cr, 50 - Rx * 0.5, Chin(), 50 - Rx * 1.15, HeadY + 2, 50 - Rx * 1.1,
                           HeadY - 6);
            cairo_curve_to(Cr, 50 - Rx * 1.05, Top() - 6, 50 + Rx * 1.05, Top() - 6, 50 + Rx * 1.1,
                           HeadY - 6);
            cairo_curve_to(Cr, 50 + Rx * 1.15, HeadY + 2, 50 + Rx * 0.5, Chin(), 50, Chin());
            cairo_close_path(Cr);
            return;
        }
        if (F.Head == HeadShape::Heavy) {
            // jowls: wider towards the chin
            cairo_move_to(Cr, 50, Top());
            // Heavy: widest, at Rx, 0.55 Ry below the centre, with the chin curve pulled down
            // towards Chin() + 2.
            cairo_curve_to(Cr, 50 + Rx * 0.9, Top(), 50 + Rx * 1.05, HeadY + 4, 50 + Rx,
                           HeadY + Ry * 0.55);
            cairo_curve_to(Cr, 50 + Rx * 0.9, Chin() + 2, 50 - Rx * 0.9, Chin() + 2, 50 - Rx,
                           HeadY + Ry * 0.55);
            cairo_curve_to(Cr, 50 - Rx * 1.05, HeadY + 4, 50 - Rx * 0.9, Top(), 50, Top());
            cairo_close_path(Cr);
            return;
        }
        // an egg: rounder above, tapering to the chin
        cairo_move_to(Cr, 50, Top());
        // Every other shape is this egg: control points 1.33 Rx out at the top make it broad
        // above, and it narrows to meet at (50, Chin()).
        cairo_curve_to(Cr, 50 + Rx * 1.33, Top(), 50 + Rx * 1.1, Chin() - Ry * 0.15, 50, Chin());
        cairo_curve_to(Cr, 50 - Rx * 1.1, Chin() - Ry * 0.15, 50 - Rx * 1.33, Top(), 50, Top());
        cairo_close_path(Cr);
    }

    void HeadFill() {
        HeadPath();
        // The skin gradient is centred up and left of the head centre, lighter there and darker
        // towards the rim, reaching out to 1.7 Rx.
        C.FillRadial(50 - Rx * 0.3, HeadY - Ry * 0.35, 2, Rx * 1.7,
                     {{0, F.Skin.Lighter(0.18)}, {0.7, F.Skin}, {1, F.Skin.Darker(0.22)}}, true);
        Stroke(2.4);
        // Heavy heads get a double-chin arc 13 above the chin.
        if (F.Head == HeadShape::Heavy) {
            cairo_new_sub_path(Cr);
            cairo_arc(Cr, 50, Chin() - 13, 10, M_PI * 0.3, M_PI * 0.7);
            C.Stroke(F.Skin.Darker(0.35), 1.6);
        }
        // Stubble and goatee shade the jaw with a hair-coloured ellipse clipped to the head
        // outline, stronger for stubble (0.28) than under a goatee (0.12); BeardPart draws the
        // goatee itself later.
        if (F.Beard == FacialHair::Stubble || F.Beard == FacialHair::Goatee) {
            cairo_save(Cr);
            HeadPath();
            cairo_clip(Cr);
            C.Ellipse(50, Chin() - 3, Rx * 0.85, Ry * 0.42);
            C.Fill(F.HairColour.WithAlpha(F.Beard == FacialHair::Stubble ? 0.28 : 0.12));
            cairo_restore(Cr);
        }
    }

    void Ears() {
        if (F.Hat == Headwear::Antennae)
            return; // aliens hear with their antennae
        for (const double side : {-1.0, 1.0}) {
            // Heavy heads push the ears 1 unit further out; each ear is centred 5 below the eye
            // line, with a darker inner ellipse nudged outwards.
            const double x = 50 + side * (Rx + (F.Head == HeadShape::Heavy ? 1 : 0));
            C.Ellipse(x, EyeY + 5, 4.5, 6.5);
            C.FillAndOutline(F.Skin.Darker(0.06), Ink, 2);
            C.Ellipse(x + side * 0.5, EyeY + 5, 1.8, 3.5);
            C.Fill(F.Skin.Darker(0.25));
        }
    }

    void Cheeks() {
        for (const double side : {-1.0, 1.0}) {
            // Blush under each eye at 0.55 Rx from the centre, twice as strong on children.
            C.Ellipse(50 + side * Rx * 0.55, EyeY + 10, 5, 3);
            C.Fill(Colour::Rgb(232, 96, 96).WithAlpha(F.Child ? 0.4 : 0.2));
        }
        if (F.Freckles)
            for (const double side : {-1.0, 1.0})
                for (int i = 0; i < 4; ++i) {
                    // Four freckles per side: i % 2 moves one 3 units outwards and i / 2 moves it
                    // down 2.5 per row, plus 0.4 per index, so they form a loose two-by-two patch.
                    C.Ellipse(50 + side * (Rx * 0.42 + (i % 2) * 3),
                              EyeY + 7 + (i / 2) * 2.5 + i * 0.4, 0.7, 0.7);
                    C.Fill(Colour::Rgb(150, 84, 40).WithAlpha(0.8));
                }
    }

    // --- eyes ----------------------------------------------------------------------------------
    void Eye(double x, double y, double rx, double ry, double lookX) {
        // One eye: the white, then the iris at 0.72 of the smaller radius, shifted right by lookX
        // and down by 0.12 ry, a pupil half as wide, and a glint up and to the left. A positive
        // lookX turns both eyes to the picture's right.
        C.Ellipse(x, y, rx, ry);
        C.FillAndOutline(palette::White, Ink, 1.6);
        const double ir = std::min(rx, ry) * 0.72;
        C.Ellipse(x + lookX, y + ry * 0.12, ir, ir);
        // The gradient is centred at y itself, a little above the iris centre.
        C.FillRadial(x + lookX, y, 0, ir, {{0, F.Iris.Lighter(0.3)}, {1, F.Iris.Darker(0.3)}});
        C.Ellipse(x + lookX, y + ry * 0.12, ir * 0.5, ir * 0.5);
        C.Fill(Ink);
        C.Ellipse(x + lookX - ir * 0.35, y - ir * 0.3, ir * 0.3, ir * 0.3);
        C.Fill(palette::White);
    }

    void Brow(double x, double y, double tilt, double weight) {
        // A brow 10 units wide arching 2 above y; when tilt > 0 its left end sits lower than its
        // right. EyesAndBrows passes the same tilt to both brows.
        cairo_move_to(Cr, x - 5, y + tilt);
        cairo_curve_to(Cr, x - 2, y - 2, x + 2, y - 2, x + 5, y - tilt);
        C.Stroke(F.HairColour.Darker(0.2), weight);
    }

    void EyesAndBrows() {
        // Distance of each eye from the centre line: 9 for children, 8.5 for adults.
        const double gap = F.Child ? 9 : 8.5;
        switch (F.Eyes) {
        case EyeStyle::Normal:
        case EyeStyle::Big:
        case EyeStyle::Sleepy: {
            // Big eyes have radius 5.2 and the others 3.8; each eye is 0.9 times as wide as it is
            // tall.
            const double r = F.Eyes == EyeStyle::Big ? 5.2 : 3.8;
            for (const double side : {-1.0, 1.0})
                Eye(50 + side * gap, EyeY, r * 0.9, r, 0.4);
            if (F.Eyes == EyeStyle::Sleepy)
                for (const double side : {-1.0, 1.0}) {
                    cairo_save(Cr);
                    // Sleepy lids: a skin rectangle covers each eye from 5 above the eye line down
                    // to 0.4 above it, and a line marks the lid edge.
                    C.Rectangle(50 + side * gap - 5, EyeY - 5, 10, 4.6);
                    C.Fill(F.Skin.Darker(0.08));
                    cairo_restore(Cr);
                    cairo_move_to(Cr, 50 + side * gap - 4, EyeY - 0.4);
                    cairo_line_to(Cr, 50 + side * gap + 4, EyeY - 0.4);
                    Stroke(1.6);
                }
            // Every lipstick or big-eyed face gets lashes, one stroke per eye from its outer edge
            // slanting outwards and up.
            if (F.Mouth == MouthStyle::Lipstick || F.Eyes == EyeStyle::Big)
                for (const double side : {-1.0, 1.0}) { // lashes
                    const double x = 50 + side * (gap + r * 0.8);
                    cairo_move_to(Cr, x, EyeY - r * 0.5);
                    cairo_line_to(Cr, x + side * 2.2, EyeY - r * 0.9);
                    Stroke(1.3);
                }
            break;
        }
        case EyeStyle::Laughing:
            for (const double side : {-1.0, 1.0}) {
                cairo_new_sub_path(Cr);
                // Laughing eyes are closed: in cairo's y-down space, the arc from 1.1 pi to 1.9 pi
                // is the upper part of the circle, an upturned curve.
                cairo_arc(Cr, 50 + side * gap, EyeY + 1.5, 3.6, M_PI * 1.1, M_PI * 1.9);
                Stroke(2.2);
            }
            break;
        case EyeStyle::AlienAlmond:
            for (const double side : {-1.0, 1.0}) {
                cairo_save(Cr);
                // Each almond is drawn in a frame moved 10 units out and 1 down and tilted by 0.45
                // rad, mirrored between sides, so the ends nearest the nose sit higher.
                cairo_translate(Cr, 50 + side * 10, EyeY + 1);
                cairo_rotate(Cr, side * 0.45);
                C.Ellipse(0, 0, 8, 4.8);
                C.FillRadial(-2, -2, 0, 8,
                             {{0, Colour::Rgb(60, 60, 90)}, {1, Colour::Rgb(6, 6, 14)}}, true);
                Stroke(1.6);
                C.Ellipse(-3, -1.8, 1.8, 1.1);
                C.Fill(palette::White.WithAlpha(0.9));
                cairo_restore(Cr);
            }
            break;
        case EyeStyle::Cyclops:
            Eye(50, EyeY - 1, 9, 8, 0.8);
            break;
        case EyeStyle::ThreeEyes:
            Eye(41, EyeY + 1, 4.2, 4.6, 0.4);
            Eye(59, EyeY + 1, 4.2, 4.6, 0.4);
            Eye(50, EyeY - 9, 3.6, 4.0, 0.4);
            break;
        }
        // Aliens get no brows; every other face goes on to draw them.
        if (Alien())
            return;
        const double weight =
            F.Beard == FacialHair::Beard || F.Head == HeadShape::Square ? 2.8 : 2.1;
        // Smirk faces tilt the brows by 1.5 and lift the right brow another 1.5, big eyes tilt by
        // -0.5 and the rest by 0.5. Brows are heavier (2.8) on bearded or square heads.
        const double tilt = F.Mouth == MouthStyle::Smirk ? 1.5
                            : F.Eyes == EyeStyle::Big    ? -0.5
                                                         : 0.5;
        Brow(50 - gap, EyeY - 7, tilt, weight);
        Brow(50 + gap, EyeY - 7 - (F.Mouth == MouthStyle::Smirk ? 1.5 : 0), tilt, weight);
    }

    void Nose() {
        // Instead of a nose, aliens get two nostril dots 9 below the eye line.
        if (Alien()) {
            for (const double side : {-1.0, 1.0}) {
                C.Ellipse(50 + side * 1.6, EyeY + 9, 0.7, 1.0);
                C.Fill(Ink);
            }
            return;
        }
        // The nose hangs from 6 size units above y and hooks left, then right; Heavy noses are 1.4
        // times the size and children's 0.7.
        const double y = EyeY + (F.Child ? 7 : 9);
        const double size = F.Head == HeadShape::Heavy ? 1.4 : F.Child ? 0.7 : 1.0;
        cairo_move_to(Cr, 50 - 1, y - 6 * size);
        cairo_curve_to(Cr, 50 - 1, y - 1, 50 - 4 * size, y, 50 - 3 * size, y + 1.5);
        cairo_curve_to(Cr, 50 - 1, y + 3 * size, 50 + 2, y + 2.5 * size, 50 + 3 * size, y + 1);
        Stroke(1.6);
    }

    // --- mouth and beard ------------------------------------------------------------------------
    void MouthPart() {
        // The mouth line sits 12 above the chin for adults and 10 for children; an adult Oval has
        // it at y 61.
        const double y = Chin() - (F.Child ? 10 : 12);
        switch (F.Mouth) {
        case MouthStyle::Smile:
            cairo_new_sub_path(Cr);
            // Smile: the lower part of a radius-7 circle centred 5 above y, so its lowest point is
            // at y + 2.
            cairo_arc(Cr, 50, y - 5, 7, M_PI * 0.2, M_PI * 0.8);
            Stroke(2.2);
            break;
        case MouthStyle::Grin:
        case MouthStyle::Laugh: {
            // Grin and laugh share one shape, deeper for a laugh (7 against 5). The same path is
            // built a second time as a clip, so the teeth band along its top and the tongue at its
            // bottom stay inside the mouth.
            const double open = F.Mouth == MouthStyle::Laugh ? 7 : 5;
            cairo_move_to(Cr, 42, y - 2);
            cairo_curve_to(Cr, 44, y + open, 56, y + open, 58, y - 2);
            cairo_close_path(Cr);
            C.FillAndOutline(Colour::Rgb(120, 30, 36), Ink, 2);
            cairo_save(Cr);
            cairo_move_to(Cr, 42, y - 2);
            cairo_curve_to(Cr, 44, y + open, 56, y + open, 58, y - 2);
            cairo_close_path(Cr);
            cairo_clip(Cr);
            C.Rectangle(40, y - 3, 20, 3.2);
            C.Fill(palette::White);
            C.Ellipse(50, y + open, 5, 3);
            C.Fill(Colour::Rgb(232, 110, 110));
            cairo_restore(Cr);
            break;
        }
        case MouthStyle::Smirk:
            cairo_move_to(Cr, 44, y);
            cairo_curve_to(Cr, 48, y + 1.5, 53, y + 1, 57, y - 2.5);
            Stroke(2.2);
            break;
        case MouthStyle::Neutral:
            cairo_move_to(Cr, 45, y);
            cairo_line_to(Cr, 55, y);
            Stroke(2.2);
            break;
        case MouthStyle::Lipstick:
            // Lipstick lips: a dipped upper lip meeting at the centre, a fuller lower lip, then a
            // dark line between them.
            cairo_move_to(Cr, 43, y - 1);
            cairo_curve_to(Cr, 46, y - 4, 48, y - 2, 50, y - 2.5);
            cairo_curve_to(Cr, 52, y - 2, 54, y - 4, 57, y - 1);
            cairo_curve_to(Cr, 54, y + 4, 46, y + 4, 43, y - 1);
            cairo_close_path(Cr);
            C.FillAndOutline(F.Accent, Ink, 1.5);
            cairo_move_to(Cr, 44, y - 0.8);
            cairo_curve_to(Cr, 48, y + 0.5, 52, y + 0.5, 56, y - 0.8);
            Stroke(1);
            break;
        case MouthStyle::Ooh:
            C.Ellipse(50, y, 3, 3.6);
            C.FillAndOutline(Colour::Rgb(60, 20, 40), Ink, 1.8);
            break;
        }
    }

    void BeardPart() {
        // The moustache sits around Chin() - 12, the adult mouth line, so it rests over the mouth.
        const double y = Chin() - 12;
        const Colour hair = F.HairColour;
        switch (F.Beard) {
        case FacialHair::Moustache:
        case FacialHair::Beard:
            // A full beard is a band from the cheeks at HeadY + 2 round the jaw to near Chin() +
            // 10, hollowed above by an inner curve; the moustache is then drawn over it, so
            // bearded faces get both.
            if (F.Beard == FacialHair::Beard) {
                cairo_move_to(Cr, 50 - Rx * 0.95, HeadY + 2);
                cairo_curve_to(Cr, 50 - Rx, Chin() + 10, 50 + Rx, Chin() + 10, 50 + Rx * 0.95,
                               HeadY + 2);
                cairo_curve_to(Cr, 50 + Rx * 0.6, y + 8, 50 - Rx * 0.6, y + 8, 50 - Rx * 0.95,
                               HeadY + 2);
                cairo_close_path(Cr);
                C.FillLinear(0, HeadY, 0, Chin() + 10,
                             {{0, hair.Lighter(0.1)}, {1, hair.Darker(0.2)}}, true);
                Stroke(2);
            }
            cairo_move_to(Cr, 50, y - 4);
            cairo_curve_to(Cr, 44, y - 6, 38, y - 3, 38, y + 1);
            cairo_curve_to(Cr, 42, y - 1, 46, y - 1, 50, y - 1.5);
            cairo_curve_to(Cr, 54, y - 1, 58, y - 1, 62, y + 1);
            cairo_curve_to(Cr, 62, y - 3, 56, y - 6, 50, y - 4);
            cairo_close_path(Cr);
            C.FillAndOutline(hair, Ink, 1.6);
            break;
        case FacialHair::Goatee:
            // Goatee: a tuft from 6 above the chin that hangs below it; its jaw shading was done
            // in HeadFill.
            cairo_move_to(Cr, 45, Chin() - 6);
            cairo_curve_to(Cr, 46, Chin() + 4, 54, Chin() + 4, 55, Chin() - 6);
            cairo_close_path(Cr);
            C.FillAndOutline(hair, Ink, 1.5);
            break;
        // Stubble needs nothing here, since HeadFill already shaded the jaw.
        case FacialHair::None:
        case FacialHair::Stubble:
            break;
        }
    }

    void GlassesPart() {
        // Lens spacing is fixed at the adult eye gap of 8.5.
        const double gap = 8.5;
        switch (F.Glasses) {
        case Eyewear::None:
            return;
        case Eyewear::Sunglasses:
            for (const double side : {-1.0, 1.0}) {
                // Sunglasses: dark rounded lenses 14 by 9, each with a white glint stroke.
                C.RoundedRectangle(50 + side * gap - 7, EyeY - 4.5, 14, 9, 3.5);
                C.FillLinear(0, EyeY - 5, 0, EyeY + 5,
                             {{0, Colour::Rgb(60, 70, 90)}, {1, Colour::Rgb(8, 8, 12)}}, true);
                Stroke(1.8);
                cairo_move_to(Cr, 50 + side * gap - 4, EyeY - 2);
                cairo_line_to(Cr, 50 + side * gap - 1, EyeY - 3);
                C.Stroke(palette::White.WithAlpha(0.7), 1.2);
            }
            break;
        case Eyewear::Round:
            for (const double side : {-1.0, 1.0}) {
                C.Ellipse(50 + side * gap, EyeY, 6, 6);
                // FillPreserve keeps the lens path, so the frame can be stroked on it right after
                // the tint.
                C.FillPreserve(palette::White.WithAlpha(0.18));
                C.Stroke(F.Accent.Darker(0.3), 1.8);
            }
            break;
        case Eyewear::Square:
            for (const double side : {-1.0, 1.0}) {
                C.RoundedRectangle(50 + side * gap - 6.5, EyeY - 5, 13, 10, 2);
                C.FillPreserve(palette::White.WithAlpha(0.18));
                Stroke(2.2);
            }
            break;
        case Eyewear::CatEye:
            for (const double side : {-1.0, 1.0}) {
                const double x = 50 + side * gap;
                C.Polygon({x - side * 6, EyeY + 4, x - side * 6, EyeY - 3, x + side * 8, EyeY - 7,
                           x + side * 6, EyeY + 4});
                C.FillPreserve(palette::White.WithAlpha(0.15));
                C.Stroke(F.Accent, 2.2);
            }
            break;
        }
        // Bridge and arms are shared by every style that did not return: the bridge spans 5 units
        // between the lenses, and each arm runs from just past its lens to the head's edge at Rx.
        cairo_move_to(Cr, 50 - 2.5, EyeY - 1);
        cairo_line_to(Cr, 50 + 2.5, EyeY - 1);
        Stroke(1.6);
        for (const double side : {-1.0, 1.0}) {
            cairo_move_to(Cr, 50 + side * (gap + 6), EyeY - 1);
            cairo_line_to(Cr, 50 + side * Rx, EyeY - 2);
        }
        Stroke(1.4);
    }

    // --- hair ------------------------------------------------------------------------------------
    void FillHair() {
        // The hair gradient spans Top() - 10 to Chin() whatever the shape, so all hair parts of
        // one face shade alike before the outline stroke.
        C.FillLinear(0, Top() - 10, 0, Chin(),
                     {{0, F.HairColour.Lighter(0.22)}, {1, F.HairColour.Darker(0.25)}}, true);
        Stroke(2.2);
    }

    void HairBehind() {
        const Colour& hair = F.HairColour;
        switch (F.Hair) {
        // Long hair: a mantle from 4 above the head down to 20 below the chin, wider than the
        // head; the shoulders painted later cover its lower part.
        case HairStyle::Long:
            cairo_move_to(Cr, 50, Top() - 4);
            cairo_curve_to(Cr, 50 + Rx * 1.6, Top() - 4, 50 + Rx * 1.3, Chin() + 8, 50 + Rx * 1.5,
                           Chin() + 20);
            cairo_line_to(Cr, 50 - Rx * 1.5, Chin() + 20);
            cairo_curve_to(Cr, 50 - Rx * 1.3, Chin() + 8, 50 - Rx * 1.6, Top() - 4, 50, Top() - 4);
            cairo_close_path(Cr);
            FillHair();
            break;
        case HairStyle::Afro:
            // Afro: a large ellipse raised 8 above the head centre, then 14 lighter puffs spaced
            // evenly on a ring inside it.
            C.Ellipse(50, HeadY - 8, Rx * 1.55, Ry * 1.15);
            FillHair();
            for (int i = 0; i < 14; ++i) {
                const double a = i / 14.0 * 2 * M_PI;
                C.Ellipse(50 + std::cos(a) * Rx * 1.3, HeadY - 8 + std::sin(a) * Ry * 0.95, 3, 3);
                C.Fill(hair.Lighter(0.15).WithAlpha(0.6));
            }
            break;
        case HairStyle::Dreadlocks:
            for (int i = 0; i < 9; ++i) {
                // Nine locks 0.3 Rx apart from -1.2 Rx to +1.2 Rx; edge is 0 at the middle lock
                // and 1 at the ends, so the locks run Ry + 22 long in the middle and Ry + 18 at
                // each end. Alternate locks are lighter.
                const double x = 50 - Rx * 1.2 + i * Rx * 0.3;
                const double edge = std::abs(i - 4) / 4.0;
                C.RoundedRectangle(x - 2.6, HeadY - 10, 5.2, Ry + 22 - edge * 4, 2.6);
                C.FillAndOutline(hair.Lighter(i % 2 ? 0.1 : 0.0), Ink, 1.5);
            }
            break;
        case HairStyle::Ponytail:
            // The ponytail hangs on the right side only.
            C.Ellipse(50 + Rx * 1.05, HeadY + 4, 7, 16);
            FillHair();
            break;
        case HairStyle::Bun:
            // A bun on top, with a curl line and a yellow pencil through it.
            C.Ellipse(50, Top() - 6, 11, 9);
            FillHair();
            cairo_new_sub_path(Cr);
            cairo_arc(Cr, 50, Top() - 6, 6, M_PI * 1.1, M_PI * 1.7);
            C.Stroke(hair.Darker(0.4), 1.2);
            // a pencil stuck through the bun
            cairo_move_to(Cr, 36, Top() - 14);
            cairo_line_to(Cr, 62, Top() + 1);
            C.Stroke(Colour::Rgb(250, 204, 40), 2.6);
            break;
        case HairStyle::Pigtails:
            for (const double side : {-1.0, 1.0}) {
                // One pigtail on each side, 7 beyond the head's edge.
                C.Ellipse(50 + side * (Rx + 7), HeadY + 4, 7, 12);
                FillHair();
            }
            break;
        case HairStyle::Bob:
            // Bob: a dome from 2 above the chin on both sides, reaching 10 above the head top,
            // behind the face.
            cairo_move_to(Cr, 50 - Rx * 1.2, Chin() - 2);
            cairo_curve_to(Cr, 50 - Rx * 1.5, Top() - 10, 50 + Rx * 1.5, Top() - 10, 50 + Rx * 1.2,
                           Chin() - 2);
            cairo_close_path(Cr);
            FillHair();
            break;
        default:
            break;
        }
    }

    // The fringe line, right to left, that bounds a cap of hair from below.
    void FringeLine(double side) {
        // Appends to the current path from (right, side) round to (left, side), so the caller must
        // already have a current point. left and right lie 3 beyond the head. Fringe, Bob and
        // Pigtails hang lower (0.55 Ry below the top) than other styles (0.36 Ry).
        const double top = Top(), left = 50 - Rx - 3, right = 50 + Rx + 3;
        const bool fringe = F.Hair == HairStyle::Fringe || F.Hair == HairStyle::Bob ||
                            F.Hair == HairStyle::Pigtails;
        const double low = fringe ? top + Ry * 0.55 : top + Ry * 0.36;
        cairo_line_to(Cr, right, side);
        if (F.Hair == HairStyle::Long) {
            // centre parting with curtains falling on both sides of the face
            cairo_curve_to(Cr, right - 3, top + 14, 55, top + 6, 50, top + 5);
            cairo_curve_to(Cr, 45, top + 6, left + 3, top + 14, left, side);
        } else if (F.Hair == HairStyle::SidePart || F.Hair == HairStyle::Slick) {
            cairo_curve_to(Cr, right - 2, low - 2, 58, low - 3, 42, low - 7);
            cairo_curve_to(Cr, 38, low - 1, left + 3, low, left, side);
        } else {
            // a soft scalloped fringe
            const int waves = fringe ? 6 : 5;
            // The scallops run right to left. For an adult Oval with Short hair (left 27, right
            // 73, low about 30.4, side 46) there are 5 waves 9.2 apart: odd i dip to low + 3, even
            // i rise to low - 1, and the end points drop 4 further but never below side, so the
            // line starts at (73, 37.4).
            for (int i = waves; i >= 0; --i) {
                const double x = left + (right - left) * i / waves;
                const double y = low + ((i % 2) ? 3 : -1);
                if (i == waves || i == 0)
                    cairo_line_to(Cr, x, std::min(side, y + 4));
                else
                    cairo_curve_to(Cr, x + 2, y + 2, x, y + 2, x, y);
            }
            cairo_line_to(Cr, left, side);
        }
    }

    // Hair that sits on the head like a cap: the head's outline grown a little, cut off below
    // by the fringe line.
    void CappedHair() {
        // side is as low as the hair reaches at the sides of the face: HeadY + 14 for Long,
        // otherwise just above the head centre.
        const double side = F.Hair == HairStyle::Long ? HeadY + 14 : HeadY - 1;
        // The clip is the whole strip above the fringe line: along the top of the picture, down to
        // side, back along the fringe and out to the left edge.
        cairo_save(Cr);
        cairo_move_to(Cr, 0, 0);
        cairo_line_to(Cr, 100, 0);
        cairo_line_to(Cr, 100, side);
        FringeLine(side);
        cairo_line_to(Cr, 0, side);
        cairo_close_path(Cr);
        cairo_clip(Cr);
        // The hair is the head's ellipse grown by 3 and 3.5 and centred 1 above HeadY; only its
        // part above the fringe survives the clip.
        C.Ellipse(50, HeadY - 1, Rx + 3, Ry + 3.5);
        FillHair();
        cairo_restore(Cr);
        // the fringe's own edge, inside the hair's outline
        cairo_save(Cr);
        C.Ellipse(50, HeadY - 1, Rx + 3, Ry + 3.5);
        cairo_clip(Cr);
        // FringeLine needs a current point, which this move to its start provides.
        cairo_move_to(Cr, 100, side);
        FringeLine(side);
        Stroke(2.2);
        cairo_restore(Cr);
        if (F.Hair == HairStyle::Slick) {
            // Slick hair gets a white sheen stroke across the crown.
            cairo_move_to(Cr, 44, Top() + 1);
            cairo_curve_to(Cr, 50, Top() - 1, 58, Top() + 1, 62, Top() + 5);
            C.Stroke(palette::White.WithAlpha(0.5), 1.5);
        }
    }

    void HairFront() {
        const Colour& hair = F.HairColour;
        const double top = Top(), left = 50 - Rx, right = 50 + Rx;
        switch (F.Hair) {
        case HairStyle::None:
            // a shine on the bald head
            C.Ellipse(50 - Rx * 0.3, top + 5, 5, 2.5);
            C.Fill(palette::White.WithAlpha(0.35));
            break;
        case HairStyle::Tonsure:
            // a bald crown with tufts over the ears
            for (const double side : {-1.0, 1.0}) {
                // Tonsure tufts hug each side of the head from 14 above the centre to 2 below it;
                // the bald crown gets the same shine as a bald head.
                const double x = 50 + side * Rx;
                cairo_move_to(Cr, x - side * 1, HeadY - 14);
                cairo_curve_to(Cr, x + side * 5, HeadY - 16, x + side * 7, HeadY - 6, x + side * 4,
                               HeadY + 2);
                cairo_curve_to(Cr, x + side * 1, HeadY, x - side * 3, HeadY - 4, x - side * 1,
                               HeadY - 14);
                cairo_close_path(Cr);
                FillHair();
            }
            C.Ellipse(50 - Rx * 0.3, top + 5, 5, 2.5);
            C.Fill(palette::White.WithAlpha(0.35));
            break;
        case HairStyle::Crew:
            // Crew cut: a thin cap starting 6 above the centre, its outer edge above Top() and its
            // inner edge dipping back down inside it.
            cairo_move_to(Cr, left + 1, HeadY - 6);
            cairo_curve_to(Cr, left - 1, top - 3, right + 1, top - 3, right - 1, HeadY - 6);
            cairo_curve_to(Cr, right - 4, top + 6, left + 4, top + 6, left + 1, HeadY - 6);
            cairo_close_path(Cr);
            FillHair();
            break;
        case HairStyle::Short:
        case HairStyle::SidePart:
        case HairStyle::Slick:
        case HairStyle::Fringe:
        case HairStyle::Ponytail:
        case HairStyle::Bun:
        case HairStyle::Pigtails:
        case HairStyle::Bob:
        case HairStyle::Long:
            // All these styles share the capped shape; FringeLine tells them apart.
            CappedHair();
            break;
        case HairStyle::Spiky:
            cairo_move_to(Cr, left - 1, HeadY - 2);
            // Nine spikes; the peaks are highest in the middle (i = 4, top - 8) and drop 1.5 per
            // step to top - 2 at the ends, with notches at top + 6 between them.
            for (int i = 0; i <= 8; ++i) {
                const double x = left + (right - left) * i / 8.0;
                const double peak = top - 8 + std::abs(i - 4) * 1.5;
                cairo_line_to(Cr, x - 2, top + 6);
                cairo_line_to(Cr, x + 1, peak);
            }
            cairo_line_to(Cr, right + 1, HeadY - 2);
            cairo_curve_to(Cr, right - 4, top + 10, left + 4, top + 10, left - 1, HeadY - 2);
            cairo_close_path(Cr);
            FillHair();
            break;
        case HairStyle::Curly:
            for (int i = 0; i < 11; ++i) {
                // Eleven curls spread over angles pi to 2 pi, which in y-down space is the top
                // half of an ellipse round the head, with radii cycling 5.5, 6.5, 7.5; four more
                // curls line the forehead.
                const double a = M_PI + i / 10.0 * M_PI;
                const double r = 5.5 + (i % 3);
                C.Ellipse(50 + std::cos(a) * (Rx + 2), HeadY - 6 + std::sin(a) * (Ry + 1), r, r);
                C.FillRadial(50 + std::cos(a) * (Rx + 2) - 1, HeadY - 7 + std::sin(a) * (Ry + 1), 0,
                             r, {{0, hair.Lighter(0.3)}, {1, hair.Darker(0.15)}}, true);
                Stroke(1.6);
            }
            for (int i = 0; i < 4; ++i) {
                C.Ellipse(40 + i * 7, top + 3 + (i % 2) * 2, 5, 4.5);
                C.FillRadial(39 + i * 7, top + 2, 0, 5, {{0, hair.Lighter(0.3)}, {1, hair}}, true);
                Stroke(1.4);
            }
            break;
        case HairStyle::Afro:
            // The afro's front is strokes only: the hairline outline and an inner curve in
            // half-transparent ink over the afro painted behind.
            cairo_move_to(Cr, left, HeadY - 4);
            cairo_curve_to(Cr, left, top + 8, right, top + 8, right, HeadY - 4);
            cairo_line_to(Cr, right + 6, HeadY - 4);
            cairo_line_to(Cr, left - 6, HeadY - 4);
            cairo_close_path(Cr);
            cairo_move_to(Cr, left, HeadY - 4);
            cairo_curve_to(Cr, left + 4, top + 8, right - 4, top + 8, right, HeadY - 4);
            C.Stroke(Ink.WithAlpha(0.6), 1.6);
            break;
        case HairStyle::Dreadlocks:
            break; // the beanie covers the roots
        }
    }

    void HatPart() {
        const double top = Top(), left = 50 - Rx, right = 50 + Rx;
        switch (F.Hat) {
        case Headwear::None:
            break;
        case Headwear::CapBackwards:
        case Headwear::CapStar: {
            // Cap dome from 6 above the head centre, peaking near Top() - 10, shaded in the accent
            // colour.
            cairo_move_to(Cr, left - 2, HeadY - 6);
            cairo_curve_to(Cr, left - 2, top - 10, right + 2, top - 10, right + 2, HeadY - 6);
            cairo_close_path(Cr);
            C.FillLinear(0, top - 8, 0, HeadY,
                         {{0, F.Accent.Lighter(0.25)}, {1, F.Accent.Darker(0.2)}}, true);
            Stroke(2.2);
            // A backwards cap shows its peak as a stub on the right; a front cap gets a curved
            // brim across the brow and a star on the crown.
            if (F.Hat == Headwear::CapBackwards) {
                C.RoundedRectangle(right - 4, HeadY - 9, 14, 5, 2.5);
                C.FillAndOutline(F.Accent.Darker(0.2), Ink, 1.8);
            } else {
                cairo_move_to(Cr, left - 2, HeadY - 6);
                cairo_curve_to(Cr, left + 6, HeadY - 1, right - 6, HeadY - 1, right + 6, HeadY - 6);
                cairo_curve_to(Cr, right - 6, HeadY - 9, left + 6, HeadY - 9, left - 2, HeadY - 6);
                C.FillAndOutline(F.Accent.Darker(0.3), Ink, 1.8);
                Star(50, top + 6, 5);
            }
            break;
        }
        case Headwear::Beret:
            // The beret is shifted 4 units left of centre, and its button at x 30 sits further
            // left still.
            C.Ellipse(46, top + 4, Rx + 6, 9);
            C.FillLinear(0, top - 5, 0, top + 13,
                         {{0, F.Accent.Lighter(0.2)}, {1, F.Accent.Darker(0.2)}}, true);
            Stroke(2.2);
            C.Ellipse(30, top + 9, 3, 3);
            C.FillAndOutline(palette::MenuOrange, Ink, 1.2);
            break;
        case Headwear::Beanie: {
            cairo_move_to(Cr, left - 3, HeadY - 4);
            cairo_curve_to(Cr, left - 4, top - 18, right + 4, top - 18, right + 3, HeadY - 4);
            cairo_close_path(Cr);
            // The dome is the clip, so the straight stripes take its outline: three 9-unit bands
            // upwards from HeadY - 4 in the listed colours, and above HeadY - 31 a darker shade of
            // the last.
            cairo_save(Cr);
            cairo_clip_preserve(Cr);
            const Colour stripes[] = {Colour::Rgb(200, 40, 40), Colour::Rgb(250, 206, 40),
                                      Colour::Rgb(40, 150, 60)};
            for (int i = 0; i < 3; ++i) {
                C.Rectangle(0, HeadY - 4 - (i + 1) * 9, 100, 9);
                C.Fill(stripes[i]);
            }
            C.Rectangle(0, 0, 100, HeadY - 31);
            C.Fill(stripes[2].Darker(0.2));
            cairo_restore(Cr);
            Stroke(2.2);
            break;
        }
        case Headwear::HardHat:
            cairo_move_to(Cr, left - 1, HeadY - 8);
            cairo_curve_to(Cr, left - 1, top - 12, right + 1, top - 12, right + 1, HeadY - 8);
            cairo_close_path(Cr);
            C.FillLinear(0, top - 10, 0, HeadY - 8,
                         {{0, Colour::Rgb(255, 226, 90)}, {1, Colour::Rgb(226, 170, 0)}}, true);
            Stroke(2.2);
            // The brim is wider than the head by 6 on each side, and a ridge runs down the middle
            // of the shell.
            C.RoundedRectangle(left - 6, HeadY - 10, 2 * Rx + 12, 4.5, 2);
            C.FillAndOutline(Colour::Rgb(240, 190, 20), Ink, 2);
            cairo_move_to(Cr, 50, top - 7);
            cairo_line_to(Cr, 50, HeadY - 10);
            C.Stroke(Colour::Rgb(200, 150, 0), 2.5);
            break;
        case Headwear::Bow:
            for (const double side : {-1.0, 1.0}) {
                // With pigtails there is a bow at each pigtail; otherwise there is one bow on the
                // right of the crown, and the break below ends the loop after the first side.
                const double x =
                    F.Hair == HairStyle::Pigtails ? 50 + side * (Rx + 5) : 50 + Rx * 0.7;
                const double y = F.Hair == HairStyle::Pigtails ? HeadY - 6 : Top() + 4;
                C.Polygon({x, y, x - 6, y - 4, x - 6, y + 4});
                C.FillAndOutline(F.Accent, Ink, 1.4);
                C.Polygon({x, y, x + 6, y - 4, x + 6, y + 4});
                C.FillAndOutline(F.Accent, Ink, 1.4);
                C.Ellipse(x, y, 1.8, 1.8);
                C.FillAndOutline(F.Accent.Lighter(0.3), Ink, 1);
                if (F.Hair != HairStyle::Pigtails)
                    break;
            }
            break;
        case Headwear::Antennae:
            for (const double side : {-1.0, 1.0}) {
                // Antennae rise 8 units either side of centre and curve out to knobs 20 out and 16
                // above the head top.
                cairo_move_to(Cr, 50 + side * 8, Top() - 2);
                cairo_curve_to(Cr, 50 + side * 10, Top() - 10, 50 + side * 18, Top() - 12,
                               50 + side * 20, Top() - 16);
                Stroke(2);
                C.Ellipse(50 + side * 20, Top() - 16, 3.2, 3.2);
                C.FillRadial(50 + side * 19, Top() - 17, 0, 3.5,
                             {{0, palette::White}, {1, F.Accent}}, true);
                Stroke(1.4);
            }
            break;
        }
    }

    // Five-pointed star: ten points alternating between r and 0.45 r, starting straight up at
    // -pi/2 and stepping by pi/5.
    void Star(double cx, double cy, double r) {
        std::vector<double> points;
        for (int i = 0; i < 10; ++i) {
            const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.45 : r;
            points.push_back(cx + std::cos(a) * rr);
            points.push_back(cy + std::sin(a) * rr);
        }
        C.Polygon(points);
        C.FillAndOutline(palette::Cream, Ink, 1.1);
    }

    void Jewellery() {
        // Earrings hang 13 below the eye line, under the ears centred at EyeY + 5.
        if (F.Earrings)
            for (const double side : {-1.0, 1.0}) {
                C.Ellipse(50 + side * (Rx + 0.5), EyeY + 13, 2.2, 2.2);
                C.FillAndOutline(Colour::Rgb(255, 206, 60), Ink, 1.1);
            }
        // The earpiece wire runs from the right ear down into the collar at y = 88.
        if (F.Earpiece) {
            cairo_move_to(Cr, 50 + Rx + 1, EyeY + 7);
            cairo_curve_to(Cr, 50 + Rx + 4, EyeY + 14, 50 + Rx + 2, EyeY + 22, 50 + Rx + 6, 88);
            C.Stroke(Colour::Rgb(200, 200, 210), 1.3);
        }
    }

    void Frame() {
        C.RoundedRectangle(1, 1, 98, 98, 12);
        C.Stroke(Ink, 2.2);
        C.RoundedRectangle(3, 3, 94, 94, 10);
        C.Stroke(palette::White.WithAlpha(0.35), 1);
    }

    // The canvas, the traits and the canvas's cairo context, held by reference and pointer.
    Canvas& C;
    const FaceTraits& F;
    cairo_t* Cr;
    // Head centre, half width, half height and eye line, set once by the constructor.
    double HeadY, Rx, Ry, EyeY;
};

} // namespace

// The painter is a temporary that lives only for this call.
void PaintPortrait(Canvas& canvas, const FaceTraits& face) {
    PortraitPainter(canvas, face).Paint();
}

} // namespace datagen
