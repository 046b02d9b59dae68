#include "FixedDialog.h"

#include "DialogLayouts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace edgewise {

FixedDialog::FixedDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setModal(true);
}

void FixedDialog::Leave(int result) {
    leaving_ = true;
    done(result);
    leaving_ = false;
}

void FixedDialog::reject() {
    // Escape lands here; only Leave ends the dialog.
}

void FixedDialog::closeEvent(QCloseEvent* event) {
    // Accepted only while Leave closes the dialog itself, so that a close request from outside
    // neither closes it nor replaces its result.
    if (leaving_) {
        event->accept();
    } else {
        event->ignore();
    }
}

QSize FixedDialog::PlaceCentred(QSize outer) {
    // The frame is known once the native window exists (where the window system tells it early).
    create();
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QSize client = ClientSizeForOuter(outer, frame);
    setFixedSize(client);
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        move(CentredOrigin(screen->geometry(), outer));
    }
    return client;
}

void FixedDialog::RemoveDefaultButtons() {
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

QFont BoldDialogFont(int pixelSize) {
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

} // namespace edgewise
