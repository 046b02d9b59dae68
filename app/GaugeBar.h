#pragma once

#include <QHash>
#include <QProgressBar>
#include <QStaticText>

namespace edgewise {

// The percentage bar of the main window: a blue bar over white with the value as centred text,
// drawn in black over the white part and in white over the bar. It is repainted at once on every
// new value (QProgressBar::setValue does that), about a hundred times per run, so its painting is
// kept cheap: it covers its whole rectangle itself, so nothing underneath is painted again, and the
// text of each percentage is laid out once and reused.
class GaugeBar : public QProgressBar {
    Q_OBJECT
public:
    static constexpr QRgb BarColour = 0xff0000ff;   // blue
    static constexpr QRgb EmptyColour = 0xffffffff; // white
    static constexpr QRgb BorderColour = 0xff808080;

    explicit GaugeBar(QWidget* parent = nullptr);

    // The inner area that the bar fills, inside the one-pixel border.
    QRect barArea() const;
    // How many pixels of barArea()'s width the bar covers at the current value.
    int filledWidth() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const QStaticText& textFor(const QString& text);

    // Laid-out texts by their content: one per percentage shown so far.
    QHash<QString, QStaticText> texts_;
};

} // namespace edgewise
