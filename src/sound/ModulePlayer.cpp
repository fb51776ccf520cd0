/*
 * Wraps one libopenmpt module. The constructor reads the whole file into memory and parses it
 * there, and the other members forward to libopenmpt for rendering, repeat mode and position. The
 * mixer calls Render from the audio thread, while the sound player reads the order and row under
 * the device lock.
 */
#include "sound/ModulePlayer.h"

#include <libopenmpt/libopenmpt.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace kestrany {

TModulePlayer::TModulePlayer(const std::string& fileName) {
    std::ifstream file(fileName, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file),
                                  std::istreambuf_iterator<char>()};
    int error = 0;
    const char* message = nullptr;
    Module = openmpt_module_create_from_memory2(bytes.data(), bytes.size(), openmpt_log_func_silent,
                                                nullptr, openmpt_error_func_ignore, nullptr, &error,
                                                &message, nullptr);
    // The message is copied into a std::string before libopenmpt's string is freed, so the
    // exception text stays valid; when there is no message the reason is "not a module".
    const std::string reason = message ? message : "not a module";
    openmpt_free_string(message);
    if (!Module)
        throw std::runtime_error("Module " + fileName + " cannot be read: " + reason);
}

TModulePlayer::~TModulePlayer() {
    openmpt_module_destroy(Module);
}

int TModulePlayer::Render(int rate, float* out, int frames) {
    // libopenmpt returns the number of frames it produced. This is fewer than requested, down to
    // 0, once a song that does not repeat has ended.
    return static_cast<int>(openmpt_module_read_interleaved_float_stereo(
        Module, rate, static_cast<std::size_t>(frames), out));
}

void TModulePlayer::SetLooping(bool loop) {
    // A repeat count of -1 repeats for ever; 0 plays the song once.
    openmpt_module_set_repeat_count(Module, loop ? -1 : 0);
}

void TModulePlayer::SetOrder(int order) {
    openmpt_module_set_position_order_row(Module, order, 0);
}

int TModulePlayer::Order() const {
    return openmpt_module_get_current_order(Module);
}

int TModulePlayer::Row() const {
    return openmpt_module_get_current_row(Module);
}

int TModulePlayer::OrderCount() const {
    return openmpt_module_get_num_orders(Module);
}

} // namespace kestrany
