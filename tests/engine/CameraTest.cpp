/*
 * Checks TCamera's visibility tests, its defaults, and where Apply, WorldToScreen and SetTurnAngle
 * put the city centre on a 640×480 picture. The first test shows the two tests differ at the
 * boundary: a point lying exactly on a plane counts as outside, while a sphere counts as inside
 * when its centre is no further than its radius behind every plane. The view tests read GL state
 * back after Apply, so they use a fixture that builds a whole TEngine and borrow its camera.
 */
#include "engine/Camera.h"
#include "engine/Engine.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>

namespace kestrany {
namespace {

// One plane through the origin facing +x, four times: everything with x > 0 is in view.
TCamera CameraWithPlaneX() {
    TCamera camera;
    camera.Planes.fill(TPlane{1, 0, 0, 0});
    return camera;
}

TEST(Camera, PointOnAPlaneIsOutsideButASphereOfRadiusZeroIsInside) {
    const TCamera camera = CameraWithPlaneX();
    struct Case {
        float X, Radius;
        bool Point, Sphere;
    };
    // Each row gives x, radius and the expected point and sphere answers. With x = -0.5 the sphere
    // is in view while -0.5 + r >= 0: r = 0.5 gives exactly 0 and is in, r = 0.4 gives -0.1 and is
    // out.
    for (const Case& c : {Case{0, 0, false, true}, Case{0.5f, 0, true, true},
                          Case{-0.5f, 0, false, false}, Case{-0.5f, 0.6f, false, true},
                          Case{-0.5f, 0.5f, false, true}, Case{-0.5f, 0.4f, false, false}}) {
        // Only x matters, because every plane's normal is (1, 0, 0).
        const TVector p = MakeVector(c.X, 3, 7);
        EXPECT_EQ(camera.PointInView(p), c.Point) << c.X;
        EXPECT_EQ(camera.SphereInView(p, c.Radius), c.Sphere) << c.X << " r " << c.Radius;
    }
}

TEST(Camera, NewCameraAndFollowerDefaults) {
    const TCamera camera;
    EXPECT_FLOAT_EQ(camera.Distance, 10.0f);
    EXPECT_FLOAT_EQ(camera.Pitch, 1.5324842f);
    EXPECT_FLOAT_EQ(camera.TargetX, 256.0f);
    EXPECT_FLOAT_EQ(camera.TargetY, 256.0f);
    EXPECT_EQ(camera.GetViewRange(), 20);
    // D takes the third constructor argument here.
    const TCarFollower follower(5, 5, 4);
    EXPECT_FLOAT_EQ(follower.D, 4.0f);
}

class CameraViewTest : public testing::Test {
protected:
    TEngine Engine{640, 480, false, 32, TWindowOptions{true, false}};
    // Declared after Engine so it is bound only once the engine, and with it the camera, has been
    // built.
    TCamera& Camera = *Engine.Camera;
};

TEST_F(CameraViewTest, NewCameraLooksAtTheCityCentreAlmostStraightDown) {
    Camera.Apply();
    EXPECT_FLOAT_EQ(Camera.LookAt.x, 256);
    EXPECT_FLOAT_EQ(Camera.LookAt.y, 256);
    EXPECT_FLOAT_EQ(Camera.LookAt.z, 0);
    // The eye is the point the inverse model-view maps the origin to.
    float m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    // GL stores the matrix column by column, so m[12..14] is the translation t and m[4i..4i+2] is
    // column i of the rotation. Eye component i is minus that column dotted with t, which holds
    // while the model-view only rotates and translates.
    const float eyeX = -(m[0] * m[12] + m[1] * m[13] + m[2] * m[14]);
    const float eyeY = -(m[4] * m[12] + m[5] * m[13] + m[6] * m[14]);
    const float eyeZ = -(m[8] * m[12] + m[9] * m[13] + m[10] * m[14]);
    // The eye is expected Distance away from the target along Pitch: x shifted by
    // Distance·cos(Pitch), height Distance·sin(Pitch), y unchanged.
    EXPECT_NEAR(eyeX, 256 + 10 * std::cos(1.5324842f), 1e-3);
    EXPECT_NEAR(eyeY, 256, 1e-3);
    EXPECT_NEAR(eyeZ, 10 * std::sin(1.5324842f), 1e-3);

    float sx = 0, sy = 0;
    // The target lands on the centre pixel (320, 240) of the 640×480 picture.
    Camera.WorldToScreen(sx, sy, 256, 256, 0);
    EXPECT_NEAR(sx, 320, 0.5);
    EXPECT_NEAR(sy, 240, 0.5);
    EXPECT_TRUE(Camera.PointInView(MakeVector(256, 256, 0)));
    // Only 24 units to the side of the target already falls outside the view at this distance.
    EXPECT_FALSE(Camera.PointInView(MakeVector(280, 256, 0)));
    EXPECT_TRUE(Camera.SphereInView(MakeVector(256, 256, -1000), 0)) << "no far plane";
}

TEST_F(CameraViewTest, TurnAngleMinusHalfPiPutsPlusYAtTheTopOfTheScreen) {
    Camera.SetTurnAngle(-std::acos(-1.0f) / 2);
    float sx = 0, sy = 0;
    // WorldToScreen's y grows toward the top of the screen, so sy above the 240 centre means +y is
    // drawn upward, and +x goes to the right.
    Camera.WorldToScreen(sx, sy, 256, 258, 0);
    EXPECT_NEAR(sx, 320, 1.0);
    EXPECT_GT(sy, 300);
    Camera.WorldToScreen(sx, sy, 258, 256, 0);
    EXPECT_GT(sx, 380);
    EXPECT_NEAR(sy, 240, 1.0);
}

} // namespace
} // namespace kestrany
