// TSymbolMesh: the turning symbol over a petrol station or a service ("cube_benzinka",
// "cube_service"), so a driver spots the stations from afar.
//
// Ownership: the game driver creates and owns the symbols; the engine's mesh list only points
// at them.
#pragma once

#include "engine/Mesh.h"

namespace kestrany {

class TSymbolMesh : public TMesh {
public:
    TSymbolMesh(const TModel& model, float x, float y, float z);

    void Animate() override; // one degree further round every frame
};

} // namespace kestrany
