#pragma once

#include "imaging/Image32.h"
#include "imaging/QImageConversion.h"

#include <QImage>
#include <QMdiSubWindow>
#include <QWidget>

class QMenu;

namespace edgewise {

// The client area of a picture window: paints the image unscaled at (0, 0) while its flag is set,
// otherwise only the plain background, and opens the window's popup menu on a right click.
class PictureView : public QWidget {
    Q_OBJECT
public:
    PictureView(const Image32& image, const bool& shown, QMenu& popupMenu, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    const Image32& image_;
    const bool& shown_;
    QMenu& popupMenu_;
};

// A fixed picture window inside the main window: 355 x 265 client, a title without system menu or
// caption buttons, not resizable, and close requests are refused.
class PictureWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    PictureWindow(const QString& caption, const Image32& image, const bool& shown, QWidget* parent);

    PictureView& view() const { return *view_; }
    QMenu& popupMenu() const { return *popupMenu_; }
    // Paints the window's picture at once.
    void RepaintPicture();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QMenu* popupMenu_ = nullptr;
    PictureView* view_ = nullptr;
};

} // namespace edgewise
