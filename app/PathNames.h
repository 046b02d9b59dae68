#pragma once

#include <QCoreApplication>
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

// The file dialog's filter for pictures to load: the formats the program reads, then any file.
inline QString PictureFilter() {
    return QCoreApplication::translate("TOutForm",
                                       "Pictures (*.bmp *.png *.jpg *.jpeg *.gif *.webp *.tif *.tiff)") +
           QStringLiteral(";;") + QCoreApplication::translate("TOutForm", "All files (*)");
}

} // namespace edgewise
