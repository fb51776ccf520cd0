/*
 * Sets a fixed perspective projection and an orbit view placed from the target, distance, pitch
 * and turn rotation. It then derives four side clip planes from their product for the culling
 * tests. Apply must run before the planes are read; WorldToScreen runs Apply itself and projects
 * onto the fixed logical screen.
 */
#include "engine/Camera.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace kestrany {

namespace {

constexpr double FieldOfViewDegrees = 45.0;
constexpr double AspectRatio = 4.0 / 3.0; // fixed: the picture is always laid out for 4:3
constexpr double NearPlane = 0.1;

TPlane Normalised(float a, float b, float c, float d) {
    // Dividing all four terms by the normal's length makes Distance a true distance, which
    // SphereInView compares with a radius.
    const float scale = 1.0f / std::sqrt(a * a + b * b + c * c);
    return {a * scale, b * scale, c * scale, d * scale};
}

// Clip = Projection x ModelView, both column-major.
void Multiply(float (&out)[16], const float (&p)[16], const float (&m)[16]) {
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) {
                // Column-major: p[k * 4 + row] is element (row, k), so out is P times M.
                sum += p[k * 4 + row] * m[column * 4 + k];
            }
            out[column * 4 + row] = sum;
        }
    }
}

} // namespace

void TCamera::SetTarget(float x, float y) {
    TargetX = x;
    TargetY = y;
}

void TCamera::SetTurnAngle(float angle) {
    TurnAngle = angle;
    const float c = std::cos(angle), s = std::sin(angle);
    const TMatrix3x4 rotation{c, -s, 0, 0, s, c, 0, 0, 0, 0, 1, 0};
    // Rotation is only refreshed here, so TurnAngle and Rotation stay in step only when set
    // through this method.
    std::copy(std::begin(rotation), std::end(rotation), std::begin(Rotation));
}

void TCamera::Apply() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(FieldOfViewDegrees, AspectRatio, NearPlane, ViewRange);
    glMatrixMode(GL_MODELVIEW);

    TVector offset;
    // The eye sits along the unit x axis tilted by pitch, turned with the view, at Distance from
    // the target.
    VectorRotateY(offset, MakeVector(1, 0, 0), -Pitch);
    MatrixMulVector(offset, Rotation, offset);
    VectorScale(offset, offset, Distance);
    TVector up;
    // Up is the turned -x axis, which stays off the view line even when the pitch looks straight
    // down.
    MatrixMulVector(up, Rotation, MakeVector(-1, 0, 0));
    const TVector target = MakeVector(TargetX, TargetY, 0);
    TVector eye;
    VectorAdd(eye, target, offset);

    glLoadIdentity();
    gluLookAt(eye.x, eye.y, eye.z, target.x, target.y, target.z, up.x, up.y, up.z);
    LookAt = target;

    float projection[16], modelView[16], c[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    glGetFloatv(GL_MODELVIEW_MATRIX, modelView);
    Multiply(c, projection, modelView);
    // Each plane adds or subtracts a clip row (c[0], c[4], c[8], c[12] for x, c[1]... for y) from
    // the w row. Only the four sides are kept, so near and far are never tested.
    Planes[0] = Normalised(c[3] - c[0], c[7] - c[4], c[11] - c[8], c[15] - c[12]); // right
    Planes[1] = Normalised(c[3] + c[0], c[7] + c[4], c[11] + c[8], c[15] + c[12]); // left
    Planes[2] = Normalised(c[3] + c[1], c[7] + c[5], c[11] + c[9], c[15] + c[13]); // bottom
    Planes[3] = Normalised(c[3] - c[1], c[7] - c[5], c[11] - c[9], c[15] - c[13]); // top
}

void TCamera::WorldToScreen(float& screenX, float& screenY, float x, float y, float z) {
    // Reloads both GL matrices and the planes, replacing any model-view transform the caller had
    // set.
    Apply();
    GLdouble projection[16], modelView[16];
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    // The 640 x 480 screen, not the letterboxed framebuffer: 2D drawing uses these coordinates.
    const GLint viewport[4] = {0, 0, ScreenWidth, ScreenHeight};
    GLdouble wx = 0, wy = 0, wz = 0;
    gluProject(x, y, z, modelView, projection, viewport, &wx, &wy, &wz);
    screenX = float(wx);
    screenY = float(wy);
}

bool TCamera::PointInView(const TVector& p) const {
    for (const TPlane& plane : Planes) {
        // Written as not-greater so a point exactly on a plane, or a NaN distance, is rejected.
        if (!(plane.Distance(p) > 0)) {
            return false;
        }
    }
    return true;
}

bool TCamera::SphereInView(const TVector& centre, float radius) const {
    for (const TPlane& plane : Planes) {
        // Strictly behind: a sphere touching a plane (radius 0 on it) still counts as in view.
        if (plane.Distance(centre) < -radius) {
            return false;
        }
    }
    return true;
}

// With the creation values 5, 5, 4, D is 2 * 2 = 4.
TCarFollower::TCarFollower(float a, float b, float c) : A(a), B(b), C(c), D(2 * std::sqrt(c)) {}

} // namespace kestrany
