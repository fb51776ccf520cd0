// TTargetEngine: the places the current mission sends the player to. It tells every game-logic
// step which target the car has reached, pays each target's score and time bonus, and keeps
// each target's four markers in step: the hovering arrow, the pulsing disc on the ground, the
// arrow on the screen's margin and the marker on the city map.
//
// Modes: 0 the rules reach targets, all shown, no map markers; 1 a route: only the last target
// of the array can be reached, the next two and the finish (target 0) are shown, the map shows
// the next; 2 any target in any order, all shown and on the map; 3 the rules reach targets, all
// shown and on the map.
//
// Ownership: the engine owns every marker it made. Markers of reached targets stay listed until
// their exit animation ends; the engine then takes them off the host's lists and frees them, in
// the game-logic step, never inside a drawing pass.
#pragma once

#include "game/CheckpointSprite.h"
#include "game/targets/LocatorSprite.h"
#include "game/targets/TargetMesh.h"
#include "game/targets/TargetSprite.h"

#include <memory>
#include <vector>

namespace kestrany {

class TTargetHost;

class TTargetEngine {
public:
    static constexpr int NoTarget = -1;
    static constexpr float Reach = 1.5f; // half the side of the closed square round a target

    explicit TTargetEngine(TTargetHost& host);
    ~TTargetEngine(); // takes every marker off the host's lists
    TTargetEngine(const TTargetEngine&) = delete;
    TTargetEngine& operator=(const TTargetEngine&) = delete;

    int Count() const { return int(Targets.size()); } // targets left
    bool AllReached() const { return Targets.empty(); }
    int Added() const { return AddedCount; }             // since the last Clear, reached included
    int LastReached() const { return LastReachedIndex; } // this step's, or NoTarget

    void Clear(); // every marker hidden, no targets, added 0; the mode stays
    void SetMode(int mode) { Mode = mode; }
    int GetMode() const { return Mode; }
    void AddTarget(int scoreBonus, int timeBonus, float x, float y);
    bool IsInTarget(int index, float x, float y) const; // false for an index outside 0..Count-1
    void ReachTarget(int index);                        // pays, animates, removes it
    void Update(float x, float y);         // once per game-logic step: reaching by the mode
    void UpdateLocators(float x, float y); // after Update: the margin arrows
    void ShowOnMap(bool on);               // the map markers the mode shows

    struct TTarget {
        int Id; // the index it was added at
        float X, Y;
        int ScoreBonus, TimeBonus;
        std::unique_ptr<TTargetMesh> Mesh;
        std::unique_ptr<TTargetSprite> MapMarker;
        std::unique_ptr<TCheckpointSprite> Disc;
        std::unique_ptr<TLocatorSprite> Locator;
    };
    const TTarget& Target(int index) const { return Targets.at(std::size_t(index)); }

private:
    void SetShown(TTarget& target, bool shown); // arrow mesh and disc
    void Retire(TTarget& target);               // its animations run out; the rest goes now
    void FreeFinishedMarkers();                 // markers whose exit animation has ended
    void Unlist(TTarget& target);

    TTargetHost& Host;
    int Mode = 0;
    std::vector<TTarget> Targets;
    std::vector<TTarget> Leaving; // reached: arrow and disc still rising and fading
    int LastReachedIndex = NoTarget;
    int AddedCount = 0;
};

} // namespace kestrany
