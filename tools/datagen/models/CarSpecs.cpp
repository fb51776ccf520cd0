// Starting values measured with the prototype of the car physics (one 0.02 s step per frame).
// Keep ForwardThrottle * 20 pi * WheelRadius a little above MaxSpeed so the speed limit, not the
// axle motor, decides the top speed. Traffic cars reuse the player chassis and steer harder.
#include "models/CarSpecs.h"

#include <stdexcept>

namespace datagen {

namespace {

// clang-format off
const std::vector<CarSpec> Rows = {
//   directory            mass  front  rear  half   wheel   front  rear  drive steer  fwd    rev    max   steer  erp   cfm*  gears approach maxang reach step
//                              axle   axle  track  radius  brake  brake       input  thr    thr    speed limit       mass
    {"cars/mustang",      230, 0.34f, 0.32f, 0.19f, 0.11f, 114,  83,   2,   1.5f, 0.563f, 0.219f, 3.6f, 0.50f, 0.40f, 0.03f, 4, 1.25f, 10, 1.25f, 1.0f},
    {"cars/vwgolf",       393, 0.33f, 0.30f, 0.18f, 0.12f, 129,  93,   1,   1.6f, 0.372f, 0.145f, 2.6f, 0.48f, 0.40f, 0.03f, 4, 1.25f, 10, 1.25f, 1.0f},
    {"cars/bmw",          263, 0.30f, 0.36f, 0.18f, 0.11f, 104,  76,   2,   2.0f, 0.516f, 0.201f, 3.3f, 0.50f, 0.40f, 0.03f, 5, 1.25f, 10, 1.25f, 1.0f},
    {"cars/liaz",         480, 0.36f, 0.30f, 0.25f, 0.18f,  83,  60,   2,   0.9f, 0.191f, 0.074f, 2.0f, 0.45f, 0.40f, 0.03f, 5, 1.25f, 10, 1.25f, 1.0f},
    {"cars/chevy",        398, 0.35f, 0.32f, 0.20f, 0.15f, 174, 126,   4,   1.5f, 0.367f, 0.143f, 3.2f, 0.50f, 0.40f, 0.05f, 4, 1.25f, 10, 1.25f, 1.0f},
    {"cars/avia",         505, 0.36f, 0.28f, 0.22f, 0.18f,  83,  60,   2,   1.0f, 0.162f, 0.068f, 1.7f, 0.45f, 0.40f, 0.03f, 4, 1.25f, 10, 1.25f, 1.0f},
    {"cars/transit",      541, 0.36f, 0.32f, 0.20f, 0.15f, 204, 147,   2,   1.5f, 0.321f, 0.125f, 2.8f, 0.50f, 0.40f, 0.03f, 4, 1.25f, 10, 1.25f, 1.0f},
    {"cars/skoda120",     652, 0.33f, 0.32f, 0.17f, 0.13f, 163, 118,   2,   0.9f, 0.291f, 0.113f, 2.2f, 0.45f, 0.40f, 0.03f, 4, 1.25f, 10, 1.25f, 1.0f},

    {"aicars/vwgolf",     393, 0.33f, 0.30f, 0.18f, 0.12f, 129,  93,   1,   1.1f, 0.372f, 0.145f, 2.2f, 1.10f, 0.40f, 0.03f, 0, 1.25f, 10, 1.25f, 1.0f},
    {"aicars/bmw",        263, 0.30f, 0.36f, 0.18f, 0.11f,  87,  63,   2,   1.1f, 0.516f, 0.201f, 2.4f, 1.10f, 0.40f, 0.03f, 0, 1.25f, 10, 1.25f, 1.0f},
    {"aicars/fabia",      380, 0.33f, 0.30f, 0.17f, 0.12f, 125,  90,   1,   1.1f, 0.320f, 0.125f, 2.1f, 1.10f, 0.40f, 0.03f, 0, 1.25f, 10, 1.25f, 1.0f},
    {"aicars/transit",    541, 0.36f, 0.32f, 0.20f, 0.15f, 177, 128,   2,   1.1f, 0.321f, 0.125f, 2.2f, 1.10f, 0.40f, 0.03f, 0, 1.25f, 10, 1.25f, 1.0f},
    {"aicars/avia",       505, 0.36f, 0.28f, 0.22f, 0.18f,  83,  60,   2,   1.1f, 0.200f, 0.068f, 1.8f, 1.10f, 0.40f, 0.03f, 0, 1.25f, 10, 1.25f, 1.0f},
    {"aicars/skoda120",   652, 0.33f, 0.32f, 0.17f, 0.13f, 163, 118,   2,   1.1f, 0.310f, 0.113f, 2.0f, 1.10f, 0.40f, 0.03f, 0, 1.25f, 10, 1.25f, 1.0f},
    {"aicars/boss",       263, 0.30f, 0.36f, 0.18f, 0.11f,  87,  63,   2,   1.1f, 0.516f, 0.201f, 2.6f, 1.10f, 0.40f, 0.03f, 0, 1.25f, 10, 1.25f, 1.0f},
    {"aicars/director",   230, 0.34f, 0.32f, 0.19f, 0.11f,  95,  69,   2,   1.1f, 0.563f, 0.219f, 3.0f, 1.10f, 0.40f, 0.03f, 0, 1.25f, 10, 1.25f, 1.0f},
};
// clang-format on

} // namespace

const std::vector<CarSpec>& CarSpecs() {
    return Rows;
}

const CarSpec& FindCarSpec(const std::string& directory) {
    for (const CarSpec& row : Rows)
        if (row.Directory == directory)
            return row;
    throw std::out_of_range("no car row for " + directory);
}

} // namespace datagen
