#pragma once

#include <filesystem>

namespace edgewise::fuzz {

// A private folder under the system's temporary folder for the whole fuzzing process, removed when
// the process ends normally. Every target keeps its files there, never in the user's folders.
const std::filesystem::path& TemporaryFolder();

} // namespace edgewise::fuzz
