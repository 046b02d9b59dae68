#include "SessionStore.h"

#include "settings/SettingsStore.h"

namespace edgewise {

namespace {

const QString LastFolderName = QStringLiteral("LastFolder");
const QString GeometryName = QStringLiteral("Geometry");
const QString WindowStateName = QStringLiteral("WindowState");
const QString RecentPicturesName = QStringLiteral("RecentPictures");

} // namespace

Session LoadSession() {
    const QVariantMap stored = ReadGroup(QString::fromLatin1(SessionGroup),
                                         {LastFolderName, GeometryName, WindowStateName, RecentPicturesName});
    Session session;
    session.LastFolder = stored.value(LastFolderName).toString();
    session.Geometry = stored.value(GeometryName).toByteArray();
    session.WindowState = stored.value(WindowStateName).toByteArray();
    session.RecentPictures = stored.value(RecentPicturesName).toStringList().mid(0, MostRecentPictures);
    return session;
}

void SaveSession(const Session& session) {
    // Remembering is a convenience: a store that cannot take it is left as it was, and the user's
    // settings with it, without a message each time a picture is loaded.
    static_cast<void>(
        TryWriteGroup(QString::fromLatin1(SessionGroup), {{LastFolderName, session.LastFolder},
                                                          {GeometryName, session.Geometry},
                                                          {WindowStateName, session.WindowState},
                                                          {RecentPicturesName, session.RecentPictures}}));
}

QStringList WithRecentPicture(QStringList pictures, const QString& file) {
    pictures.removeAll(file);
    pictures.prepend(file);
    return pictures.mid(0, MostRecentPictures);
}

} // namespace edgewise
