#include "SessionStore.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace edgewise {

namespace {

QSettings OpenStore() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quorvel"),
                     QStringLiteral("Edgewise"));
}

QString Key(const char* name) {
    return QString::fromLatin1(SessionGroup) + u'/' + QString::fromLatin1(name);
}

// The platform reports a broken file only the first time a process parses it, so its current bytes
// are parsed afresh under a name of their own. A store that is not a file (the registry) cannot break.
bool IsWellFormed(const QString& fileName) {
    if (!QFileInfo(fileName).isFile()) {
        return true;
    }
    QFile file(fileName);
    QTemporaryDir scratch;
    if (!file.open(QIODevice::ReadOnly) || !scratch.isValid()) {
        return false;
    }
    const QString copyName = scratch.filePath(QStringLiteral("check.conf"));
    QFile copy(copyName);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(file.readAll()) < 0) {
        return false;
    }
    copy.close();
    const QSettings check(copyName, QSettings::IniFormat);
    check.allKeys();
    return check.status() == QSettings::NoError;
}

} // namespace

Session LoadSession() {
    const QSettings store = OpenStore();
    Session session;
    session.LastFolder = store.value(Key("LastFolder")).toString();
    session.Geometry = store.value(Key("Geometry")).toByteArray();
    session.WindowState = store.value(Key("WindowState")).toByteArray();
    session.RecentPictures = store.value(Key("RecentPictures")).toStringList().mid(0, MostRecentPictures);
    return session;
}

void SaveSession(const Session& session) {
    QSettings store = OpenStore();
    if (!IsWellFormed(store.fileName())) {
        return;
    }
    store.setValue(Key("LastFolder"), session.LastFolder);
    store.setValue(Key("Geometry"), session.Geometry);
    store.setValue(Key("WindowState"), session.WindowState);
    store.setValue(Key("RecentPictures"), session.RecentPictures);
    store.sync();
}

QStringList WithRecentPicture(QStringList pictures, const QString& file) {
    pictures.removeAll(file);
    pictures.prepend(file);
    return pictures.mid(0, MostRecentPictures);
}

} // namespace edgewise
