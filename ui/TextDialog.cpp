/*
 * Builds a dialog of one text and two buttons from the parts a derived class passes in. The
 * constructor makes the widgets, sizes and lays out the dialog, then reads the file; only a
 * successful read makes isReady() true, so it is to be asked before the dialog is shown. Later
 * resizes go through the same layout function.
 */
#include "TextDialog.h"

#include "DialogLayouts.h"
#include "Memo.h"
#include "MessageDetails.h"
#include "TextFile.h"

#include <QPushButton>
#include <QResizeEvent>
#include <optional>

namespace edgewise {

TextDialog::TextDialog(const TextDialogParts& parts, Interaction& interaction, QWidget* parent)
    : FixedDialog(parent), interaction_(interaction), layOut_(parts.layOut) {
    setWindowTitle(parts.title);
    setFont(BoldDialogFont());
    memo1_ = new Memo(this);
    memo1_->setObjectName(QStringLiteral("Memo1"));
    memo1_->setAccessibleName(parts.textName);
    button1_ = new QPushButton(parts.button1, this);
    button1_->setObjectName(QStringLiteral("Button1"));
    button2_ = new QPushButton(parts.button2, this);
    button2_->setObjectName(QStringLiteral("Button2"));
    // The clicks reach the dialog's own handlers, which exist once its construction is done.
    connect(button1_, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(button2_, &QPushButton::clicked, this, [this] { Button2Click(); });
    button1_->setDefault(true);

    const QSize client = PlaceCentred(parts.outer);
    if (parts.smallestOuter.isValid()) {
        // The minimum is capped at the size the dialog has now, in each direction, so that it
        // cannot demand more than was given.
        AllowResizing(ClientSizeForOuter(parts.smallestOuter, ExpectedFrame()).boundedTo(client));
    }
    LayOut(client);
    if (const std::optional<QStringList> text = ReadTextLines(parts.file)) {
        memo1_->SetLines(*text);
        ready_ = true;
    } else {
        interaction_.showErrorMessage(parts.cannotRead, MessageDetails::ForProgramText(parts.file));
    }
    // Reached whether or not the text was read, so a busy cursor set earlier ends here; with none
    // set, QtInteraction ignores the call.
    interaction_.setBusyCursor(false);
}

void TextDialog::resizeEvent(QResizeEvent* event) {
    FixedDialog::resizeEvent(event);
    // LayOut needs the widgets, so a resize before they are made is passed over.
    if (memo1_ != nullptr) {
        LayOut(size());
    }
}

void TextDialog::LayOut(QSize client) {
    const TextDialogLayout layout = layOut_(client);
    memo1_->setGeometry(layout.memo1);
    button1_->setGeometry(layout.button1);
    button2_->setGeometry(layout.button2);
}

} // namespace edgewise
