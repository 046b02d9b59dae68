/*
 * Checks that a message box opened through QtInteraction shows the arrow cursor while it is open,
 * and that the cursor from before is back once it closes. The box blocks in its own modal loop, so
 * a timer started beforehand finds it from inside, records the cursor and the text, and presses
 * OK. The last check clears the busy cursor and expects no override cursor to be left.
 */
#include "ui/QtInteraction.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <optional>

using namespace edgewise;

class QtInteractionTest : public QObject {
    Q_OBJECT

private slots:
    void boxesShowTheArrow_data();
    void boxesShowTheArrow();
};

namespace {

std::optional<Qt::CursorShape> OverrideShape() {
    if (const QCursor* cursor = QApplication::overrideCursor()) {
        return cursor->shape();
    }
    // Qt returns a null pointer when no override cursor is set; the empty optional lets the tests
    // compare that state like any shape.
    return std::nullopt;
}

} // namespace

void QtInteractionTest::boxesShowTheArrow_data() {
    QTest::addColumn<bool>("busy");
    QTest::addColumn<bool>("exception");
    QTest::newRow("error message under the hourglass") << true << false;
    QTest::newRow("error box of an exception under the hourglass") << true << true;
    QTest::newRow("error message with no cursor set") << false << false;
}

void QtInteractionTest::boxesShowTheArrow() {
    QFETCH(bool, busy);
    QFETCH(bool, exception);
    QtInteraction interaction;
    interaction.setBusyCursor(busy);
    const std::optional<Qt::CursorShape> before = OverrideShape();

    // Answers the box from inside its own modal loop: looks for it on every pass and presses OK.
    std::optional<Qt::CursorShape> whileOpen;
    QString shownText;
    QTimer answer;
    answer.setInterval(0);
    connect(&answer, &QTimer::timeout, this, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (box && box->isVisible()) {
                whileOpen = OverrideShape();
                shownText = box->text();
                // Stopped before the click, so no later pass overwrites what was recorded.
                answer.stop();
                box->button(QMessageBox::Ok)->click();
                return;
            }
        }
    });
    answer.start();
    if (exception) {
        interaction.showException(QStringLiteral("first\rsecond"));
    } else {
        interaction.showErrorMessage(QStringLiteral("first\rsecond"));
    }
    answer.stop();

    // Also fails if no box was found, because whileOpen is then still empty.
    QCOMPARE(whileOpen, std::optional(Qt::ArrowCursor));
    QCOMPARE(shownText, QStringLiteral("first\nsecond"));
    QCOMPARE(OverrideShape(), before);
    interaction.setBusyCursor(false);
    QCOMPARE(OverrideShape(), std::nullopt);
}

QTEST_MAIN(QtInteractionTest)
#include "QtInteractionTest.moc"
