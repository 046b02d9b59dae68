#include "settings/OutlineSettings.h"

#include <QTest>

using edgewise::OutlineSettings;

class TestOutlineSettings : public QObject {
    Q_OBJECT

private slots:
    void defaultsHoldTheBuiltInValues() {
        OutlineSettings defaults;
        defaults.Scale = 7; // every field is overwritten, not just the ones that start at 0
        defaults.MakeSmoothing = true;
        edgewise::InitDefaultSettings(defaults);

        // Rows y = 1..5 from the top, columns x = 1..5 from the left.
        constexpr int grid[5][5] = {
            {0, 0, 0, 0, 0}, {0, -5, -5, -5, 0}, {0, -5, 100, -5, 0}, {0, -5, -5, -5, 0}, {0, 0, 0, 0, 0}};
        for (int y = 1; y <= 5; ++y) {
            for (int x = 1; x <= 5; ++x) {
                QCOMPARE(defaults.filter(x, y), grid[y - 1][x - 1]);
            }
        }
        // The counts cover all 25 cells: 16 zeros in the outer ring, 8 weights of -5 around the
        // centre, and the single 100.
        QCOMPARE(std::count(defaults.Filter.begin(), defaults.Filter.end(), 0), 16);
        QCOMPARE(std::count(defaults.Filter.begin(), defaults.Filter.end(), -5), 8);
        QCOMPARE(defaults.Filter[12], 100); // stored x outer, y inner: Filter[3][3] is the 13th
        QCOMPARE(defaults.Scale, 1);
        QCOMPARE(defaults.Offset, 300);
        QCOMPARE(defaults.MakeSmoothing, false);
        QCOMPARE(defaults.Converting, 2);
        QCOMPARE(defaults.Loading, 0);
    }

    void storageOrderIsColumnOuterRowInner() {
        OutlineSettings settings;
        // The built-in grid is symmetric and cannot reveal swapped coordinates, so two mirrored
        // cells get different values. The index is (x - 1) * 5 + (y - 1): 5 for (2, 1) and 1 for
        // (1, 2).
        settings.filter(2, 1) = 21;
        settings.filter(1, 2) = 12;
        QCOMPARE(settings.Filter[5], 21);
        QCOMPARE(settings.Filter[1], 12);
    }
};

QTEST_APPLESS_MAIN(TestOutlineSettings)
#include "tst_outlinesettings.moc"
