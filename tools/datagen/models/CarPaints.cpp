/*
 * Holds the fixed list of paint jobs, each pairing a body row with the folder and bitmap its
 * painted atlas is written to, plus a lookup from configuration directory to the body that
 * configuration uses. Callers walk CarPaintJobs to paint every bitmap and call BodyOfConfig to
 * find which body a configuration's car is built from. Both tables are file-local constants, so
 * references into them stay valid for the whole run.
 */
#include "models/CarPaints.h"

#include <stdexcept>
#include <utility>

namespace datagen {

namespace {

// clang-format off
const std::vector<CarPaintJob> Jobs = {
    {"cars/mustang",  "cars/mustang",     "mustang.bmp",       {Colour::Rgb(222, 118, 16), false}},
    {"cars/vwgolf",   "cars/vwgolf",      "golf.bmp",          {Colour::Rgb(104, 156, 206), false}},
    {"cars/bmw",      "cars/bmw",         "bmw.bmp",           {Colour::Rgb(176, 180, 188), true}},
    {"cars/liaz",     "cars/liaz",        "liaz.bmp",          {Colour::Rgb(170, 62, 42), false}},
    {"cars/chevy",    "cars/chevy",       "chevy.bmp",         {Colour::Rgb(72, 128, 58), false}},
    {"cars/avia",     "cars/avia",        "avia.bmp",          {Colour::Rgb(84, 112, 150), false}},
    {"cars/transit",  "cars/transit",     "transit.bmp",       {Colour::Rgb(236, 234, 226), false}},
    {"cars/skoda120", "cars/skoda120",    "s120.bmp",          {Colour::Rgb(226, 208, 160), false}},

    {"cars/vwgolf",   "aicars/vwgolf",    "golf_black.bmp",    {Colour::Rgb(30, 30, 34), false}},
    {"cars/vwgolf",   "aicars/vwgolf",    "golf_dark.bmp",     {Colour::Rgb(62, 66, 78), true}},
    {"cars/vwgolf",   "aicars/vwgolf",    "golf_red.bmp",      {Colour::Rgb(178, 32, 30), false}},
    {"cars/skoda120", "aicars/skoda120",  "s120_darkblue.bmp", {Colour::Rgb(32, 48, 104), false}},
    {"cars/skoda120", "aicars/skoda120",  "s120_green.bmp",    {Colour::Rgb(74, 124, 62), false}},
    {"cars/skoda120", "aicars/skoda120",  "s120_orange.bmp",   {Colour::Rgb(224, 112, 32), false}},
    {"cars/skoda120", "aicars/skoda120",  "s120_yellow.bmp",   {Colour::Rgb(228, 192, 44), false}},
    {"aicars/fabia",  "aicars/fabia",     "fabia_white.bmp",   {Colour::Rgb(236, 236, 234), false}},
    {"aicars/fabia",  "aicars/fabia",     "fabia_blue.bmp",    {Colour::Rgb(42, 92, 172), true}},
    {"aicars/fabia",  "aicars/fabia",     "fabia_brown.bmp",   {Colour::Rgb(112, 72, 42), true}},
    {"aicars/fabia",  "aicars/fabia",     "fabia_metal.bmp",   {Colour::Rgb(152, 158, 164), true}},
    {"aicars/fabia",  "aicars/fabia",     "fabia_orange.bmp",  {Colour::Rgb(236, 122, 22), false}},
    {"cars/transit",  "aicars/transit",   "transit_grey.bmp",  {Colour::Rgb(132, 134, 138), false}},
    {"cars/transit",  "aicars/transit",   "transit_khaki.bmp", {Colour::Rgb(150, 140, 96), false}},
    {"cars/bmw",      "aicars/bmw",       "bmw_black.bmp",     {Colour::Rgb(22, 22, 26), true}},
    {"cars/bmw",      "aicars/bmw",       "bmw_blue.bmp",      {Colour::Rgb(32, 62, 142), true}},
    {"cars/bmw",      "aicars/bmw",       "bmw_khaki.bmp",     {Colour::Rgb(142, 132, 92), false}},
    {"cars/avia",     "aicars/avia",      "avia_yellow.bmp",   {Colour::Rgb(236, 190, 22), false}},
};

// Lists only configurations whose body lives under another name. The scan stops at the first
// match, so a repeated key would hide later rows. aicars/fabia is absent because its own directory
// already names its body.
const std::vector<std::pair<std::string, std::string>> ConfigBodies = {
    {"aicars/vwgolf", "cars/vwgolf"},     {"aicars/bmw", "cars/bmw"},
    {"aicars/transit", "cars/transit"},   {"aicars/avia", "cars/avia"},
    {"aicars/skoda120", "cars/skoda120"}, {"aicars/boss", "cars/bmw"},
    {"aicars/director", "cars/mustang"},
};
// clang-format on

} // namespace

// Returns the one shared table by reference. Several rows reuse a body, e.g. cars/skoda120 feeds
// s120.bmp and four aicars/skoda120 colours.
const std::vector<CarPaintJob>& CarPaintJobs() {
    return Jobs;
}

// Linear scan of the short table: "aicars/boss" yields "cars/bmw", while "cars/mustang" matches
// nothing and falls through.
const std::string& BodyOfConfig(const std::string& configDirectory) {
    for (const auto& [config, body] : ConfigBodies)
        if (config == configDirectory)
            return body;
    // Here the result refers to the argument itself, so it is valid only while the caller's string
    // lives.
    return configDirectory; // the player cars and the Fabia describe their own body
}

} // namespace datagen
