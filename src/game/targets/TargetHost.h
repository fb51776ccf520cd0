// TTargetHost: what the target engine needs from the game: the engine's object lists its
// markers are shown in, the camera's view of a ground point, the player's score and clock, and
// the "checkpoint" sound. The game driver gives one host; tests give a recording stand-in.
//
// Ownership: the host only lists and forwards; the target engine owns its markers and takes
// them off the lists before freeing them.
#pragma once

#include "game/targets/LocatorSprite.h"

namespace kestrany {

class TMesh;
class TSprite;
class TSprite3D;

class TTargetHost {
public:
    virtual ~TTargetHost() = default;

    // ---- the engine's lists ----------------------------------------------------------------
    virtual void AddMesh(TMesh& mesh) = 0;
    virtual void RemoveMesh(const TMesh& mesh) = 0;
    virtual void AddSprite3D(TSprite3D& sprite) = 0;
    virtual void RemoveSprite3D(const TSprite3D& sprite) = 0;
    virtual void AddSprite(TSprite& sprite) = 0;
    virtual void RemoveSprite(const TSprite& sprite) = 0;

    // ---- the game --------------------------------------------------------------------------
    virtual TScreenPoint ProjectGround(float x, float y) = 0; // where the camera shows it
    virtual void AddScore(int points) = 0;
    virtual void AddTime(float seconds) = 0; // the mission clock
    virtual void PlayCheckpoint() = 0;       // the "checkpoint" sample, once
};

} // namespace kestrany
