// THumanMesh: a pedestrian. It strolls over the walk cells of the city, turns by 30 degrees
// while the way one cell ahead is blocked (no walk cell, or a car there), runs off screaming
// when the player's car comes straight at it, calms down again, and is knocked down when the
// car drives over it: the player loses 25 points, a "-25" label rises, and with the blood
// setting stains and "splash1" mark the place ("splash2" without). Three figures with three
// walking frames each (1, 2, 3, 2, 1, ...).
//
// The traffic engine places pedestrians and steps them once per frame in its update (Move,
// then AnimateFrame); the mesh pass only draws them. Ownership: the traffic engine owns its
// pedestrians; each pedestrian owns its shadow, listed with the car host's billboards while
// the pedestrian lives.
#pragma once

#include "engine/Mesh.h"
#include "engine/Model.h"
#include "engine/Sprite3D.h"

#include <array>
#include <cstdint>
#include <memory>

namespace kestrany {

class TTrafficEngine;

// The nine pedestrian models "human11" .. "human33" (figure, frame), fetched once by name.
class THumanModels {
public:
    static constexpr int Figures = 3, Frames = 3;
    static THumanModels FromResources();           // throws when a name is not registered
    const TModel& Of(int figure, int frame) const; // both 1..3; range error outside

private:
    std::array<TModel, Figures * Frames> Models{};
};

enum class TWalkState : std::uint8_t { Unplaced = 0, Walking = 1, Fleeing = 3, KnockedDown = 4 };

class THumanMesh : public TMesh {
public:
    static constexpr float TurnDegrees = 30;
    static constexpr int WalkDivisor = 300, WalkDivisorSpread = 200; // cells per step: 1 / d
    static constexpr int FleeDivisor = 60, FleeDivisorSpread = 20;
    static constexpr int WalkFramePeriod = 18, FleeFramePeriod = 10;
    static constexpr int CalmDownPeriod = 400;
    static constexpr int HitAfterFrames = 100; // a younger car knocks nobody down
    static constexpr float DangerMargin = 0.4f;
    static constexpr int KnockDownPoints = -25;

    explicit THumanMesh(TTrafficEngine& traffic); // "human11" at the origin, shadow listed
    ~THumanMesh() override;                       // takes the shadow off the list
    THumanMesh(const THumanMesh&) = delete;
    THumanMesh& operator=(const THumanMesh&) = delete;

    void PlaceAt(float x, float y); // a new life: figure, heading, speed drawn afresh
    bool InView() const;            // the camera sees the ground point under it
    void SetWalkState(TWalkState state);
    void SetHeading(float degrees); // and the walking direction

    // ---- per frame, from the traffic engine's update ------------------------------------
    void Move();         // walk, turn, flee, calm down, be knocked down
    void AnimateFrame(); // the next walking frame every FramePeriod frames

    // ---- the tests of a step ----------------------------------------------------------
    bool HitByPlayer() const; // inside the player's car, which is older than 100 frames
    bool InDanger() const;    // the player's car is heading straight at it
    bool Blocked() const;     // the point one cell ahead: a car, or no walk cell

    float X() const { return Position.x; }
    float Y() const { return Position.y; }

    // ---- fields -------------------------------------------------------------------------
    TWalkState WalkState = TWalkState::Unplaced;
    std::unique_ptr<TSprite3D> Shadow;
    int Figure = 1;    // 1..3
    int Frame = 1;     // 1..3
    int FrameStep = 1; // +1 or -1
    float Heading = 0; // walking direction, degrees; the way is (sin, -cos)
    float TurnStep = TurnDegrees;
    float SpeedDivisor = WalkDivisor;
    int FramePeriod = WalkFramePeriod;
    int FrameCounter = 0;
    float DirX = 0, DirY = 0; // sin(Heading), cos(Heading)

private:
    void Turn();
    void Step();
    void Flee();
    void KnockDown();
    void PlaySound(const char* name);
    void ShowModel();

    TTrafficEngine& Traffic;
};

} // namespace kestrany
