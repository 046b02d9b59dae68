#pragma once

#include "FixedDialog.h"
#include "Interaction.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

class QPushButton;

namespace edgewise {

class Memo;

// Where a text dialog's text and its two buttons go in a client area of the given size.
struct TextDialogLayout {
    QRect memo1;
    QRect button1;
    QRect button2;
};

// What makes a text dialog the agreement or the help.
struct TextDialogParts {
    QString title;
    QSize outer;        // the dialog's outer size, centred on its screen
    QString button1;    // the default button's caption
    QString button2;    // the other button's caption
    QString file;       // the text file shown
    QString cannotRead; // the message when it cannot be read
    std::function<TextDialogLayout(QSize client)> layOut;
    // Empty for a fixed size; otherwise the user may resize the dialog down to this outer size.
    QSize smallestOuter;
    QString textName; // what a screen reader calls the text
};

// A program text read from a file, under two buttons, the first the default; the text scrolls. Not
// ready (and not shown) when the text cannot be read: the message says so, with the file in its
// details.
class TextDialog : public FixedDialog {
    Q_OBJECT
public:
    bool isReady() const { return ready_; }

protected:
    TextDialog(const TextDialogParts& parts, Interaction& interaction, QWidget* parent);

    virtual void Button1Click() = 0;
    virtual void Button2Click() = 0;

    Interaction& interaction() const { return interaction_; }
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOut(QSize client);

    Interaction& interaction_;
    std::function<TextDialogLayout(QSize client)> layOut_;
    bool ready_ = false;

    Memo* memo1_ = nullptr;
    QPushButton* button1_ = nullptr;
    QPushButton* button2_ = nullptr;
};

} // namespace edgewise
