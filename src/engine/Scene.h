// TScene: what the engine's passes draw of the world below the object lists: the ground, the
// buildings and the vehicles. The engine knows the world only through this narrow interface;
// the world's city scene implements it.
//
// Ownership: the game owns the scene and lends it to the engine (TEngine::Scene) for as long as
// it lives; the engine never frees it.
#pragma once

namespace kestrany {

class TCamera;

class TScene {
public:
    virtual ~TScene() = default;

    virtual void DrawGround() = 0;                        // ground tiles round the camera
    virtual void DrawBuildings() = 0;                     // buildings and furniture in view
    virtual void DrawVehicles(const TCamera& camera) = 0; // vehicles the camera can see
};

} // namespace kestrany
