#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QStringList>

namespace edgewise {

// Where a picture window was left inside the main window, and its zoom; an empty geometry where
// nothing is stored.
struct PictureWindowPlace {
    QRect Geometry;
    int Zoom = 1;
};

// What the program remembers between runs beside the settings: the open dialog's last folder, the
// main window's geometry and state, the picture windows' places, and the recently loaded pictures.
// Kept in the per-user store in a group of its own, so the settings values and the first-run marker
// are never touched.
struct Session {
    QString LastFolder;
    QByteArray Geometry;
    QByteArray WindowState;
    PictureWindowPlace SourceWindow;
    PictureWindowPlace ResultWindow;
    QStringList RecentPictures; // most recent first
};

inline constexpr int MostRecentPictures = 8;
inline constexpr const char* SessionGroup = "Session";

// The stored session; empty values where nothing is stored.
Session LoadSession();
// Writes the session's group. Nothing is written over a store that cannot be parsed: writing would
// rewrite the whole file from the part that could be read.
void SaveSession(const Session& session);

// The list with file first, any earlier mention of it removed, and at most MostRecentPictures long.
QStringList WithRecentPicture(QStringList pictures, const QString& file);

} // namespace edgewise
