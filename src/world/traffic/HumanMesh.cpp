/*
 * Runs one pedestrian as a state machine over TWalkState. PlaceAt starts a life in Walking; Move
 * then walks, turns, flees or is knocked down each frame, and AnimateFrame cycles the walking
 * frames. Everything outside goes through the traffic engine: its host for the player's car,
 * camera, score, sounds and blood setting, and its cell map and occupancy for the way ahead. A
 * knocked-down pedestrian is hidden and ignored by Move until PlaceAt runs again.
 */
#include "world/traffic/HumanMesh.h"

#include "engine/Camera.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "world/CarEffects.h"
#include "world/CarHost.h"
#include "world/CellMap.h"
#include "world/traffic/TrafficEngine.h"
#include "world/traffic/TrafficHost.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace kestrany {

namespace {

constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180;
constexpr float ShadowSize = 0.5f;
constexpr std::uint8_t ShadowAlpha = 128;
constexpr int FirstBloodStains = 2, BloodStainSpread = 3; // 2 to 4 stains

} // namespace

THumanModels THumanModels::FromResources() {
    THumanModels models;
    for (int figure = 1; figure <= Figures; ++figure) {
        for (int frame = 1; frame <= Frames; ++frame) {
            // Index (figure - 1) * Frames + frame - 1: figure 2, frame 3 sits in slot 5 and comes
            // from "human23".
            models.Models[std::size_t((figure - 1) * Frames + frame - 1)] =
                Resources.GetMesh("human" + std::to_string(figure) + std::to_string(frame));
        }
    }
    return models;
}

const TModel& THumanModels::Of(int figure, int frame) const {
    if (figure < 1 || figure > Figures || frame < 1 || frame > Frames) {
        throw std::out_of_range("No pedestrian model for figure " + std::to_string(figure) +
                                ", frame " + std::to_string(frame));
    }
    return Models[std::size_t((figure - 1) * Frames + frame - 1)];
}

THumanMesh::THumanMesh(TTrafficEngine& traffic)
    : TMesh(traffic.HumanModels().Of(1, 1), 0, 0, 0), Traffic(traffic) {
    // A flat, black, half-transparent sprite under the feet; it is listed with the car host here
    // and must be taken off in the destructor before it is freed.
    Shadow = std::make_unique<TSprite3D>(Resources.GetTexture("lamp"), TVector{}, ShadowSize,
                                         ShadowAlpha);
    Shadow->Billboard = false;
    Shadow->SetColor(0, 0, 0);
    Traffic.Host().Cars().AddBillboard(*Shadow);
}

THumanMesh::~THumanMesh() {
    Traffic.Host().Cars().RemoveBillboard(*Shadow);
}

void THumanMesh::SetHeading(float degrees) {
    Heading = degrees;
    DirX = std::sin(Heading * RadiansPerDegree);
    DirY = std::cos(Heading * RadiansPerDegree);
}

void THumanMesh::ShowModel() {
    SetModel(Traffic.HumanModels().Of(Figure, Frame));
}

void THumanMesh::PlaceAt(float x, float y) {
    SetPosition(x, y, 0);
    Shadow->SetPosition(x, y, 0);
    Visible = Shadow->Visible = true;
    Figure = Random(THumanModels::Figures) + 1;
    FrameCounter = Random(100);
    Frame = 1;
    FrameStep = 1;
    SetHeading(float(Random(360)));
    // The turning side is drawn once per life, so a blocked pedestrian keeps turning the same way
    // until the way opens.
    TurnStep = Random() > 0.5f ? -TurnDegrees : TurnDegrees;
    SpeedDivisor = float(WalkDivisor + Random(WalkDivisorSpread));
    FramePeriod = WalkFramePeriod;
    Angle = Heading;
    ShowModel();
    // SpeedDivisor and FramePeriod are set above as well, because SetWalkState does nothing when
    // the pedestrian was already Walking.
    SetWalkState(TWalkState::Walking);
}

bool THumanMesh::InView() const {
    return Traffic.Host().Cars().Camera().PointInView(MakeVector(X(), Y(), 0));
}

void THumanMesh::SetWalkState(TWalkState state) {
    // Repeated calls with the same state are ignored, so Flee and KnockDown run once per change: a
    // pedestrian scores and screams only once.
    if (state == WalkState) {
        return;
    }
    WalkState = state;
    switch (state) {
    case TWalkState::Walking:
        SpeedDivisor = float(WalkDivisor + Random(WalkDivisorSpread));
        FramePeriod = WalkFramePeriod;
        break;
    case TWalkState::Fleeing:
        Flee();
        break;
    case TWalkState::KnockedDown:
        KnockDown();
        break;
    case TWalkState::Unplaced:
        break;
    }
}

// Runs off the way the car is going, within 20 degrees either side, screaming.
void THumanMesh::Flee() {
    SpeedDivisor = float(FleeDivisor + Random(FleeDivisorSpread));
    const TCar* car = Traffic.Host().PlayerCar();
    const float carHeading = car ? car->Heading : 0;
    // A car heading of 0 gives a heading from 250 to 289 degrees; without a player car the base
    // heading is 0.
    SetHeading(carHeading + 270 - 20 + float(Random(40)));
    Angle = Heading;
    FramePeriod = FleeFramePeriod;
    PlaySound(Random(2) == 0 ? "scream1" : "scream2");
}

void THumanMesh::KnockDown() {
    TTrafficHost& game = Traffic.Host();
    game.AddScore(KnockDownPoints);
    const float x = X(), y = Y();
    Traffic.AddEffect(std::make_unique<TScoreSprite>(x, y));
    if (game.Blood()) {
        const int stains = Random(BloodStainSpread) + FirstBloodStains;
        for (int i = 0; i < stains; ++i) {
            Traffic.AddEffect(std::make_unique<TBloodSprite>(x, y));
        }
    }
    // it lies hidden at the origin until the traffic engine places it again
    SetPosition(0, 0, 0);
    Shadow->SetPosition(0, 0, 0);
    Visible = Shadow->Visible = false;
    PlaySound(game.Blood() ? "splash1" : "splash2");
}

void THumanMesh::PlaySound(const char* name) {
    TCarHost& sound = Traffic.Host().Cars();
    sound.PlaySample(sound.Sample(name), -1, false);
}

bool THumanMesh::HitByPlayer() const {
    const TCar* car = Traffic.Host().PlayerCar();
    return car && car->ContainsPoint(X(), Y()) && car->FrameCount > HitAfterFrames;
}

bool THumanMesh::InDanger() const {
    const TCar* car = Traffic.Host().PlayerCar();
    if (!car) {
        return false;
    }
    // The reach point lies 1.5 times SpeedRatio plus half the chassis length from the car's
    // centre, along 270 minus its heading: for a ratio of 2 and a chassis 4 long, 5 units. Danger
    // means it falls within 0.4 on both axes.
    const float a = (270 - car->Heading) * RadiansPerDegree;
    const float reach = 1.5f * car->SpeedRatio() + car->ChassisSize.x / 2;
    const float px = car->X + std::sin(a) * reach, py = car->Y + std::cos(a) * reach;
    return X() - DangerMargin <= px && px <= X() + DangerMargin && Y() - DangerMargin <= py &&
           py <= Y() + DangerMargin;
}

bool THumanMesh::Blocked() const {
    const float nx = X() + DirX, ny = Y() - DirY;
    // Rows run the other way from Y: ny 100.5 falls in row int(410.5) = 410.
    const int i = int(nx), j = int(511 - ny);
    if (!TCellMap::Inside(i, j)) {
        return false; // the map's edge does not stop anybody
    }
    return Traffic.IsOccupied(nx, ny) || (Traffic.CellMap().At(i, j) & CellBits::Walk) == 0;
}

void THumanMesh::Turn() {
    SetHeading(Heading + TurnStep);
    Angle = Heading;
}

void THumanMesh::Step() {
    const float x = X() + DirX / SpeedDivisor, y = Y() - DirY / SpeedDivisor;
    // The model is lifted by half its height while the shadow stays on the ground.
    SetPosition(x, y, Model.SizeZ / 2);
    Shadow->SetPosition(x, y, 0);
}

void THumanMesh::Move() {
    switch (WalkState) {
    case TWalkState::Walking:
        if (HitByPlayer()) {
            SetWalkState(TWalkState::KnockedDown);
        } else if (Blocked()) {
            // Turning neither steps nor advances FrameCounter, so the pedestrian stays on the spot
            // until the way opens.
            Turn();
        } else {
            Step();
            Angle = Heading;
            if (InDanger()) {
                SetWalkState(TWalkState::Fleeing);
            }
            ++FrameCounter;
        }
        break;
    case TWalkState::Fleeing:
        if (HitByPlayer()) {
            SetWalkState(TWalkState::KnockedDown);
            Traffic.Host().FleeingPedestrianKnockedDown();
        } else if (Blocked()) {
            Turn();
        } else {
            Step();
            // Calming down is only checked when FrameCounter is a multiple of 400, before it is
            // advanced, so fleeing can go on for up to 400 steps after the danger is over.
            if (FrameCounter % CalmDownPeriod == 0 && !InDanger()) {
                SetWalkState(TWalkState::Walking);
            }
            ++FrameCounter;
        }
        break;
    default: // unplaced or knocked down: nothing until the traffic engine places it
        break;
    }
}

void THumanMesh::AnimateFrame() {
    if (FrameCounter % FramePeriod != 0) {
        return;
    }
    Frame += FrameStep;
    // FrameStep flips when Frame reaches either end: at 3 it becomes -1, so the next frame is 2.
    if (Frame == 1 || Frame == THumanModels::Frames) {
        FrameStep = -FrameStep;
    }
    ShowModel();
}

} // namespace kestrany
