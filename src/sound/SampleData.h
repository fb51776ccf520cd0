// TSampleData: one sound sample decoded into the mixer's format (interleaved stereo floats),
// kept at the rate it was recorded at so a channel can play it at any frequency.
//
// Ownership: the sound player owns every loaded sample for the life of the process; channels
// of the mixer point at them.
#pragma once

#include <string>
#include <vector>

namespace kestrany {

struct TSampleData {
    std::vector<float> Frames; // left, right, left, right ...
    int Rate = 0;              // frames per second as recorded: the default frequency

    int FrameCount() const { return static_cast<int>(Frames.size() / 2); }
};

// Decodes a WAV file with SDL's loader and converts it to stereo floats at its own rate.
// Raises std::runtime_error with SDL's reason when the file is not a WAV it can read.
TSampleData LoadWaveFile(const std::string& fileName);

} // namespace kestrany
