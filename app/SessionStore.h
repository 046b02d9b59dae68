#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace edgewise {

// What the program remembers between runs beside the settings: the open dialog's last folder, the
// main window's geometry and state, and the recently loaded pictures. Kept in the per-user store in a
// group of its own, so the settings values and the first-run marker are never touched.
struct Session {
    QString LastFolder;
    QByteArray Geometry;
    QByteArray WindowState;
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
