#pragma once

#include <string>

namespace edgewise::modules {

// The table that module `file` (a file name in the running program's own folder) returns from its
// exported function `entry`. The module is loaded on the first call and stays loaded. Throws
// std::runtime_error "Cannot load <path>: <reason>" when it is missing or lacks the function.
const void* ModuleTable(const std::string& file, const std::string& entry);

template <typename Table> const Table& ModuleTableOf(const std::string& file, const std::string& entry) {
    return *static_cast<const Table*>(ModuleTable(file, entry));
}

} // namespace edgewise::modules
