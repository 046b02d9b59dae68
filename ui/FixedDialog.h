#pragma once

#include <QDialog>
#include <QFont>

namespace edgewise {

// A modal dialog with a fixed border, a title but no system menu or close box, that is left only
// through its own buttons: Escape and close requests are refused, and no button is a default button.
class FixedDialog : public QDialog {
    Q_OBJECT
public:
    explicit FixedDialog(QWidget* parent = nullptr);

    // Leaves the dialog with the given result; the only way out.
    void Leave(int result);

    void reject() override;

protected:
    // Gives the dialog the outer size, centred on its screen, and returns the client size that the
    // layout works with.
    QSize PlaceCentred(QSize outer);
    QMargins ExpectedFrame() const;
    // Takes automatic default-button behaviour from every button of the dialog.
    void RemoveDefaultButtons();

    void closeEvent(QCloseEvent* event) override;

private:
    bool leaving_ = false;
};

// Bold in the system's default family, of the given pixel height.
QFont BoldDialogFont(int pixelSize = 13);

} // namespace edgewise
