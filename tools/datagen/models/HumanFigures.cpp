/*
 * Builds the pedestrian figures: each style row in the table below becomes one texture and three
 * walking-frame models. PaintFigureTexture paints a 4 x 4 grid of cells into a square RGBA
 * picture. BuildFigureModel lays out boxes whose faces point into those cells through CellUv, so
 * the Cell enum is the contract between the two. All sizes are given for a 0.45-unit figure and
 * scaled by its height. WriteHumanFigures writes the BMP and .3ds files under meshes/ and, when a
 * contact sheet is present, adds the texture and a rendered preview of each frame.
 */
#include "models/HumanFigures.h"

#include <array>
#include <cmath>

#include "common/BmpWriter.h"
#include "common/Canvas.h"
#include "common/MeshBuilder.h"
#include "models/ModelPreview.h"

namespace datagen {

namespace {

// clang-format off
const std::vector<FigureStyle> Styles = {
    // height shoulder hip  chest  skin                    hair                    top                     trim                    bottom                  shoes                   hair              dress  short sleeves
    {0.45f, 0.058f, 0.042f, 0.030f, Colour::Rgb(232, 190, 160), Colour::Rgb(92, 60, 36),  Colour::Rgb(52, 86, 150),  Colour::Rgb(230, 200, 60), Colour::Rgb(60, 62, 70),   Colour::Rgb(30, 28, 28),  HairStyle::Short, false, false},
    {0.44f, 0.048f, 0.040f, 0.026f, Colour::Rgb(240, 200, 175), Colour::Rgb(222, 182, 92), Colour::Rgb(190, 40, 50),  Colour::Rgb(246, 232, 196), Colour::Rgb(214, 170, 150), Colour::Rgb(110, 30, 36), HairStyle::Long,  true,  true},
    {0.43f, 0.064f, 0.052f, 0.036f, Colour::Rgb(225, 180, 150), Colour::Rgb(186, 186, 186), Colour::Rgb(72, 112, 70), Colour::Rgb(170, 62, 42),  Colour::Rgb(170, 150, 110), Colour::Rgb(96, 62, 36),  HairStyle::Bald,  false, false},
    {0.42f, 0.052f, 0.040f, 0.026f, Colour::Rgb(205, 150, 110), Colour::Rgb(30, 26, 24),  Colour::Rgb(236, 200, 60),  Colour::Rgb(229, 138, 0),  Colour::Rgb(60, 90, 140),  Colour::Rgb(236, 236, 236), HairStyle::Cap,  false, true},
};
// clang-format on

// The texture is a 4 x 4 grid of cells.
enum Cell {
    // Values are read row-major: value % 4 is the column and value / 4 the row, so FaceFront is
    // the top-left cell and Unused the bottom-right; PaintFigureTexture uses the same arithmetic
    // in pixels.
    FaceFront,
    HeadSide,
    HeadBack,
    HeadTop,
    TorsoFront,
    TorsoBack,
    TorsoSide,
    Sleeve,
    LegFront,
    LegSide,
    Shoe,
    Skin,
    SkirtFront,
    SkirtSide,
    CapCloth,
    Unused,
};

UvRect CellUv(Cell c) {
    const float s = 1.0f / 4, inset = 1.0f / FigureTextureSize;
    const int col = c % 4, row = c / 4;
    // row 0 is the top of the picture, v = 1
    return {col * s + inset, 1 - (row + 1) * s + inset, (col + 1) * s - inset, 1 - row * s - inset};
}

using Sides = std::array<UvRect, 6>; // -x, +x, -y, +y, -z, +z

Sides AllSides(Cell c) {
    return {CellUv(c), CellUv(c), CellUv(c), CellUv(c), CellUv(c), CellUv(c)};
}

// Eight corners, bit 0 = high x, bit 1 = high y, bit 2 = high z; faces as MeshBuilder::Box.
void Hexahedron(MeshBuilder& mesh, const std::array<Vec3, 8>& c, const Sides& uv) {
    // Each quad takes the four corners of one face in the -x, +x, -y, +y, -z, +z order of Sides,
    // so uv[i] textures face i.
    mesh.Quad(c[2], c[0], c[4], c[6], uv[0]);
    mesh.Quad(c[1], c[3], c[7], c[5], uv[1]);
    mesh.Quad(c[0], c[1], c[5], c[4], uv[2]);
    mesh.Quad(c[3], c[2], c[6], c[7], uv[3]);
    mesh.Quad(c[2], c[3], c[1], c[0], uv[4]);
    mesh.Quad(c[4], c[5], c[7], c[6], uv[5]);
}

// A box hanging from `pivot` (lo/hi relative to it), swung forward (towards -y) by `degrees`
// about the x axis through the pivot.
void SwingBox(MeshBuilder& mesh, Vec3 pivot, Vec3 lo, Vec3 hi, float degrees, const Sides& uv) {
    // The angle is negated so that a positive `degrees` moves a part hanging below the pivot
    // towards -y. For a leg 0.189 long swung 24 degrees, the corner (0, 0, -0.189) lands at y =
    // 0.189 * sin(-24°) = -0.077 and z = -0.189 * cos(24°) = -0.173.
    const float a = -degrees * static_cast<float>(M_PI) / 180, c = std::cos(a), s = std::sin(a);
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        const Vec3 p{i & 1 ? hi.X : lo.X, i & 2 ? hi.Y : lo.Y, i & 4 ? hi.Z : lo.Z};
        corners[i] = {pivot.X + p.X, pivot.Y + p.Y * c - p.Z * s, pivot.Z + p.Y * s + p.Z * c};
    }
    Hexahedron(mesh, corners, uv);
}

void Box(MeshBuilder& mesh, Vec3 lo, Vec3 hi, const Sides& uv) {
    SwingBox(mesh, {}, lo, hi, 0, uv);
}

// A box whose bottom is wider than its top (the skirt), centred on x = y = 0.
void Taper(MeshBuilder& mesh, float z0, float z1, float halfX0, float halfY0, float halfX1,
           float halfY1, const Sides& uv) {
    std::array<Vec3, 8> c;
    for (int i = 0; i < 8; ++i) {
        // Corners with bit 2 set form the top ring and the others the bottom ring; either end may
        // be the wider one, and the torso call makes the shoulders wider than the hips.
        const bool top = i & 4;
        const float hx = top ? halfX1 : halfX0, hy = top ? halfY1 : halfY0;
        c[i] = {i & 1 ? hx : -hx, i & 2 ? hy : -hy, top ? z1 : z0};
    }
    Hexahedron(mesh, c, uv);
}

// The peak swing in degrees, reached at frames 0 and 2.
constexpr float LegSwing = 24, ArmSwing = 20;

} // namespace

const std::vector<FigureStyle>& FigureStyles() {
    return Styles;
}

Model3ds BuildFigureModel(const FigureStyle& f, int frame, const std::string& textureFile) {
    // For example, style 4 (height 0.42) gives k = 0.933, so its hips sit at 0.205 * 0.933 =
    // 0.191.
    const float k = f.Height / 0.45f; // proportions are laid out for a 0.45 figure
    const float shoe = 0.016f * k, hipZ = 0.205f * k, shoulderZ = 0.355f * k, neckTop = 0.372f * k;
    const float headHalf = 0.031f * k, headDepth = 0.034f * k;
    // legX puts each leg's outer side on the hip edge; for style 1 it is 0.042 - 0.017 = 0.025.
    const float legHalf = 0.017f * k, armHalf = 0.011f * k, legX = f.HipHalf - legHalf;
    const float swing = (1 - frame) * 1.0f; // +1, 0, -1
    MeshBuilder mesh("figure", "clothes");

    const Sides legSides = {CellUv(LegSide),  CellUv(LegSide), CellUv(LegFront),
                            CellUv(LegFront), CellUv(Shoe),    CellUv(LegFront)};
    for (float side : {-1.0f, 1.0f}) {
        // the left leg (-x) steps forward while the right arm swings forward
        const float legAngle = LegSwing * swing * -side;
        const Vec3 hip{side * legX, 0, hipZ};
        SwingBox(mesh, hip, {-legHalf, -legHalf, -(hipZ - shoe)}, {legHalf, legHalf, 0}, legAngle,
                 legSides);
        // The shoe spans from the ground (-hipZ below the pivot) up to the shoe top. It reaches
        // 2.1 leg halves forward but only one back, which gives a toe, and it shares the leg's
        // pivot and angle.
        SwingBox(mesh, hip, {-legHalf * 1.1f, -legHalf * 2.1f, -hipZ},
                 {legHalf * 1.1f, legHalf, -(hipZ - shoe)}, legAngle, AllSides(Shoe));
        const float armAngle = ArmSwing * swing * side;
        // The arm's centre sits 0.6 arm halves outside the shoulder edge, so 0.4 arm halves
        // overlap the torso and no gap shows between arm and body.
        const Vec3 shoulder{side * (f.ShoulderHalf + armHalf * 0.6f), 0, shoulderZ - 0.006f * k};
        SwingBox(mesh, shoulder, {-armHalf, -armHalf, -0.135f * k}, {armHalf, armHalf, 0}, armAngle,
                 AllSides(Sleeve));
        SwingBox(mesh, shoulder, {-armHalf * 0.9f, -armHalf, -0.16f * k},
                 {armHalf * 0.9f, armHalf, -0.135f * k}, armAngle, AllSides(Skin));
    }
    // The figure faces -y, so the -y face gets TorsoFront and +y gets TorsoBack; the bottom, seen
    // between the legs, uses the trouser cell LegFront.
    const Sides torso = {CellUv(TorsoSide), CellUv(TorsoSide), CellUv(TorsoFront),
                         CellUv(TorsoBack), CellUv(LegFront),  CellUv(TorsoSide)};
    // Starting 0.01 below the hips makes the torso overlap the tops of the legs.
    Taper(mesh, hipZ - 0.01f * k, shoulderZ, f.HipHalf + 0.004f * k, f.Chest * 0.9f, f.ShoulderHalf,
          f.Chest, torso);
    // The skirt runs from 0.115 up to just above the hips and is wider at the hem than at the
    // waist; the legs are still built and show below it.
    if (f.Dress) {
        const Sides skirt = {CellUv(SkirtSide),  CellUv(SkirtSide), CellUv(SkirtFront),
                             CellUv(SkirtFront), CellUv(SkirtSide), CellUv(SkirtSide)};
        Taper(mesh, 0.115f * k, hipZ + 0.01f * k, f.HipHalf + 0.022f * k, f.Chest + 0.02f * k,
              f.HipHalf + 0.004f * k, f.Chest * 0.95f, skirt);
    }
    Box(mesh, {-0.011f * k, -0.011f * k, shoulderZ}, {0.011f * k, 0.011f * k, neckTop},
        AllSides(Skin));
    const Sides head = {CellUv(HeadSide), CellUv(HeadSide), CellUv(FaceFront),
                        CellUv(HeadBack), CellUv(Skin),     CellUv(HeadTop)};
    // The head stops 0.004 below Height, so a cap crown ending exactly at Height sits just above
    // it.
    Box(mesh, {-headHalf, -headDepth, neckTop}, {headHalf, headDepth, f.Height - 0.004f * k}, head);
    switch (f.Hairdo) {
    case HairStyle::Long:
        // Long hair is a slab behind the head, a little wider than it, running from below the
        // shoulder line almost to the crown. It starts at 0.2 of headDepth so that it overlaps the
        // back of the head.
        Box(mesh, {-headHalf - 0.003f * k, headDepth * 0.2f, shoulderZ - 0.02f * k},
            {headHalf + 0.003f * k, headDepth + 0.005f * k, f.Height - 0.002f * k},
            AllSides(HeadBack));
        break;
    case HairStyle::Cap:
        // The cap is a crown over the top 0.018 of the head plus a flat brim reaching 0.022 in
        // front of the face.
        Box(mesh, {-headHalf - 0.002f * k, -headDepth - 0.002f * k, f.Height - 0.018f * k},
            {headHalf + 0.002f * k, headDepth + 0.002f * k, f.Height}, AllSides(CapCloth));
        Box(mesh, {-headHalf * 0.9f, -headDepth - 0.022f * k, f.Height - 0.018f * k},
            {headHalf * 0.9f, -headDepth, f.Height - 0.012f * k}, AllSides(CapCloth));
        break;
    // These styles add no geometry; their hair exists only in the texture.
    case HairStyle::Short:
    case HairStyle::Bald:
        break;
    }
    Model3ds model;
    // The material is white so that it does not tint the texture, and every box goes into the one
    // mesh object.
    model.Materials.push_back({"clothes", {255, 255, 255}, textureFile});
    model.Objects.push_back(mesh.Take());
    return model;
}

std::vector<uint8_t> PaintFigureTexture(const FigureStyle& f) {
    // S is the cell edge in pixels (128 / 4 = 32). Canvas y runs downwards, so cell row 0 is the
    // top of the picture, matching v = 1 in CellUv.
    constexpr double S = FigureTextureSize / 4.0;
    Canvas c(FigureTextureSize, FigureTextureSize);
    c.Clear(f.Skin);
    // Fills a whole cell and returns its top-left pixel, from which the details in that cell are
    // placed.
    auto cell = [&](Cell id, const Colour& colour) {
        const double x = (id % 4) * S, y = (id / 4) * S;
        c.Rectangle(x, y, S, S);
        c.Fill(colour);
        return std::array<double, 2>{x, y};
    };
    const Colour ink = palette::Ink;
    const bool hair = f.Hairdo != HairStyle::Bald;

    // face: fringe, brows, eyes, nose, mouth, bold outline
    auto [fx, fy] = cell(FaceFront, f.Skin);
    // A fringe covers the top fifth of the face, in the trim colour for a cap. Bald figures get
    // two tufts at the temples instead, filled together by the single Fill.
    if (f.Hairdo != HairStyle::Bald) {
        c.Rectangle(fx, fy, S, S * 0.2);
        c.Fill(f.Hairdo == HairStyle::Cap ? f.Trim : f.Hair);
    } else {
        c.Rectangle(fx, fy + S * 0.15, S * 0.12, S * 0.3);
        c.Rectangle(fx + S * 0.88, fy + S * 0.15, S * 0.12, S * 0.3);
        c.Fill(f.Hair);
    }
    // Each eye, at 30% and 70% of the width, is a white, then a pupil, then a brow above it.
    for (double ex : {0.3, 0.7}) {
        c.Ellipse(fx + S * ex, fy + S * 0.42, S * 0.11, S * 0.08);
        c.Fill(palette::White);
        c.Ellipse(fx + S * ex, fy + S * 0.43, S * 0.05, S * 0.06);
        c.Fill(ink);
        c.Rectangle(fx + S * (ex - 0.12), fy + S * 0.28, S * 0.24, S * 0.05);
        c.Fill(hair ? f.Hair.Darker(0.3) : f.Hair.Darker(0.2));
    }
    c.Polygon(
        {fx + S * 0.5, fy + S * 0.45, fx + S * 0.43, fy + S * 0.64, fx + S * 0.56, fy + S * 0.64});
    c.Fill(f.Skin.Darker(0.18));
    c.Rectangle(fx + S * 0.34, fy + S * 0.75, S * 0.32, S * 0.06);
    c.Fill(Colour::Rgb(150, 40, 40));
    c.Ellipse(fx + S * 0.2, fy + S * 0.66, S * 0.07, S * 0.05);
    c.Ellipse(fx + S * 0.8, fy + S * 0.66, S * 0.07, S * 0.05);
    c.Fill(Colour::Rgb(230, 120, 110, 0.5));

    auto [sx, sy] = cell(HeadSide, f.Skin);
    if (hair) {
        c.Rectangle(sx, sy, S, S * 0.3);
        // Hair covers the top 30% of the head side and its back 45%, reaching the bottom of the
        // cell for long hair and 60% of it otherwise.
        c.Rectangle(sx + S * 0.55, sy, S * 0.45, S * (f.Hairdo == HairStyle::Long ? 1.0 : 0.6));
        c.Fill(f.Hair);
    } else {
        // The band of hair for bald figures sits at 30% to 55% of the height, the same band the
        // HeadBack cell paints, so it continues round the head.
        c.Rectangle(sx + S * 0.4, sy + S * 0.3, S * 0.6, S * 0.25);
        c.Fill(f.Hair);
    }
    c.Ellipse(sx + S * 0.5, sy + S * 0.5, S * 0.08, S * 0.13);
    c.Fill(f.Skin.Darker(0.15));
    cell(HeadBack, hair ? f.Hair : f.Skin);
    if (!hair) {
        c.Rectangle((HeadBack % 4) * S, (HeadBack / 4) * S + S * 0.3, S, S * 0.25);
        c.Fill(f.Hair);
    }
    cell(HeadTop, hair ? f.Hair : f.Skin.Darker(0.05));

    // clothes
    auto [tx, ty] = cell(TorsoFront, f.Top);
    // A V neckline in bare skin with short sleeves, in trim otherwise.
    c.Polygon({tx + S * 0.35, ty, tx + S * 0.65, ty, tx + S * 0.5, ty + S * 0.25});
    c.Fill(f.ShortSleeves ? f.Skin : f.Trim);
    if (f.ShortSleeves) {
        c.Rectangle(tx, ty + S * 0.45, S, S * 0.12);
        c.Fill(f.Trim);
    } else {
        c.Rectangle(tx + S * 0.48, ty + S * 0.25, S * 0.04, S * 0.7);
        c.Fill(f.Top.Darker(0.35));
        c.Rectangle(tx + S * 0.15, ty + S * 0.55, S * 0.22, S * 0.14);
        c.Stroke(f.Top.Darker(0.35), 1);
    }
    // A black belt along the bottom tenth of the front and back; a dress leaves it out.
    if (!f.Dress) {
        c.Rectangle(tx, ty + S * 0.9, S, S * 0.1);
        c.Fill(ink);
    }
    auto [bx, by] = cell(TorsoBack, f.Top);
    if (!f.Dress) {
        c.Rectangle(bx, by + S * 0.9, S, S * 0.1);
        c.Fill(ink);
    }
    cell(TorsoSide, f.Top.Darker(0.1));
    auto [ax, ay] = cell(Sleeve, f.Top);
    if (f.ShortSleeves) {
        c.Rectangle(ax, ay + S * 0.4, S, S * 0.6);
        c.Fill(f.Skin);
    }
    auto [lx, ly] = cell(LegFront, f.Bottom);
    c.Rectangle(lx + S * 0.47, ly, S * 0.06, S);
    c.Fill(f.Bottom.Darker(0.2));
    cell(LegSide, f.Bottom.Darker(0.08));
    auto [hx, hy] = cell(Shoe, f.Shoes);
    c.Rectangle(hx, hy + S * 0.8, S, S * 0.2);
    c.Fill(f.Shoes.Darker(0.4));
    cell(Skin, f.Skin);
    auto [kx, ky] = cell(SkirtFront, f.Top);
    // A 3 x 3 grid of trim dots at 20%, 50% and 80% of the cell.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            c.Ellipse(kx + S * (0.2 + 0.3 * i), ky + S * (0.2 + 0.3 * j), S * 0.06, S * 0.06);
            c.Fill(f.Trim);
        }
    cell(SkirtSide, f.Top.Darker(0.1));
    auto [cx, cy] = cell(CapCloth, f.Trim);
    c.Rectangle(cx, cy + S * 0.8, S, S * 0.2);
    c.Fill(f.Trim.Darker(0.3));
    cell(Unused, f.Skin);
    return c.Rgba();
}

void WriteHumanFigures(GeneratorContext& context) {
    const auto& styles = FigureStyles();
    for (size_t i = 0; i < styles.size(); ++i) {
        // Style i becomes human<i+1>, and frames 0, 1 and 2 add a, b and c, giving human1a to
        // human4c.
        const std::string figure = "human" + std::to_string(i + 1);
        const std::string texture = figure + ".bmp";
        const auto rgba = PaintFigureTexture(styles[i]);
        // The BMP is written without alpha; the RGBA pixels are kept for the sheet and the
        // previews.
        WriteBmp(context.File("meshes/" + texture), FigureTextureSize, FigureTextureSize, rgba,
                 BmpLayout::Rgb24);
        if (context.Sheet)
            context.Sheet->push_back({texture, FigureTextureSize, FigureTextureSize, rgba});
        for (int frame = 0; frame < WalkFrames; ++frame) {
            const Model3ds model = BuildFigureModel(styles[i], frame, texture);
            const std::string name = figure + static_cast<char>('a' + frame) + ".3ds";
            WriteModel3ds(context.File("meshes/" + name), model);
            if (context.Sheet) {
                ModelPreview preview;
                // The texture is registered under the same name the material refers to, so each
                // frame's preview renders textured.
                preview.AddTexture(texture, {FigureTextureSize, FigureTextureSize, rgba});
                preview.Add({&model, 0, {}});
                context.Sheet->push_back(
                    {name, 120, 160, preview.Render({20, 10}, 120, 160, {200, 206, 196})});
            }
        }
    }
}

} // namespace datagen
