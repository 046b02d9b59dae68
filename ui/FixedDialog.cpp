#include "FixedDialog.h"

#include "DialogLayouts.h"

#include <QApplication>
#include <QScreen>
#include <QWindow>

namespace edgewise {

FixedDialog::FixedDialog(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setModal(true);
}

void FixedDialog::reject() {
    CancelClick();
}

QSize FixedDialog::PlaceCentred(QSize outer) {
    const QSize client = ClientSizeForOuter(outer, ExpectedFrame());
    setFixedSize(client);
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        move(CentredOrigin(screen->geometry(), outer));
    }
    return client;
}

void FixedDialog::AllowResizing(QSize smallestClient) {
    setMinimumSize(smallestClient);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

QMargins FixedDialog::ExpectedFrame() const {
    // The window system tells a frame only once a window is shown; the window this dialog opens
    // above wears the same decoration. Without one the frame counts as none.
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (owner && owner->isVisible() && owner->windowHandle()) {
        return owner->windowHandle()->frameMargins();
    }
    return {};
}

QFont BoldDialogFont(int pixelSize) {
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

} // namespace edgewise
