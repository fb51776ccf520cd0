#include "game/targets/TargetEngine.h"

#include "engine/Resources.h"
#include "game/targets/TargetHost.h"

#include <algorithm>
#include <cmath>

namespace kestrany {

namespace {

enum TTargetMode : int {
    tmByRules = 0,
    tmRoute = 1,
    tmAnyOrder = 2,
    tmByRulesOnMap = 3,
};

// In a route the two next targets and the finish are shown; the rest wait this far back.
constexpr int RouteLookAhead = 2;

// The margin arrows look at a point this far towards each target. The camera looks down at a
// slant, and a ground point farther than about 260 units on its far side lies behind the eye
// and projects mirrored; a point near the car shows the same direction on the screen.
constexpr float LocatorProbe = 10;

constexpr std::uint8_t NextLocatorAlpha = 248;
constexpr std::uint8_t LaterLocatorAlpha = 64;

} // namespace

TTargetEngine::TTargetEngine(TTargetHost& host) : Host(host) {}

TTargetEngine::~TTargetEngine() {
    Clear();
}

void TTargetEngine::Clear() {
    for (TTarget& target : Targets) {
        Unlist(target);
    }
    for (TTarget& target : Leaving) {
        Unlist(target);
    }
    Targets.clear();
    Leaving.clear();
    AddedCount = 0;
}

void TTargetEngine::AddTarget(int scoreBonus, int timeBonus, float x, float y) {
    const int index = Count();
    TTarget target{index,
                   x,
                   y,
                   scoreBonus,
                   timeBonus,
                   std::make_unique<TTargetMesh>(Resources.GetMesh("arrow"), x, y),
                   std::make_unique<TTargetSprite>(x, y),
                   std::make_unique<TCheckpointSprite>(TCheckpointKind::Target, x, y),
                   std::make_unique<TLocatorSprite>()};
    Host.AddMesh(*target.Mesh);
    Host.AddSprite3D(*target.Disc);
    Host.AddSprite(*target.Locator);
    Targets.push_back(std::move(target));
    if (Mode == tmRoute && index > RouteLookAhead) {
        SetShown(Targets[std::size_t(index - RouteLookAhead)], false);
    }
    ++AddedCount;
}

// An index below 0 is no target: a route with nothing left asks for index -1.
bool TTargetEngine::IsInTarget(int index, float x, float y) const {
    if (index < 0 || index >= Count()) {
        return false;
    }
    const TTarget& target = Targets.at(std::size_t(index));
    return target.X - Reach <= x && x <= target.X + Reach && target.Y - Reach <= y &&
           y <= target.Y + Reach;
}

void TTargetEngine::ReachTarget(int index) {
    TTarget& target = Targets.at(std::size_t(index));
    LastReachedIndex = index;
    target.Mesh->Reached = true;
    target.Disc->Reached = true;
    if (Mode == tmRoute && index > RouteLookAhead) {
        SetShown(Targets[std::size_t(index - RouteLookAhead)], true);
    }
    Host.AddScore(target.ScoreBonus);
    Host.AddTime(float(target.TimeBonus));
    Retire(target);
    Targets.erase(Targets.begin() + index);
    Host.PlayCheckpoint();
}

void TTargetEngine::Update(float x, float y) {
    FreeFinishedMarkers();
    LastReachedIndex = NoTarget;
    if (Mode == tmRoute) {
        const int next = Count() - 1;
        if (IsInTarget(next, x, y)) {
            ReachTarget(next);
        }
    } else if (Mode == tmAnyOrder) {
        // The target that moves into slot i is tested again only in the next step.
        for (int i = 0; i < Count(); ++i) {
            if (IsInTarget(i, x, y)) {
                ReachTarget(i);
            }
        }
    }
}

void TTargetEngine::UpdateLocators(float x, float y) {
    const TScreenPoint car = Host.ProjectGround(x, y);
    for (int i = 0; i < Count(); ++i) {
        TTarget& target = Targets[std::size_t(i)];
        const float dx = target.X - x, dy = target.Y - y;
        const float scale = std::min(1.0f, LocatorProbe / std::max(std::hypot(dx, dy), 1e-6f));
        const TScreenPoint towards = Host.ProjectGround(x + dx * scale, y + dy * scale);
        target.Locator->Place(PlaceLocator(car, towards));
        if (Mode == tmRoute) {
            const bool next = i == Count() - 1;
            target.Locator->SetProminence(next ? NextLocatorAlpha : LaterLocatorAlpha,
                                          next ? TLocatorSprite::LargeSize
                                               : TLocatorSprite::SmallSize);
        } else if (Mode == tmAnyOrder) {
            target.Locator->SetProminence(NextLocatorAlpha, TLocatorSprite::LargeSize);
        }
    }
}

void TTargetEngine::ShowOnMap(bool on) {
    if (Targets.empty()) {
        return;
    }
    for (TTarget& target : Targets) {
        Host.RemoveSprite(*target.MapMarker);
    }
    if (!on || Mode == tmByRules) {
        return;
    }
    if (Mode == tmRoute) {
        Host.AddSprite(*Targets.back().MapMarker);
        return;
    }
    for (TTarget& target : Targets) {
        Host.AddSprite(*target.MapMarker);
    }
}

void TTargetEngine::SetShown(TTarget& target, bool shown) {
    target.Mesh->Visible = shown;
    target.Disc->Visible = shown;
}

// The arrow rises and the disc fades on their own; the margin arrow and the map marker go now.
void TTargetEngine::Retire(TTarget& target) {
    Host.RemoveSprite(*target.Locator);
    Host.RemoveSprite(*target.MapMarker);
    Leaving.push_back(std::move(target));
}

void TTargetEngine::FreeFinishedMarkers() {
    const auto finished = [](const TTarget& target) {
        return !target.Mesh->Active && !target.Disc->Active;
    };
    for (TTarget& target : Leaving) {
        if (finished(target)) {
            Unlist(target);
        }
    }
    std::erase_if(Leaving, finished);
}

void TTargetEngine::Unlist(TTarget& target) {
    target.Mesh->Active = false;
    target.Disc->Active = false;
    target.MapMarker->Active = false;
    target.Locator->Active = false;
    Host.RemoveMesh(*target.Mesh);
    Host.RemoveSprite3D(*target.Disc);
    Host.RemoveSprite(*target.MapMarker);
    Host.RemoveSprite(*target.Locator);
}

} // namespace kestrany
