// Every paint bitmap of the cars and which body and folder it belongs to.
#pragma once

#include <string>
#include <vector>

#include "models/CarPainter.h"

namespace datagen {

struct CarPaintJob {
    std::string Body;      // CarBodies row, e.g. "cars/vwgolf"
    std::string Directory; // where the bitmap goes, e.g. "aicars/vwgolf"
    std::string Bitmap;    // e.g. "golf_black.bmp"
    CarPaint Paint;
};

// The player cars' own paints first (the bitmaps their models name), then the traffic paints.
const std::vector<CarPaintJob>& CarPaintJobs();

// Which body a configuration directory describes ("aicars/boss" drives the BMW body).
const std::string& BodyOfConfig(const std::string& configDirectory);

} // namespace datagen
