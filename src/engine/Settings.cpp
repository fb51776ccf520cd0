#include "engine/Settings.h"

namespace kestrany {

TSettings* Config = nullptr;

} // namespace kestrany
