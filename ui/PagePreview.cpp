#include "PagePreview.h"

#include "MessageTexts.h"
#include "WholeZoomView.h"
#include "imaging/QImageConversion.h"
#include "imaging/WorkingImages.h"
#include "pipeline/Pipeline.h"

#include <QCheckBox>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <exception>

namespace edgewise {

PagePreview::PagePreview(const Image32* picture, QWidget* parent)
    : QWidget(parent), picture_(picture ? *picture : SamplePicture()) {
    view_ = new WholeZoomView({PictureWidth, PictureHeight}, this);
    view_->setObjectName(QStringLiteral("PreviewPage"));
    counts_ = new QLabel(this);
    counts_->setObjectName(QStringLiteral("PreviewCounts"));
    // A long message wraps rather than widening the dialog.
    counts_->setWordWrap(true);
    // Room for two lines kept from the start, so that the counts never push into the page.
    counts_->setMinimumHeight(2 * counts_->fontMetrics().lineSpacing());
    tint_ = new QCheckBox(tr("&Tint the areas (too small ones red)"), this);
    tint_->setObjectName(QStringLiteral("PreviewTint"));
    tint_->setToolTip(tr("Colours each area of the preview, and the ones too small to colour red"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(view_, 1);
    layout->addWidget(counts_);
    layout->addWidget(tint_);
    connect(tint_, &QCheckBox::toggled, this, &PagePreview::showPage);
    timer_.setSingleShot(true);
    timer_.setInterval(CoalesceMilliseconds);
    connect(&timer_, &QTimer::timeout, this, [this] { redraw(pending_); });
}

void PagePreview::schedule(const OutlineSettings& settings) {
    pending_ = settings;
    // Starting a running timer restarts its interval: edits at 0, 6 and 12 ms give one redraw at
    // about 22 ms, with the settings of the last.
    timer_.start();
}

void PagePreview::flush() {
    // Without a scheduled redraw nothing happens. Stopping the timer keeps the same settings from
    // being drawn a second time.
    if (timer_.isActive()) {
        timer_.stop();
        redraw(pending_);
    }
}

void PagePreview::redraw(const OutlineSettings& settings) {
    try {
        const Image32& picture = pictureFor_ ? pictureFor_(settings.Loading) : picture_;
        // The run's own images: what it writes stays here.
        Image32 page(picture.width(), picture.height());
        Image32 thumb(ThumbWidth, ThumbHeight);
        bool ready = false;
        ProcessImage({picture, page, thumb, ready}, settings, {});
        figures_ = CountPageAreas(page);
        page_ = std::move(page);
        problem_.clear();
    } catch (const std::exception& error) {
        // The same values end a run with this message (or the picture cannot be placed again); the
        // preview says so instead of a page.
        page_.reset();
        problem_ = QString::fromUtf8(error.what());
    }
    showPage();
}

QString PagePreview::countsText() const {
    if (!page_) {
        return tr("No page: %1").arg(TranslatedMessage(problem_));
    }
    return tr("%1 areas to colour, %2 too small").arg(figures_.areasToColour).arg(figures_.tooSmall);
}

void PagePreview::showPage() {
    counts_->setText(countsText());
    if (!page_) {
        view_->setImage({});
        return;
    }
    view_->setImage(ToQImage(tint_->isChecked() ? TintedAreas(*page_) : *page_));
}

Image32 PagePreview::SamplePicture() {
    // A house under the sun on a hill: flat colours, as a drawing would have them.
    QImage image(PictureWidth, PictureHeight, QImage::Format_RGB32);
    image.fill(QColor(170, 215, 255));
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 220, 0));
    painter.drawEllipse(QPoint(290, 55), 32, 32);
    painter.setBrush(QColor(60, 170, 60));
    painter.drawEllipse(QRect(-60, 170, 480, 200));
    painter.setBrush(QColor(220, 60, 50));
    painter.drawRect(110, 120, 110, 80);
    painter.setBrush(QColor(120, 70, 30));
    // The base at y 122 lies below the wall's top at y 120, so no strip of sky shows between roof
    // and wall.
    const QPoint roof[] = {{100, 122}, {165, 70}, {230, 122}};
    painter.drawPolygon(roof, 3);
    painter.setBrush(QColor(255, 255, 255));
    painter.drawRect(130, 140, 25, 25);
    painter.setBrush(QColor(90, 50, 20));
    painter.drawRect(178, 150, 24, 50);
    // The painter must let go of the image before its pixels are read for the conversion.
    painter.end();
    return ToImage32(image);
}

} // namespace edgewise
