// Flat world quads that leave the cars' and accidents' traces on the road: skid marks behind a
// sliding car, the headlights' cone, blood stains and the rising "-25" score label where a
// pedestrian was hit. All lie flat (not camera-facing); all but the cone fade out and turn
// themselves inactive. Ages count frames.
//
// Ownership: the creator adds each sprite to the engine's billboard list. Skid marks, stains and
// labels are fire-and-forget: nobody keeps them once listed, and the owner of the billboard list
// frees them after they turned inactive. The car owns its light cone.
#pragma once

#include "engine/Sprite3D.h"

namespace kestrany {

class TTrackSprite : public TSprite3D { // a skid mark under a rear wheel
public:
    static constexpr int FullFrames = 1000; // at full strength, then fades by 1 per frame

    explicit TTrackSprite(unsigned texture); // alpha 64, size 0.15, dark grey, at the origin
    void Animate() override;
    void CheckState() override; // inactive once the alpha reached 0

    int Age = 0;
};

class TLightsSprite : public TSprite3D { // the headlights' cone on the road ahead
public:
    TLightsSprite(); // texture "cone", alpha 92, size 3.2, warm white; the car moves it
};

class TBloodSprite : public TSprite3D { // a stain where a pedestrian was hit
public:
    static constexpr int SpreadFrames = 250; // grows while younger
    static constexpr int FullFrames = 500;   // then fades by 1 per frame

    // Texture "lamp", alpha 128..255, size 0.25..0.35, within 0.2 of (x, y), dark red.
    TBloodSprite(float x, float y); // draws from the game's random generator
    void Animate() override;
    void CheckState() override;

    int Age = 0;
};

class TScoreSprite : public TSprite3D { // the "-25" label rising over an accident
public:
    static constexpr int FullFrames = 128; // then fades by 2 per frame

    TScoreSprite(float x, float y); // texture "minus25", alpha 254, size 0.5, at height 3, orange
    void Animate() override;        // rises and grows by 0.001 per frame
    void CheckState() override;

    int Age = 0;
};

} // namespace kestrany
