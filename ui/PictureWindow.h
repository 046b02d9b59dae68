#pragma once

#include "imaging/Image32.h"
#include "imaging/QImageConversion.h"

#include <QImage>
#include <QMdiSubWindow>
#include <QWidget>

class QMenu;
class QScrollArea;

namespace edgewise {

// The client area of a picture window: paints the image at its zoom, each picture pixel a square of
// whole screen pixels, at (0, 0) while its flag is set, otherwise only the plain background, and
// opens the window's popup menu on a right click or the menu key. Zoom step z shows the picture as
// large as z times its size in the widget's own pixels allows with whole screen pixels: at a device
// pixel ratio of 2, step 1 is two screen pixels per picture pixel. It takes the keyboard focus, and
// shows it with a frame. The picture is converted for the screen once per change, not on every paint.
class PictureView : public QWidget {
    Q_OBJECT
public:
    PictureView(const Image32& image, const bool& shown, QMenu& popupMenu, QWidget* parent = nullptr);

    int zoom() const { return zoom_; }
    void setZoom(int zoom);
    // Screen pixels per picture pixel at the zoom, on the screen the view is on.
    int deviceZoom() const;
    // The image has new pixels: they are converted at the next paint.
    void pictureChanged() { converted_ = false; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The size that holds the picture at the zoom, on the current screen.
    void FitSizeToZoom();
    void DrawFocusFrame(QPainter& painter);

    const Image32& image_;
    const bool& shown_;
    QMenu& popupMenu_;
    QImage picture_;
    bool converted_ = false;
    int zoom_ = 1;
};

// A picture window inside the main window: a 355 x 265 client at first, a title without system menu
// or caption buttons, and close requests are refused. Made smaller than its picture it scrolls;
// it zooms by whole steps, and each step resizes it to show the whole picture as far as the
// workspace it lies in allows.
class PictureWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    static constexpr int LargestZoom = 8;

    PictureWindow(const QString& caption, const Image32& image, const bool& shown, QWidget* parent);

    PictureView& view() const { return *view_; }
    QScrollArea& scrollArea() const { return *scrollArea_; }
    QMenu& popupMenu() const { return *popupMenu_; }
    // The picture has changed: converts it again and paints it at once.
    void RepaintPicture();

    void ZoomIn();
    void ZoomOut();
    void ActualSize();
    // Zoom step zoom, the window fitted to it.
    void ZoomTo(int zoom);

    // Where the window was left, and its zoom, as a later start puts them back.
    QRect placement() const { return geometry(); }
    void restorePlacement(const QRect& geometry, int zoom);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The size that shows the whole picture, within the workspace, moved back into it if need be.
    void FitToPicture();

    QMenu* popupMenu_ = nullptr;
    QScrollArea* scrollArea_ = nullptr;
    PictureView* view_ = nullptr;
    bool sized_ = false;
};

} // namespace edgewise
