/*
 * Makes the marker props: a downward arrow and three station cubes, each with its own texture.
 * Textures are painted on a Canvas and meshes are built with MeshBuilder; both are written under
 * meshes/, and the model's material names the BMP. When a contact sheet is present, each texture
 * and a 200-pixel preview render are added to it. The cubes share one shape and one tile painter
 * and differ only in the rim colour and icon function taken from the table in WritePropModels.
 */
#include "models/PropModels.h"

#include <cmath>
#include <functional>

#include "common/BmpWriter.h"
#include "common/Canvas.h"
#include "common/MeshBuilder.h"
#include "models/ModelPreview.h"

namespace datagen {

namespace {

constexpr int IconSize = 128;
const Colour PetrolPink = Colour::Rgb(255, 0, 100);  // the petrol stations' ground disc
const Colour ServiceCyan = Colour::Rgb(0, 220, 255); // the services' ground disc

// The arrow's texture: an amber gradient with a light rim, the same on every face.
std::vector<uint8_t> PaintArrow() {
    Canvas c(64, 64);
    c.Rectangle(0, 0, 64, 64);
    c.FillLinear(0, 0, 0, 64,
                 {{0, palette::MenuOrange.Lighter(0.35)}, {1, palette::HudOrange.Darker(0.15)}});
    c.Rectangle(3, 3, 58, 58);
    c.Stroke(palette::Cream, 4);
    return c.Rgba();
}

// A white rounded tile with a coloured rim and an icon drawn by `icon` in a 128 square.
std::vector<uint8_t> PaintIcon(const Colour& rim, const std::function<void(Canvas&)>& icon) {
    Canvas c(IconSize, IconSize);
    c.Clear(rim);
    // The white tile is inset 10 pixels on each side, which leaves the rim colour showing as a
    // border.
    c.RoundedRectangle(10, 10, 108, 108, 18);
    c.FillAndOutline(palette::White, rim.Darker(0.3), 3);
    icon(c);
    return c.Rgba();
}

void PetrolPump(Canvas& c) {
    const Colour ink = palette::Ink;
    c.RoundedRectangle(34, 30, 40, 72, 6);
    c.Fill(PetrolPink);
    c.Rectangle(40, 38, 28, 20);
    c.Fill(palette::White);
    c.Rectangle(28, 98, 52, 8);
    c.Fill(ink);
    // hose and nozzle
    cairo_t* cr = c.Context();
    // The curve goes straight onto the canvas's cairo path, which the next Stroke draws as the
    // hose.
    cairo_move_to(cr, 74, 46);
    cairo_curve_to(cr, 96, 46, 96, 86, 88, 92);
    c.Stroke(ink, 5);
    c.Rectangle(84, 38, 10, 18);
    c.Fill(ink);
}

void Spanner(Canvas& c) {
    cairo_t* cr = c.Context();
    // The spanner is drawn about the tile centre, turned by -45 degrees; save and restore keep
    // that transform from reaching any later drawing.
    cairo_save(cr);
    cairo_translate(cr, 64, 64);
    cairo_rotate(cr, -M_PI / 4);
    c.RoundedRectangle(-9, -34, 18, 68, 8);
    c.Fill(ServiceCyan.Darker(0.35));
    // Each end gets a disc at ±40 with a white slot cut into its outer side, from -64 to -44 at
    // one end and from 44 to 64 at the other.
    for (double end : {-40.0, 40.0}) {
        c.Ellipse(0, end, 20, 20);
        c.Fill(ServiceCyan.Darker(0.35));
        c.Rectangle(-8, end + (end < 0 ? -24 : 4), 16, 20);
        c.Fill(palette::White);
    }
    cairo_restore(cr);
}

void StationSign(Canvas& c) {
    // a canopy over a pump and a spanner: the sign of a full-service station
    c.Polygon({20, 48, 64, 22, 108, 48});
    c.Fill(palette::HudOrange);
    c.Rectangle(26, 48, 76, 8);
    c.Fill(palette::HudOrange.Darker(0.3));
    c.Rectangle(30, 56, 6, 48);
    c.Rectangle(92, 56, 6, 48);
    c.Fill(palette::Ink);
    c.RoundedRectangle(48, 64, 22, 38, 4);
    c.Fill(PetrolPink);
    c.Rectangle(52, 70, 14, 10);
    c.Fill(palette::White);
    c.Ellipse(82, 90, 7, 7);
    c.Fill(ServiceCyan.Darker(0.3));
}

// How a prop looks from the game's usual camera height, for the contact sheet.
void SheetPreview(GeneratorContext& context, const std::string& label, const Model3ds& model,
                  const std::string& texture, int size, const std::vector<uint8_t>& rgba) {
    // Without a sheet, nothing is rendered.
    if (!context.Sheet)
        return;
    ModelPreview preview;
    preview.AddTexture(texture, {size, size, rgba});
    preview.Add({&model, 0, {}});
    constexpr int Picture = 200;
    context.Sheet->push_back(
        {label, Picture, Picture, preview.Render({30, 30}, Picture, Picture, {200, 206, 196})});
}

void WriteTexture(GeneratorContext& context, const std::string& file, int size,
                  const std::vector<uint8_t>& rgba) {
    // Written as a 24-bit BMP, which drops alpha.
    WriteBmp(context.File("meshes/" + file), size, size, rgba, BmpLayout::Rgb24);
    if (context.Sheet)
        context.Sheet->push_back({file, size, size, rgba});
}

} // namespace

Model3ds BuildArrowModel(const std::string& textureFile) {
    const float shaft = 0.12f, head = 0.34f, headHeight = 0.5f;
    MeshBuilder mesh("arrow", "arrow");
    // The shaft runs from the top of the head up to ArrowHeight.
    mesh.Box({-shaft, -shaft, headHeight}, {shaft, shaft, ArrowHeight});
    // the head: a square base facing up and four sides meeting at the tip on z = 0
    const Vec3 tip{0, 0, 0};
    // The base square is 0.68 wide, nearly three times the 0.24 shaft, and sits at z = 0.5 with
    // the tip below it.
    const Vec3 c[4] = {{-head, -head, headHeight},
                       {head, -head, headHeight},
                       {head, head, headHeight},
                       {-head, head, headHeight}};
    mesh.Quad(c[0], c[1], c[2], c[3], {0, 0, 1, 1}); // the rim round the shaft, facing up
    // Each side maps its base corners to the top of the texture and the tip to the middle of the
    // bottom edge, so the gradient darkens towards the tip.
    for (int i = 0; i < 4; ++i)
        mesh.Triangle(c[i], tip, c[(i + 1) % 4], {0, 1}, {0.5f, 0}, {1, 1});
    Model3ds model;
    model.Materials.push_back({"arrow", {255, 162, 0}, textureFile});
    model.Objects.push_back(mesh.Take());
    return model;
}

Model3ds BuildStationCube(const std::string& textureFile) {
    // The cube is centred on the origin, with edges StationCubeSide long.
    const float h = StationCubeSide / 2;
    MeshBuilder mesh("cube", "icon");
    mesh.Box({-h, -h, -h}, {h, h, h}, {0, 0, 1, 1});
    Model3ds model;
    model.Materials.push_back({"icon", {255, 255, 255}, textureFile});
    model.Objects.push_back(mesh.Take());
    return model;
}

void WritePropModels(GeneratorContext& context) {
    // The arrow texture is 64 pixels square; the cube icons use IconSize.
    const auto arrowTexture = PaintArrow();
    const Model3ds arrow = BuildArrowModel("arrow.bmp");
    WriteTexture(context, "arrow.bmp", 64, arrowTexture);
    WriteModel3ds(context.File("meshes/arrow.3ds"), arrow);
    SheetPreview(context, "arrow.3ds", arrow, "arrow.bmp", 64, arrowTexture);
    const struct {
        const char* Name;
        Colour Rim;
        void (*Icon)(Canvas&);
    } cubes[] = {
        {"cube_benzinka", PetrolPink, PetrolPump},
        {"cube_service", ServiceCyan, Spanner},
        {"cube_station", palette::HudOrange, StationSign},
    };
    // Each row yields <name>.bmp and <name>.3ds, and the texture name is stored in the cube's
    // material.
    for (const auto& cube : cubes) {
        const std::string texture = std::string(cube.Name) + ".bmp";
        const auto icon = PaintIcon(cube.Rim, cube.Icon);
        const Model3ds model = BuildStationCube(texture);
        WriteTexture(context, texture, IconSize, icon);
        WriteModel3ds(context.File("meshes/" + std::string(cube.Name) + ".3ds"), model);
        SheetPreview(context, std::string(cube.Name) + ".3ds", model, texture, IconSize, icon);
    }
}

} // namespace datagen
