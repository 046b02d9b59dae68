/*
 * Turns QPlainTextEdit into a read-only, wrapping text pane whose whole content is replaced by
 * each SetLines call.
 */
#include "Memo.h"

namespace edgewise {

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void Memo::SetLines(const QStringList& lines) {
    // An empty list clears the memo.
    setPlainText(lines.join(u'\n'));
}

} // namespace edgewise
