// TModel: a loaded 3DS model as the rest of the game sees it: the display list the loader
// compiled and the extents of the scaled model. Filled by TEngine::LoadModel, stored by name in
// Resources, copied into meshes and the city grids. The list lives until the process ends.
#pragma once

namespace kestrany {

struct TModel {
    unsigned DisplayList = 0; // GL display list name
    float SizeX = 0;          // extent of the scaled model along x
    float SizeY = 0;          // ... along y
    float SizeZ = 0;          // ... along z
    float SizeW = 0;          // travels with the extents; carries no meaning
};

} // namespace kestrany
