#include "app/GaugeBar.h"

#include <QFrame>
#include <QImage>
#include <QTest>
#include <memory>

using namespace edgewise;

namespace {

constexpr QSize GaugeSize(197, 30); // the gauge's size in the main window's usual layout

QFont GaugeFont(int pixelSize = 20) {
    QFont font;
    font.setPixelSize(pixelSize);
    return font;
}

std::unique_ptr<GaugeBar> MakeGauge(int value, const QFont& font = GaugeFont()) {
    auto gauge = std::make_unique<GaugeBar>();
    gauge->setRange(0, 100);
    gauge->setFont(font);
    gauge->resize(GaugeSize);
    gauge->setValue(value);
    return gauge;
}

QImage Picture(GaugeBar& gauge) {
    return gauge.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

} // namespace

class GaugeBarTest : public QObject {
    Q_OBJECT

private slots:
    // The bar covers value% of the inner width in blue, the rest is white, the border grey, and the
    // percentage stands in the middle: dark over the white part, light over the bar.
    void drawsBarBorderAndText_data() {
        QTest::addColumn<int>("value");
        for (const int value : {0, 1, 33, 50, 66, 99, 100}) {
            QTest::addRow("%d%%", value) << value;
        }
    }
    void drawsBarBorderAndText() {
        QFETCH(int, value);
        const auto gauge = MakeGauge(value);
        const QImage picture = Picture(*gauge);
        const QRect area = gauge->barArea();
        QCOMPARE(area, QRect(1, 1, GaugeSize.width() - 2, GaugeSize.height() - 2));
        QCOMPARE(gauge->filledWidth(), value * area.width() / 100);

        const QRgb border = GaugeBar::BorderColour;
        for (int x = 0; x < GaugeSize.width(); ++x) {
            QCOMPARE(picture.pixel(x, 0), border);
            QCOMPARE(picture.pixel(x, GaugeSize.height() - 1), border);
        }
        // The top row of the bar lies above the text.
        for (int x = area.left(); x <= area.right(); ++x) {
            const bool filled = x < area.left() + gauge->filledWidth();
            QCOMPARE(picture.pixel(x, area.top()), filled ? GaugeBar::BarColour : GaugeBar::EmptyColour);
        }

        int darkOnWhite = 0;
        int lightOnBlue = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                const bool filled = x < area.left() + gauge->filledWidth();
                darkOnWhite += !filled && pixel.lightness() < 100 ? 1 : 0;
                lightOnBlue += filled && pixel.red() > 150 ? 1 : 0;
            }
        }
        // Where the text lies follows from the font; for 0% and 100% it is all on one side.
        QVERIFY(darkOnWhite + lightOnBlue > 20);
        QCOMPARE(darkOnWhite > 0, value < 55);
        QCOMPARE(lightOnBlue > 0, value > 45);
    }

    // The texts are laid out once and reused: a gauge that has shown every percentage, and one
    // whose font changed afterwards, paint exactly as a fresh gauge does.
    void reusedTextsPaintAsFreshOnes() {
        const auto used = MakeGauge(0);
        for (int value = 0; value <= 100; ++value) {
            used->setValue(value);
            Picture(*used);
        }
        for (const int value : {0, 7, 42, 50, 100}) {
            used->setValue(value);
            QCOMPARE(Picture(*used), Picture(*MakeGauge(value)));
        }
        used->setFont(GaugeFont(14));
        used->setValue(42);
        QCOMPARE(Picture(*used), Picture(*MakeGauge(42, GaugeFont(14))));
        QVERIFY(Picture(*used) != Picture(*MakeGauge(42)));
    }

    // A new value is painted at once, inside setValue, while the panel underneath is left alone;
    // the style's polish at the first show must not undo that.
    void newValuePaintsAtOnceWithoutThePanel() {
        QWidget window;
        window.resize(800, 100);
        auto* panel = new QFrame(&window);
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setAutoFillBackground(true);
        panel->setGeometry(5, 40, 790, 40);
        auto* gauge = new GaugeBar(panel);
        gauge->setRange(0, 100);
        gauge->setGeometry(QRect(QPoint(493, 5), GaugeSize));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();

        const PaintCounter panelPaints(*panel);
        const PaintCounter gaugePaints(*gauge);
        for (int value = 1; value <= 10; ++value) {
            gauge->setValue(value);
            QCOMPARE(gaugePaints.count, value);
        }
        gauge->setValue(10);
        QCOMPARE(gaugePaints.count, 10);
        QCOMPARE(panelPaints.count, 0);
    }
};

QTEST_MAIN(GaugeBarTest)
#include "GaugeBarTest.moc"
