// The pieces of Kestrany that the title, story, loader and launcher pictures are built from:
// sky, hills, the spa houses, the Velmirka factory with its chimney, the church, blocks of
// flats, trees, the river. Each piece paints itself onto a canvas at a given place and size
// (y grows downwards, `baseY` is where the piece stands), in the one illustrated look: flat
// colour with soft shading, a dark outline and a little texture.
#pragma once

#include "common/Canvas.h"
#include "common/Colour.h"
#include "common/Random.h"

namespace datagen::scenery {

enum class Daylight { Day, Dusk, Night };

// Sky gradient over the rectangle, with soft clouds by day or stars by night.
void Sky(Canvas& canvas, double x, double y, double w, double h, Daylight light, Random& rng);
// A range of rolling hills whose crest wanders about `crestY`, filled down to `bottomY`.
void Hills(Canvas& canvas, double x, double w, double crestY, double bottomY, double amplitude,
           const Colour& colour, Random& rng);
// A rounded deciduous tree or a pointed conifer.
void Tree(Canvas& canvas, double x, double baseY, double size, const Colour& leaves,
          bool conifer = false);
// An old spa house: coloured facade, cornices, rows of framed windows, pitched roof.
void SpaHouse(Canvas& canvas, double x, double baseY, double w, double h, const Colour& wall,
              const Colour& roof, Random& rng, Daylight light = Daylight::Day);
// A plain block of flats with a flat roof and regular windows.
void BlockOfFlats(Canvas& canvas, double x, double baseY, double w, double h, Random& rng,
                  Daylight light = Daylight::Day);
// The spa colonnade: a long open hall of slender columns and arches under a copper roof with
// a cupola in the middle.
void Colonnade(Canvas& canvas, double x, double baseY, double w, double h);
// The church with its onion-domed tower.
void Church(Canvas& canvas, double x, double baseY, double scale);
// The Velmirka liqueur factory: brick halls with saw-tooth roofs, the sign, the tall chimney
// with its plume. `scale` 1 is about 420 px wide and 300 px high.
void Factory(Canvas& canvas, double x, double baseY, double scale, Random& rng,
             Daylight light = Daylight::Day);
// The river: a band of water with ripples and reflections.
void River(Canvas& canvas, double x, double y, double w, double h, Daylight light, Random& rng);
// A small 1970s saloon seen from the side, nose to the right, wheels standing on baseY.
void Car(Canvas& canvas, double x, double baseY, double length, const Colour& paint,
         bool lightsOn = false);
// A darkening band at the bottom of a story page, where the story text is drawn.
void TextShade(Canvas& canvas, double top, double bottom, double width);

} // namespace datagen::scenery
