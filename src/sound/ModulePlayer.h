// TModulePlayer: one tracker module (the game's music.xm) held by libopenmpt: rendering at the
// mixer's rate, endless looping, jumps to an order, and the current order and row.
//
// Ownership: owns its openmpt_module and frees it on destruction. The sound player owns every
// loaded module; the mixer renders the one that plays.
#pragma once

#include <string>

struct openmpt_module;

namespace kestrany {

class TModulePlayer {
public:
    // Reads and parses the file; raises std::runtime_error when it is not a module.
    explicit TModulePlayer(const std::string& fileName);
    ~TModulePlayer();
    TModulePlayer(const TModulePlayer&) = delete;
    TModulePlayer& operator=(const TModulePlayer&) = delete;

    // Renders up to `frames` stereo frames at `rate` into `out`; returns the frames rendered.
    int Render(int rate, float* out, int frames);
    void SetLooping(bool loop); // loop: the song starts again after its end, for ever
    void SetOrder(int order);   // continue from row 0 of that order
    int Order() const;          // the order now playing
    int Row() const;            // the row now playing
    int OrderCount() const;

private:
    openmpt_module* Module = nullptr;
};

} // namespace kestrany
