// Draws docs/loading-modes.png: one wide picture (or the one given) loaded onto the page in each of
// the four ways of loading, side by side with their names, exactly as the program loads it.
//
//     loading-modes OUTPUT.png [PICTURE]

#include "imaging/QImageConversion.h"
#include "imaging/SourceLoading.h"
#include "imaging/WorkingImages.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>
#include <exception>
#include <iostream>

namespace {

using namespace edgewise;

// An 800 x 400 scene, twice as wide as high, framed, with something at each edge, so that what
// each way of loading keeps, squashes or cuts shows.
QImage DrawScene() {
    QImage scene(800, 400, QImage::Format_RGB32);
    scene.fill(QColor(150, 205, 245));
    QPainter painter(&scene);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(90, 170, 70));
    painter.drawRect(0, 290, 800, 110);
    painter.setBrush(QColor(250, 200, 40));
    painter.drawEllipse(QPoint(110, 100), 60, 60); // the sun, left
    painter.setBrush(QColor(200, 60, 50));
    painter.drawRect(330, 190, 140, 120); // the house, centre
    QPainterPath roof;
    roof.moveTo(310, 190);
    roof.lineTo(400, 120);
    roof.lineTo(490, 190);
    roof.closeSubpath();
    painter.setBrush(QColor(120, 60, 40));
    painter.drawPath(roof);
    painter.setBrush(QColor(40, 110, 40));
    painter.drawEllipse(QPoint(690, 250), 50, 70); // a tree, right
    painter.setBrush(QColor(110, 70, 40));
    painter.drawRect(682, 300, 16, 50);
    painter.setPen(QPen(Qt::black, 6));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(3, 3, 794, 394);
    return scene;
}


int Run(const QString& output, QString picture) {
    QTemporaryDir scratch;
    if (picture.isEmpty()) {
        picture = scratch.filePath(QStringLiteral("scene.png"));
        if (!DrawScene().save(picture, "png")) {
            std::cerr << "cannot write the scene\n";
            return 1;
        }
    }
    constexpr int Gap = 12;
    constexpr int Caption = 28;
    const struct {
        int loading;
        const char* name;
    } modes[] = {{0, "Cut"}, {1, "Stretch"}, {2, "Fit"}, {3, "Fill"}};
    QImage sheet(4 * PictureWidth + 5 * Gap, PictureHeight + 2 * Gap + Caption, QImage::Format_RGB32);
    sheet.fill(QColor(235, 235, 235));
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(16);
    font.setBold(true);
    painter.setFont(font);
    int left = Gap;
    for (const auto& mode : modes) {
        WorkingImages images;
        bool loaded = false;
        LoadSourcePicture(picture.toStdString(), mode.loading, images.SourceImage, loaded);
        painter.drawImage(left, Gap, ToQImage(images.SourceImage));
        painter.setPen(QColor(120, 120, 120));
        painter.drawRect(left - 1, Gap - 1, PictureWidth + 1, PictureHeight + 1);
        painter.setPen(Qt::black);
        painter.drawText(QRect(left, Gap + PictureHeight, PictureWidth, Caption + Gap), Qt::AlignCenter,
                         QString::fromLatin1(mode.name));
        left += PictureWidth + Gap;
    }
    painter.end();
    if (!sheet.save(output, "png")) {
        std::cerr << "cannot write " << output.toStdString() << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: loading-modes OUTPUT.png [PICTURE]\n";
        return 2;
    }
    try {
        return Run(QString::fromLocal8Bit(argv[1]), argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString());
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
