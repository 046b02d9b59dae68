#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QUrl>

namespace edgewise::test {

// Takes the URLs the program asks the desktop to open, instead of starting a browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

// A GIF file's first bytes, of the logical screen size given, and then "x".
inline QByteArray GifOfSize(int width, int height) {
    QByteArray bytes("GIF87a");
    for (const int value : {width, height}) {
        bytes += static_cast<char>(value & 0xff);
        bytes += static_cast<char>(value >> 8);
    }
    return bytes + 'x';
}

} // namespace edgewise::test
