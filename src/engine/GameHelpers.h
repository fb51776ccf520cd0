// Small helpers on angles, rectangles, counters, lines and cell-map words that the traffic,
// pedestrian, target, menu and car code share. All pure; nothing here allocates.
#pragma once

#include <cstdint>

namespace kestrany {

float RadToHeading(float radians); // degrees, lifted into [0, ...) (no upper wrap)
float AngleDiff(float a, float b); // a - b in degrees, folded once each way into ±180
bool InRect(float px, float py, float x0, float y0, float x1, float y1); // bounds inclusive
float Lerp(float a, float b, float t);                                   // a + (b - a) * t
void CycleNext(int& value, int low, int high); // +1, wrapping past high to low
void CyclePrev(int& value, int low, int high); // -1, wrapping below low to high

// Where two ground lines meet; each line is given by two of its points.
struct TLineIntersection {
    float X = 0, Y = 0;
    bool None = true; // parallel (or both vertical): X and Y carry no meaning
};
TLineIntersection LineIntersection(float ax1, float ay1, float ax2, float ay2, float bx1, float by1,
                                   float bx2, float by2);

// The surface class of a cell-map word: the lowest of the eight class bits that is set, with its
// speed factor (scales the car's speed limit) and its second factor. No class bit: bit 0,
// factors 1 and 1.
struct TSurfaceFactors {
    std::uint32_t Bit = 0;
    float Speed = 1.0f;
    float Second = 1.0f;
};
TSurfaceFactors SurfaceFactors(std::uint32_t cellWord);

} // namespace kestrany
