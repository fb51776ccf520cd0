/*
 * Keeps the list that static registration objects append to, and resolves output paths for
 * modules.
 */
#include "common/Generator.h"

namespace datagen {

std::filesystem::path GeneratorContext::File(const std::string& relative) const {
    std::filesystem::path path = OutputRoot / relative;
    std::filesystem::create_directories(path.parent_path());
    return path;
}

std::vector<GeneratorModule>& RegisteredModules() {
    // A function-local static is built on first use, so registrations from other files work
    // whatever their initialisation order.
    static std::vector<GeneratorModule> modules;
    return modules;
}

GeneratorRegistration::GeneratorRegistration(std::string name, int order, GeneratorFunction run) {
    RegisteredModules().push_back({std::move(name), order, std::move(run)});
}

} // namespace datagen
