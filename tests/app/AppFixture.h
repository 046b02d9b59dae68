#pragma once

// A temporary game folder and a temporary settings store for tests that build the main window.

#include "game/GameFolder.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <initializer_list>
#include <utility>

namespace edgewise::test {

// Every file the program requires in its folder; a placeholder byte is enough for the check.
inline QStringList RequiredGameFileNames() {
    QStringList names;
    for (const std::string& name : RequiredGameFiles()) {
        names << QString::fromStdString(name);
    }
    return names;
}

inline bool WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Points the per-user settings store at a folder of its own; call before anything reads settings.
class SettingsLocation {
public:
    SettingsLocation() {
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
    }
    bool isValid() const { return dir_.isValid(); }

    // Writes values as strings, keys like "Main/Version" or "Filter/Scale".
    void store(std::initializer_list<std::pair<const char*, const char*>> values) const {
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Quorvel", "Edgewise");
        for (const auto& [key, value] : values) {
            settings.setValue(QString::fromLatin1(key), QString::fromLatin1(value));
        }
        settings.sync();
    }
    QString stored(const char* key) const {
        const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Quorvel", "Edgewise");
        return settings.value(QString::fromLatin1(key)).toString();
    }

private:
    QTemporaryDir dir_;
};

// A game folder with every required file, agree.txt and a place for pictures to load.
class GameFolder {
public:
    explicit GameFolder(bool complete = true) {
        for (const QString& name : RequiredGameFileNames()) {
            if (complete || name != "images/main.gif") {
                WriteFile(path(name), "x");
            }
        }
        WriteFile(path("agree.txt"), "Play nicely.\n");
    }
    bool isValid() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }
    QString path(const QString& name) const { return dir_.filePath(name); }

    // A Windows bitmap with four coloured quarters and a dark diagonal, so an outline has edges.
    QString writePicture(const QString& name, QSize size, QColor base) const {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(base);
        QPainter painter(&picture);
        painter.fillRect(0, 0, size.width() / 2, size.height() / 2, base.darker(200));
        painter.fillRect(size.width() / 2, size.height() / 2, size.width(), size.height(),
                         QColor(250, 250, 40));
        painter.setPen(QPen(Qt::black, 3));
        painter.drawLine(0, 0, size.width(), size.height());
        painter.end();
        const QString file = path(name);
        picture.save(file, "BMP");
        return file;
    }

private:
    QTemporaryDir dir_;
};

} // namespace edgewise::test
