#pragma once

#include <QString>
#include <filesystem>

namespace edgewise {

// The window's names of files as the libraries take them, and back.
inline std::filesystem::path ToPath(const QString& name) {
    return std::filesystem::path(name.toStdU16String());
}

inline QString FromPath(const std::filesystem::path& path) {
    return QString::fromStdU16String(path.u16string());
}

} // namespace edgewise
