/*
 * Builds every car's models, paint bitmaps and configuration records and writes them into the data
 * tree. WriteCarModels makes three passes. Per body, BuildCarAssets places the wheels, builds the
 * body and wheel models and paints the body's own atlas, and the two models are written with an
 * optional preview picture. Per paint job, an atlas is painted and written as a 24-bit bitmap. Per
 * spec row, config.dat is written with lamp points from that row's wheel placement. A body's model
 * names its own bitmap, found by OwnPaintOf, so every body needs a matching paint job.
 */
#include "models/CarModels.h"

#include <algorithm>
#include <stdexcept>

#include "common/BmpWriter.h"
#include "models/CarAtlas.h"
#include "models/CarBodyMesh.h"
#include "models/CarConfig.h"
#include "models/CarPaints.h"
#include "models/CarSpecs.h"

namespace datagen {

namespace {

// A job matches only when both its body and its folder equal the body's spec directory, because
// FolderOf returns SpecDirectory. The first match wins. With no match this throws logic_error,
// which also stops OwnBitmapOf and BuildCarAssets.
const CarPaintJob& OwnPaintOf(const CarBody& body) {
    for (const CarPaintJob& job : CarPaintJobs())
        if (job.Body == body.SpecDirectory && job.Directory == FolderOf(body))
            return job;
    throw std::logic_error("no paint for " + body.SpecDirectory);
}

// Three views of a car side by side: front three-quarter, right flank, top.
PictureRecord PreviewPicture(const CarBody& body, const CarAssets& car) {
    ModelPreview preview;
    preview.AddTexture(car.Texture, {CarAtlas::Size, CarAtlas::Size, car.Atlas});
    AddCarToPreview(preview, car, body);
    constexpr int Cell = 256, Views = 3;
    const PreviewView views[Views] = {{35, 25}, {180, 0}, {0, 89}};
    // The strip is Views * Cell pixels wide and Cell high, with 4 bytes per pixel, so a row of the
    // picture holds the same row of all three renders side by side.
    PictureRecord picture{body.ModelFile, Views * Cell, Cell,
                          std::vector<uint8_t>(Views * Cell * Cell * 4)};
    for (int i = 0; i < Views; ++i) {
        const auto rgba = preview.Render(views[i], Cell, Cell, {200, 206, 196});
        // The picture's row stride is 768 pixels. For example, view i = 1 at row y = 10 starts at
        // byte (10 * 768 + 256) * 4, while the render's own row starts at byte 10 * 256 * 4.
        for (int y = 0; y < Cell; ++y)
            std::copy_n(&rgba[static_cast<size_t>(y) * Cell * 4], Cell * 4,
                        &picture.Rgba[(static_cast<size_t>(y) * Views * Cell + i * Cell) * 4]);
    }
    return picture;
}

} // namespace

const std::string& OwnBitmapOf(const CarBody& body) {
    return OwnPaintOf(body).Bitmap;
}

// The wheels are placed first because the body model, the wheel model and the atlas all take the
// placement. The rng is drawn on only by PaintCarAtlas here.
CarAssets BuildCarAssets(const CarBody& body, Random& rng) {
    CarAssets car;
    car.Wheels = PlaceWheels(body, FindCarSpec(body.SpecDirectory));
    car.Texture = OwnBitmapOf(body);
    car.Body = BuildCarBodyModel(body, car.Wheels, car.Texture);
    car.Wheel = BuildWheelModel(car.Wheels, car.Texture);
    car.Atlas = PaintCarAtlas(body, car.Wheels, OwnPaintOf(body).Paint, rng);
    return car;
}

// Wheels stand at plus or minus HalfTrack from the spec row, not from the placement, and at the
// placement's CentreZ. The +y wheels get the 180 turn and the body goes in at the origin,
// unturned.
void AddCarToPreview(ModelPreview& preview, const CarAssets& car, const CarBody& body) {
    const CarSpec& row = FindCarSpec(body.SpecDirectory);
    preview.Add({&car.Body, 0, {}});
    for (float x : {car.Wheels.FrontX, car.Wheels.RearX})
        for (float side : {1.0f, -1.0f})
            preview.Add({&car.Wheel,
                         side > 0 ? 180.0f : 0.0f,
                         {x, side * row.HalfTrack, car.Wheels.CentreZ}});
}

void WriteCarModels(GeneratorContext& context) {
    for (const CarBody& body : CarBodies()) {
        // A fresh generator seeded from context.Seed for each body keeps the preview atlas from
        // depending on the body order and leaves context.Rng untouched. The written bitmaps below
        // draw on context.Rng, so their grain differs from the preview's.
        Random previewRng(context.Seed);
        const CarAssets car = BuildCarAssets(body, previewRng);
        WriteModel3ds(context.File(FolderOf(body) + "/" + body.ModelFile), car.Body);
        WriteModel3ds(context.File(FolderOf(body) + "/wheel.3ds"), car.Wheel);
        if (context.Sheet)
            context.Sheet->push_back(PreviewPicture(body, car));
    }
    for (const CarPaintJob& job : CarPaintJobs()) {
        const CarBody& body = FindCarBody(job.Body);
        const WheelPlacement wheels = PlaceWheels(body, FindCarSpec(body.SpecDirectory));
        const auto rgba = PaintCarAtlas(body, wheels, job.Paint, context.Rng);
        WriteBmp(context.File(job.Directory + "/" + job.Bitmap), CarAtlas::Size, CarAtlas::Size,
                 rgba, BmpLayout::Rgb24);
        // Only a job painted for its body's own folder goes on the sheet.
        if (context.Sheet && job.Directory == job.Body)
            context.Sheet->push_back({job.Bitmap, CarAtlas::Size, CarAtlas::Size, rgba});
    }
    for (const CarSpec& row : CarSpecs()) {
        // Several spec rows may map to one body through BodyOfConfig. The wheels are then placed
        // with this row, so the lamp points follow this row's spec.
        const CarBody& body = FindCarBody(BodyOfConfig(row.Directory));
        const LampPoints lamps = CarLampPoints(body, PlaceWheels(body, row));
        WriteFileBytes(context.File(row.Directory + "/config.dat"), EncodeCarConfig(row, lamps));
    }
}

} // namespace datagen
