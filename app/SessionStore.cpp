/*
 * Reads and writes what is remembered between runs as one group of named values. LoadSession turns
 * missing or unusable entries into empty defaults, and SaveSession writes the same names back.
 * WithRecentPicture only computes a new list, which the caller has to put into the session and
 * save.
 */
#include "SessionStore.h"

#include "settings/SettingsStore.h"

namespace edgewise {

namespace {

// Loading and saving share these names; changing one leaves the value stored under the old name
// unread.
const QString LastFolderName = QStringLiteral("LastFolder");
const QString GeometryName = QStringLiteral("Geometry");
const QString WindowStateName = QStringLiteral("WindowState");
const QString RecentPicturesName = QStringLiteral("RecentPictures");
const QString SourceWindowName = QStringLiteral("SourceWindow");
const QString SourceZoomName = QStringLiteral("SourceZoom");
const QString ResultWindowName = QStringLiteral("ResultWindow");
const QString ResultZoomName = QStringLiteral("ResultZoom");

// A stored place that is no rectangle, or an empty one, counts as none.
PictureWindowPlace PlaceFrom(const QVariantMap& stored, const QString& geometry, const QString& zoom) {
    PictureWindowPlace place;
    const QVariant rect = stored.value(geometry);
    // The type must be exactly QRect, so a rectangle kept as text is refused; a width or height of
    // 0 or less is refused too.
    if (rect.metaType() == QMetaType::fromType<QRect>() && !rect.toRect().isEmpty()) {
        place.Geometry = rect.toRect();
        // Read only along with an accepted rectangle; a missing zoom becomes 1.
        place.Zoom = stored.value(zoom, 1).toInt();
    }
    return place;
}

} // namespace

Session LoadSession() {
    const QVariantMap stored =
        ReadGroup(QString::fromLatin1(SessionGroup),
                  {LastFolderName, GeometryName, WindowStateName, RecentPicturesName, SourceWindowName,
                   SourceZoomName, ResultWindowName, ResultZoomName});
    Session session;
    // A name missing from the store gives an invalid QVariant, which converts to an empty string,
    // byte array or list.
    session.LastFolder = stored.value(LastFolderName).toString();
    session.Geometry = stored.value(GeometryName).toByteArray();
    session.WindowState = stored.value(WindowStateName).toByteArray();
    session.SourceWindow = PlaceFrom(stored, SourceWindowName, SourceZoomName);
    session.ResultWindow = PlaceFrom(stored, ResultWindowName, ResultZoomName);
    // Cut here as well, so a longer stored list cannot exceed the limit.
    session.RecentPictures = stored.value(RecentPicturesName).toStringList().mid(0, MostRecentPictures);
    return session;
}

// Writes all eight values each time, so the session passed must be complete: a field left empty
// replaces what was stored.
void SaveSession(const Session& session) {
    // Remembering is a convenience: a store that cannot take it is left as it was, and the user's
    // settings with it, without a message each time a picture is loaded.
    static_cast<void>(
        TryWriteGroup(QString::fromLatin1(SessionGroup), {{LastFolderName, session.LastFolder},
                                                          {GeometryName, session.Geometry},
                                                          {WindowStateName, session.WindowState},
                                                          {SourceWindowName, session.SourceWindow.Geometry},
                                                          {SourceZoomName, session.SourceWindow.Zoom},
                                                          {ResultWindowName, session.ResultWindow.Geometry},
                                                          {ResultZoomName, session.ResultWindow.Zoom},
                                                          {RecentPicturesName, session.RecentPictures}}));
}

QStringList WithRecentPicture(QStringList pictures, const QString& file) {
    // Removing before prepending moves a known picture to the front without a duplicate: b added
    // to a, b, c gives b, a, c. Names are compared exactly, case included.
    pictures.removeAll(file);
    pictures.prepend(file);
    // The oldest entries are at the end, so they are the ones dropped.
    return pictures.mid(0, MostRecentPictures);
}

} // namespace edgewise
