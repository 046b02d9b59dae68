#pragma once

#include <QImage>
#include <QWidget>

namespace edgewise {

// Shows an image whole, centred, at the largest whole number of screen pixels per image pixel that its
// size allows and never below one, each image pixel a sharp square. Never smaller than the image.
class WholeZoomView : public QWidget {
    Q_OBJECT
public:
    explicit WholeZoomView(QSize imageSize, QWidget* parent = nullptr);

    // An empty image shows the background alone.
    void setImage(const QImage& image);
    // Screen pixels per image pixel, on each side.
    int zoom() const;
    // Where the image is drawn, in the widget's own pixels.
    QRectF imageRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize imageSize_;
    QImage image_;
};

} // namespace edgewise
