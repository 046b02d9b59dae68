// A close asked for during a run waits for the outermost run, however deep the runs are nested.
#include "app/ReentrantRun.h"

#include <QTest>
#include <optional>

using namespace edgewise;

class ReentrantRunTest : public QObject {
    Q_OBJECT

private slots:
    void closeWaitsForTheOutermostRun_data() {
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("closeAt"); // the depth at which the close is asked for
        QTest::newRow("one run") << 1 << 1;
        QTest::newRow("asked in the inner run") << 3 << 3;
        QTest::newRow("asked in the middle run") << 3 << 2;
    }
    void closeWaitsForTheOutermostRun() {
        QFETCH(int, depth);
        QFETCH(int, closeAt);
        ReentrantRun run;
        QVERIFY(!run.takeDueClose());
        // Enters depth runs one inside the other, asks for the close at closeAt, and leaves them.
        int dueWhileRunning = 0;
        const auto enter = [&](auto&& self, int level) -> void {
            if (level > depth) {
                return;
            }
            const ReentrantRun::Scope scope(run);
            QVERIFY(run.running());
            if (level == closeAt) {
                run.deferClose();
            }
            self(self, level + 1);
            dueWhileRunning += run.takeDueClose() ? 1 : 0;
        };
        enter(enter, 1);
        QCOMPARE(dueWhileRunning, 0);
        QVERIFY(!run.running());
        QVERIFY(run.takeDueClose());
        QVERIFY(!run.takeDueClose()); // once
    }
};

QTEST_GUILESS_MAIN(ReentrantRunTest)
#include "ReentrantRunTest.moc"
