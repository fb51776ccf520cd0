// The cars drawn in a hidden window through the game's own loaders, assembled the way the
// vehicle draws itself: body one wheel radius below the chassis, each wheel turned by the
// physics' quarter turn about x and then by +90 (right, +y) or -90 degrees (left, -y). Pictures
// of every car from both sides and from above go to the test output for looking at; the test
// checks that every wheel shows its hub, not its inner face, to the side it is on.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/FileReading.h"
#include "engine/Model.h"
#include "engine/Screenshot.h"

namespace kestrany {
namespace {

const std::filesystem::path Data = KESTRANY_TEST_DATA;
const std::filesystem::path Output = std::filesystem::path(KESTRANY_TEST_OUTPUT) / "models";

float ConfigFloat(const std::string& directory, size_t offset) {
    const auto bytes = ReadFileBytes((Data / directory / "config.dat").string());
    float value;
    std::memcpy(&value, bytes.data() + offset, 4);
    return value;
}

struct CarFiles {
    const char* Directory;
    const char* Body;
};

const CarFiles Cars[] = {
    {"cars/mustang", "mustang.3ds"}, {"cars/vwgolf", "golf.3ds"},   {"cars/bmw", "bmw.3ds"},
    {"cars/liaz", "liaz.3ds"},       {"cars/chevy", "chevy.3ds"},   {"cars/avia", "avia.3ds"},
    {"cars/transit", "transit.3ds"}, {"cars/skoda120", "s120.3ds"}, {"aicars/fabia", "fabia.3ds"},
};

enum class View { Right, Left, Top };

class ModelRenderTest : public testing::Test {
protected:
    TEngine Engine{640, 480, false, 32, TWindowOptions{.Hidden = true}};

    struct Car {
        TModel Body, Wheel;
        float Radius, FrontAxle, RearAxle, HalfTrack;
        std::array<TVector, 4> Wheels; // world centres of wheels 1..4
    };

    Car LoadCar(const CarFiles& files) {
        Car car;
        const std::string dir = (Data / files.Directory).string() + "/";
        Engine.LoadModel(dir + files.Body, "", 1, car.Body);
        Engine.LoadModel(dir + "wheel.3ds", "", 1, car.Wheel);
        car.FrontAxle = ConfigFloat(files.Directory, 8);
        car.RearAxle = ConfigFloat(files.Directory, 12);
        car.HalfTrack = ConfigFloat(files.Directory, 16);
        car.Radius = ConfigFloat(files.Directory, 20);
        const float l = car.Body.SizeX;
        const float xs[4] = {-car.FrontAxle * l, -car.FrontAxle * l, car.RearAxle * l,
                             car.RearAxle * l};
        for (int i = 0; i < 4; ++i)
            car.Wheels[i] =
                MakeVector(xs[i], i % 2 == 0 ? car.HalfTrack : -car.HalfTrack, car.Radius);
        return car;
    }

    // Chassis resting on its wheels: its centre is H - r above the road.
    void DrawCar(const Car& car) {
        const float chassisZ = car.Body.SizeZ - car.Radius;
        glPushMatrix();
        glTranslatef(0, 0, chassisZ - car.Radius);
        glCallList(car.Body.DisplayList);
        glPopMatrix();
        for (int i = 0; i < 4; ++i) {
            glPushMatrix();
            glTranslatef(car.Wheels[i].x, car.Wheels[i].y, car.Wheels[i].z);
            glRotatef(90, 1, 0, 0);                    // the wheel body's own orientation
            glRotatef(i % 2 == 0 ? 90 : -90, 1, 0, 0); // wheels 1 and 3 (+y), 2 and 4 (-y)
            glCallList(car.Wheel.DisplayList);
            glPopMatrix();
        }
    }

    void SetView(View view, const Car& car) {
        const float reach = std::max(car.Body.SizeX, 1.0f) * 0.6f;
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-reach * 4 / 3, reach * 4 / 3, -reach, reach, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        const GLfloat light[4] = {0, 0.3f, 1, 0}; // towards the viewer, a little from above
        glLightfv(GL_LIGHT0, GL_POSITION, light);
        const float midZ = car.Body.SizeZ / 2;
        switch (view) {
        case View::Right:
            gluLookAt(0, 5, midZ, 0, 0, midZ, 0, 0, 1);
            break;
        case View::Left:
            gluLookAt(0, -5, midZ, 0, 0, midZ, 0, 0, 1);
            break;
        case View::Top:
            gluLookAt(0, 0, 5, 0, 0, 0, -1, 0, 0);
            break;
        }
    }

    TRgbImage Render(View view, const Car& car) {
        Engine.BeginFrame();
        glClearColor(0.78f, 0.8f, 0.76f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SetView(view, car);
        glColor3f(1, 1, 1);
        DrawCar(car);
        glFinish();
        return ReadBackBuffer(Engine.Window().Viewport());
    }

    // Mean brightness of a small square round a world point in the current picture.
    static float BrightnessAt(const TRgbImage& image, const TVector& p) {
        GLdouble model[16], projection[16], wx, wy, wz;
        GLint viewport[4];
        glGetDoublev(GL_MODELVIEW_MATRIX, model);
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glGetIntegerv(GL_VIEWPORT, viewport);
        gluProject(p.x, p.y, p.z, model, projection, viewport, &wx, &wy, &wz);
        const int cx = static_cast<int>(wx) - viewport[0];
        const int cy = image.Height - 1 - (static_cast<int>(wy) - viewport[1]);
        float sum = 0;
        int n = 0;
        for (int y = cy - 1; y <= cy + 1; ++y)
            for (int x = cx - 1; x <= cx + 1; ++x) {
                if (x < 0 || y < 0 || x >= image.Width || y >= image.Height)
                    continue;
                const uint8_t* px = &image.Pixels[(static_cast<size_t>(y) * image.Width + x) * 3];
                sum += (px[0] + px[1] + px[2]) / 3.0f;
                ++n;
            }
        return n ? sum / n : 0;
    }
};

TEST_F(ModelRenderTest, EveryWheelShowsItsHubOutwardsAndPicturesAreSaved) {
    std::filesystem::create_directories(Output);
    for (const CarFiles& files : Cars) {
        SCOPED_TRACE(files.Directory);
        const Car car = LoadCar(files);
        const std::string stem = (Output / std::filesystem::path(files.Body).stem()).string();
        for (View view : {View::Right, View::Left}) {
            const TRgbImage picture = Render(view, car);
            WritePng(stem + (view == View::Right ? "-right.png" : "-left.png"), picture);
            const float side = view == View::Right ? 1.0f : -1.0f;
            for (const TVector& wheel : car.Wheels) {
                if (wheel.y * side < 0)
                    continue; // hidden behind the car
                const TVector tyre = MakeVector(wheel.x, wheel.y, wheel.z - 0.88f * car.Radius);
                EXPECT_GT(BrightnessAt(picture, wheel), 110)
                    << "hub of the wheel at x " << wheel.x << " side " << side;
                EXPECT_LT(BrightnessAt(picture, tyre), 90) << "tyre of the wheel at x " << wheel.x;
            }
        }
        WritePng(stem + "-top.png", Render(View::Top, car));
    }
}

// All cars in a row, seen from ahead and above in perspective: the picture to judge the line-up
// by. Each car must leave its mark in its own stretch of the picture.
TEST_F(ModelRenderTest, LineUpOfAllCars) {
    std::filesystem::create_directories(Output);
    std::vector<Car> cars;
    for (const CarFiles& files : Cars)
        cars.push_back(LoadCar(files));
    const float spacing = 0.68f;
    const float middle = spacing * (cars.size() - 1) / 2;
    Engine.BeginFrame();
    glClearColor(0.78f, 0.8f, 0.76f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(40, 640.0 / 480.0, 0.5, 50);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const GLfloat light[4] = {0.3f, 0.6f, 1, 0};
    glLightfv(GL_LIGHT0, GL_POSITION, light);
    // the cars stand along y, noses (-x) towards the viewer, the first on the left
    gluLookAt(-6.4, -0.4, 3.0, 0, 0, 0.1, 0, 0, 1);
    std::vector<std::array<double, 2>> centres;
    for (size_t i = 0; i < cars.size(); ++i) {
        glPushMatrix();
        glTranslatef(0, middle - spacing * i, 0);
        glColor3f(1, 1, 1);
        DrawCar(cars[i]);
        GLdouble model[16], projection[16], wx, wy, wz;
        GLint viewport[4];
        glGetDoublev(GL_MODELVIEW_MATRIX, model);
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glGetIntegerv(GL_VIEWPORT, viewport);
        gluProject(0, 0, cars[i].Body.SizeZ / 2, model, projection, viewport, &wx, &wy, &wz);
        centres.push_back({wx - viewport[0], viewport[3] - 1 - (wy - viewport[1])});
        glPopMatrix();
    }
    glFinish();
    const TRgbImage picture = ReadBackBuffer(Engine.Window().Viewport());
    WritePng((Output / "lineup.png").string(), picture);
    for (size_t i = 0; i < centres.size(); ++i) {
        int painted = 0;
        const int cx = static_cast<int>(centres[i][0]), cy = static_cast<int>(centres[i][1]);
        for (int y = cy - 6; y <= cy + 6; ++y)
            for (int x = cx - 6; x <= cx + 6; ++x) {
                ASSERT_TRUE(x >= 0 && y >= 0 && x < picture.Width && y < picture.Height)
                    << Cars[i].Body;
                const uint8_t* px =
                    &picture.Pixels[(static_cast<size_t>(y) * picture.Width + x) * 3];
                painted +=
                    std::abs(px[0] - 199) + std::abs(px[1] - 204) + std::abs(px[2] - 194) > 30;
            }
        EXPECT_GT(painted, 100) << Cars[i].Body << " is missing from the line-up";
    }
}

} // namespace
} // namespace kestrany
