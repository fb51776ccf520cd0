// The engine's passes over the world's scene: the ground and the vehicles (declared in
// Engine.h). The scene draws itself; the engine sets the colour and hands it the camera.
#include "engine/Engine.h"

#include <GL/gl.h>

namespace kestrany {

void TEngine::DrawGround() {
    glColor3f(1, 1, 1);
    if (Scene) {
        Scene->DrawGround();
    }
}

void TEngine::DrawVehicles() {
    if (Scene) {
        Scene->DrawVehicles(*Camera);
    }
}

} // namespace kestrany
