#include "StoreFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <cerrno>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace edgewise {

namespace {

#ifndef _WIN32

bool IsMarkedReadOnly(const struct stat& status) {
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// Closes the descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

// Reads to the end, or until more than limit bytes have come.
bool ReadUpTo(int descriptor, std::int64_t limit, QByteArray& bytes) {
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    while (bytes.size() <= limit) {
        const ssize_t got = ::read(descriptor, chunk.data(), static_cast<size_t>(chunk.size()));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            return true;
        }
        bytes.append(chunk.constData(), got);
    }
    return true;
}

#endif

} // namespace

StoreFile ReadStoreFile(const QString& fileName) {
    StoreFile found;
#ifndef _WIN32
    const QByteArray name = QFile::encodeName(fileName);
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0) {
        // Also absent below a plain file where the folder should be: creating it fails later.
        found.Found =
            errno == ENOENT || errno == ENOTDIR ? StoreFile::Kind::Absent : StoreFile::Kind::Unreadable;
        return found;
    }
    // A folder can be neither read nor replaced: the platform's reader says so itself.
    if (S_ISDIR(status.st_mode)) {
        found.Found = StoreFile::Kind::Unreadable;
        return found;
    }
    // Nothing else but a plain file is opened: opening a device can have effects of its own.
    if (!S_ISREG(status.st_mode)) {
        found.Found = StoreFile::Kind::NotRegular;
        return found;
    }
    // Swapped for a link or a pipe since the look: not followed, and not waited on.
    const Descriptor file(
        ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        found.Found = errno == ELOOP ? StoreFile::Kind::NotRegular : StoreFile::Kind::Unreadable;
        return found;
    }
    if (::fstat(file.get(), &status) != 0) {
        found.Found = StoreFile::Kind::Unreadable;
        return found;
    }
    if (!S_ISREG(status.st_mode)) {
        found.Found = StoreFile::Kind::NotRegular;
        return found;
    }
    found.ReadOnly = IsMarkedReadOnly(status);
    if (status.st_size > MaxStoreFileBytes) {
        found.Found = StoreFile::Kind::TooLarge;
        return found;
    }
    found.Bytes.reserve(static_cast<qsizetype>(status.st_size));
    // A file grown past the limit since the look is caught as well.
    if (!ReadUpTo(file.get(), MaxStoreFileBytes, found.Bytes)) {
        found.Found = StoreFile::Kind::Unreadable;
        found.Bytes.clear();
        return found;
    }
    found.Found = found.Bytes.size() > MaxStoreFileBytes ? StoreFile::Kind::TooLarge : StoreFile::Kind::Read;
    if (found.Found == StoreFile::Kind::TooLarge) {
        found.Bytes.clear();
    }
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
