// The memory set-up of the programs that run the pipeline again and again: a run's working images,
// freed at its end, are reused by the next run instead of being faulted in from the system anew.
#include "imaging/Image32.h"
#include "imaging/OutlinePasses.h"
#include "imaging/WorkingMemory.h"

#include <QTest>
#include <sys/resource.h>

using namespace edgewise;

namespace {

long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The faults of 20 rounds of the working images of one run at the page's size, made and freed.
long FaultsOfRounds() {
    const long before = MinorFaults();
    volatile int seen = 0; // keeps the images from being optimised away
    for (int round = 0; round < 20; ++round) {
        const Image32 outline(355, 265);
        const PlanarPicture plain(355, 265);
        const PlanarPicture work(355, 265);
        seen = seen + outline.bytes()[1000] + plain.channels[0].at(100, 100) + work.channels[2].at(200, 200);
    }
    return MinorFaults() - before;
}

} // namespace

class TestWorkingMemory : public QObject {
    Q_OBJECT

private slots:
    void freedWorkingImagesAreReused() {
        KeepWorkingMemory();
        FaultsOfRounds(); // the first round takes the memory from the system
        // 20 rounds of about 1.5 MB would fault some 7,000 pages if each were given back.
        const long faults = FaultsOfRounds();
        QVERIFY2(faults < 100, qPrintable(QString::number(faults) + " page faults"));
    }
};

QTEST_APPLESS_MAIN(TestWorkingMemory)
#include "tst_workingmemory.moc"
