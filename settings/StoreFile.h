#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace edgewise {

// Settings that fill more than this are no settings this program wrote; reading them would take
// seconds and a gigabyte of memory.
inline constexpr std::int64_t MaxStoreFileBytes = 1024 * 1024;

// What lies at the settings file's name, looked at before the platform's reader opens it.
struct StoreFile {
    enum class Kind {
        Absent,     // nothing there yet: a first run creates it
        Read,       // a plain file, read whole into Bytes
        NotRegular, // a link, a pipe, a device, a socket: never opened, never replaced
        TooLarge,   // a plain file over MaxStoreFileBytes: not read
        Unreadable  // a plain file that cannot be opened or read, or a folder
    };
    Kind Found = Kind::Absent;
    QByteArray Bytes;
    // A plain file without any write permission bit: marked read-only for everyone, root included.
    bool ReadOnly = false;
};

// Looks at fileName without following a link and reads it only when it is a plain file of a sane
// size. Opening never waits: a pipe put there in the meantime is found by its type, not read.
StoreFile ReadStoreFile(const QString& fileName);

// The full name of the per-user settings file of organization and application, as the platform's
// per-user store names it (QSettings::setPath included), found without opening any file.
QString PerUserStoreFileName(const QString& organization, const QString& application);

} // namespace edgewise
