#pragma once

#include <QDialog>
#include <QFont>

namespace edgewise {

// A modal dialog with a title and a close button, of a fixed size unless it allows resizing. Escape
// and the close button do what the dialog's cancelling button does; Enter presses its default button.
class FixedDialog : public QDialog {
    Q_OBJECT
public:
    explicit FixedDialog(QWidget* parent = nullptr);

    // Escape, the close button and a close request from outside land here.
    void reject() override;

protected:
    // The click of the button that cancels the dialog (for a dialog with one button, that button).
    virtual void CancelClick() = 0;

    // Gives the dialog the outer size, centred on its screen, and returns the client size that the
    // layout works with.
    QSize PlaceCentred(QSize outer);
    QMargins ExpectedFrame() const;
    // From now on the user may make the dialog larger, down to this client size at the smallest.
    void AllowResizing(QSize smallestClient);
};

// Bold in the system's default family, of the given pixel height.
QFont BoldDialogFont(int pixelSize = 13);

} // namespace edgewise
