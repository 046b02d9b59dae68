#include "ModuleLoading.h"

#include <dlfcn.h>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace edgewise::modules {

namespace {

// The folder of the running program, so that a module is only ever taken from beside it, never
// from a search path.
std::filesystem::path ProgramFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        throw std::runtime_error("Cannot find the program's folder: " + error.message());
    }
    return program.parent_path();
}

[[noreturn]] void ThrowCannotLoad(const std::filesystem::path& module) {
    const char* const error = ::dlerror();
    std::string reason = error != nullptr ? error : "unknown reason";
    // The loader's text names the file first, which the message already does.
    const std::string named = module.string() + ": ";
    if (reason.starts_with(named)) {
        reason.erase(0, named.size());
    }
    throw std::runtime_error("Cannot load " + module.string() + ": " + reason);
}

} // namespace

const void* ModuleTable(const std::string& file, const std::string& entry) {
    const std::filesystem::path module = ProgramFolder() / file;
    // Never closed: the objects it makes may live until the program ends.
    void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        ThrowCannotLoad(module);
    }
    using TableFunction = const void* (*)();
    auto* const function = reinterpret_cast<TableFunction>(::dlsym(handle, entry.c_str()));
    if (function == nullptr) {
        ThrowCannotLoad(module);
    }
    return function();
}

} // namespace edgewise::modules
