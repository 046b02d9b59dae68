#include "StoreFile.h"

#include "files/PlainFile.h"
#include "files/SafeReplace.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <filesystem>
#include <system_error>

namespace edgewise {

StoreFile ReadStoreFile(const QString& fileName) {
    StoreFile found;
#ifndef _WIN32
    const std::filesystem::path path(QFile::encodeName(fileName).toStdString());
    // A folder can be neither read nor replaced: the platform's reader says so itself.
    std::error_code error;
    if (std::filesystem::is_directory(std::filesystem::symlink_status(path, error))) {
        found.Found = StoreFile::Kind::Unreadable;
        return found;
    }
    // Nothing but a plain file is opened, a link is not followed and a pipe is not waited on:
    // opening a device can have effects of its own.
    PlainFileContents contents = ReadPlainFile(path, MaxStoreFileBytes);
    switch (contents.Found) {
    case PlainFileContents::Outcome::Absent:
        found.Found = StoreFile::Kind::Absent;
        return found;
    case PlainFileContents::Outcome::NotPlain:
        found.Found = StoreFile::Kind::NotRegular;
        return found;
    case PlainFileContents::Outcome::Unreadable:
        found.Found = StoreFile::Kind::Unreadable;
        return found;
    case PlainFileContents::Outcome::TooLarge:
        found.Found = StoreFile::Kind::TooLarge;
        break;
    case PlainFileContents::Outcome::Read:
        found.Found = StoreFile::Kind::Read;
        found.Bytes = QByteArray(reinterpret_cast<const char*>(contents.Bytes.data()),
                                 static_cast<qsizetype>(contents.Bytes.size()));
        break;
    }
    found.ReadOnly = IsMarkedReadOnly(path);
#else
    (void)fileName; // the per-user store is the registry
#endif
    return found;
}

QString PerUserStoreFileName(const QString& organization, const QString& application) {
#ifdef _WIN32
    // The per-user store is the registry: no file.
    (void)organization;
    (void)application;
    return {};
#else
    // The platform's reader opens every file of a store as soon as the store is made. A store whose
    // organisation's name is longer than any file name can be names no file that exists, so it opens
    // nothing and still tells where the per-user files lie: two folders above its own file.
    const QString noSuchName(300, u'x');
    const QSettings probe(QSettings::NativeFormat, QSettings::UserScope, noSuchName, noSuchName);
    const QString userFolder = QFileInfo(QFileInfo(probe.fileName()).path()).path();
    return userFolder + u'/' + organization + u'/' + application + QStringLiteral(".conf");
#endif
}

} // namespace edgewise
