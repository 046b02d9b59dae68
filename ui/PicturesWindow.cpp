/*
 * Shows the picture pairs as a grid of icons in a list view over a model that makes its thumbnails
 * lazily. setPairs writes the summary line and hands the pairs to the model, whose reset makes the
 * view ask for its items again. When the view asks for an item's decoration, the model calls
 * Thumbnail, which reads both image files and paints them together, and keeps the pixmap until the
 * next setPairs. The row is the link between the parts: it indexes the pairs, their thumbnails and
 * the list's selection alike.
 */
#include "PicturesWindow.h"

#include <QAbstractListModel>
#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

namespace edgewise {

namespace {

constexpr int ThumbnailWidth = 178; // the outline at half size, rounded up
constexpr int ThumbnailHeight = 133;
constexpr int BandPadding = 4; // on either side of the words in the game's own band
constexpr int Margin = 3;

// The format is taken from the file's content rather than from its suffix. A file that cannot be
// read gives a null image, which Thumbnail checks for.
QImage ReadPicture(const QString& file) {
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

} // namespace

// The list's model, one row per pair in the order given. data() is const but fills the thumbnail
// cache, hence the mutable members.
class PairsModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void setPairs(std::vector<ShownPair> pairs) {
        // Everything between the begin and end calls counts as one reset: the view drops its
        // selection and what it knew of the rows, so no old index is used with the new pairs.
        beginResetModel();
        pairs_ = std::move(pairs);
        // Sized from pairs_, as the parameter has just been moved from. There must be one slot per
        // row, since data() indexes both vectors with the same number.
        thumbnails_.assign(pairs_.size(), std::nullopt);
        made_ = 0;
        endResetModel();
    }

    const std::vector<ShownPair>& pairs() const { return pairs_; }
    int made() const { return made_; }

    int rowCount(const QModelIndex& parent = {}) const override {
        // A flat list: only the invisible root has rows, an item has none.
        return parent.isValid() ? 0 : static_cast<int>(pairs_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount()) {
            return {};
        }
        const std::size_t row = static_cast<std::size_t>(index.row());
        const ShownPair& pair = pairs_[row];
        switch (role) {
        case Qt::DisplayRole:
            // Padded with zeros to three digits: 7 shows as 007, while 1234 stays whole.
            return pair.GameOwn ? tr("%1 · the game's own").arg(pair.Number, 3, 10, QLatin1Char('0'))
                                : QStringLiteral("%1").arg(pair.Number, 3, 10, QLatin1Char('0'));
        case Qt::DecorationRole:
            // An unreadable file also yields a pixmap, one that says so, and that is kept too; the
            // files are read again only after the next setPairs.
            if (!thumbnails_[row]) {
                thumbnails_[row] = PicturesWindow::Thumbnail(pair);
                ++made_;
            }
            return *thumbnails_[row];
        case Qt::ToolTipRole:
            return pair.GameOwn ? tr("Picture %1 came with the game; it is never removed or replaced.")
                                      .arg(pair.Number)
                                : tr("Picture %1").arg(pair.Number);
        case Qt::SizeHintRole:
            // 192 x 167, the thumbnail with room for its number below. It must not depend on the
            // row, because the view is told that all items have one size.
            return QSize(ThumbnailWidth + 2 * Margin + 8, ThumbnailHeight + 2 * Margin + 28);
        default:
            return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        // Nothing is dragged or edited here; the game's own pictures cannot even be picked for a change.
        if (!index.isValid()) {
            return Qt::NoItemFlags;
        }
        return pairs_[static_cast<std::size_t>(index.row())].GameOwn
                   ? Qt::ItemIsEnabled
                   : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

private:
    std::vector<ShownPair> pairs_;
    // Made when the view first asks for one, kept while the same pairs are shown.
    mutable std::vector<std::optional<QPixmap>> thumbnails_;
    mutable int made_ = 0;
};

PicturesWindow::PicturesWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PicturesWindow"));
    setWindowTitle(tr("Pictures"));
    auto* layout = new QVBoxLayout(this);
    summary_ = new QLabel(this);
    layout->addWidget(summary_);
    model_ = new PairsModel(this);
    list_ = new QListView(this);
    list_->setObjectName(QStringLiteral("Pairs"));
    list_->setAccessibleName(tr("Pictures in the game"));
    list_->setViewMode(QListView::IconMode);
    list_->setIconSize(QSize(ThumbnailWidth, ThumbnailHeight));
    list_->setResizeMode(QListView::Adjust);
    list_->setMovement(QListView::Static);
    list_->setWrapping(true);
    // Every item is the same size, so the view asks only the items it shows for their thumbnails.
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The view gets its selection model here, so connections to that model can be made only
    // afterwards.
    list_->setModel(model_);
    layout->addWidget(list_, 1);
    // 872 x 426 at first, room for about four items across and two down.
    resize(4 * (ThumbnailWidth + 30) + 40, 2 * (ThumbnailHeight + 50) + 60);
}

PicturesWindow::~PicturesWindow() = default;

void PicturesWindow::setPairs(std::vector<ShownPair> pairs) {
    // Counted before the pairs are moved into the model below.
    const auto own =
        std::count_if(pairs.begin(), pairs.end(), [](const ShownPair& pair) { return pair.GameOwn; });
    summary_->setText(
        tr("%n picture(s) in the game", nullptr, static_cast<int>(pairs.size())) +
        (own > 0 ? tr(", %n of them its own (marked)", nullptr, static_cast<int>(own)) : QString()));
    model_->setPairs(std::move(pairs));
}

int PicturesWindow::pairCount() const {
    return model_->rowCount();
}

// A number that is not among the pairs shown gives false.
bool PicturesWindow::isProtected(int number) const {
    const auto& pairs = model_->pairs();
    return std::any_of(pairs.begin(), pairs.end(),
                       [number](const ShownPair& pair) { return pair.Number == number && pair.GameOwn; });
}

std::vector<int> PicturesWindow::selectedNumbers() const {
    std::vector<int> numbers;
    const auto& pairs = model_->pairs();
    // Walks the rows instead of the selection's indexes, which follow the order of selecting, so
    // the numbers come out in the order shown.
    for (std::size_t row = 0; row < pairs.size(); ++row) {
        if (list_->selectionModel()->isRowSelected(static_cast<int>(row))) {
            numbers.push_back(pairs[row].Number);
        }
    }
    return numbers;
}

int PicturesWindow::thumbnailsMade() const {
    return model_->made();
}

QString PicturesWindow::OwnBandText() {
    return tr("game's own");
}

QRect PicturesWindow::OwnBandRect(const QFontMetrics& metrics, const QString& text) {
    // As wide as the words in the language shown, with a little room on each side.
    const QRect words = metrics.boundingRect(text);
    // Words 60 pixels wide give a band of 68; words 200 wide are held to the thumbnail's 178.
    return {0, 0, std::min(words.width() + 2 * BandPadding, ThumbnailWidth), metrics.height() + 2};
}

// Painted from back to front: outline, small picture, band, frame. Either image may be missing;
// the rest is still drawn.
QPixmap PicturesWindow::Thumbnail(const ShownPair& pair) {
    QPixmap thumbnail(ThumbnailWidth, ThumbnailHeight);
    thumbnail.fill(Qt::white);
    QPainter painter(&thumbnail);
    const QImage outline = ReadPicture(pair.Outline);
    if (!outline.isNull()) {
        painter.drawImage(
            QRect(0, 0, ThumbnailWidth, ThumbnailHeight),
            outline.scaled(ThumbnailWidth, ThumbnailHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    } else {
        painter.drawText(thumbnail.rect(), Qt::AlignCenter, tr("cannot be read"));
    }
    const QImage small = ReadPicture(pair.Small);
    if (!small.isNull()) {
        // One pixel is left free at the right and bottom for the outer frame: a 32 x 32 picture
        // starts at (145, 100) and ends at (176, 131).
        const QRect corner(ThumbnailWidth - small.width() - 1, ThumbnailHeight - small.height() - 1,
                           small.width(), small.height());
        painter.drawImage(corner, small);
        painter.setPen(QColor(90, 90, 90));
        // A one-pixel pen draws the right and bottom lines at x + width and y + height, so for
        // that picture the lines run at 144 and 177 across, just outside it.
        painter.drawRect(corner.adjusted(-1, -1, 0, 0));
    }
    if (pair.GameOwn) {
        // A band over the top-left corner marks the game's own pictures.
        const QString text = OwnBandText();
        const QRect band = OwnBandRect(painter.fontMetrics(), text);
        painter.fillRect(band, QColor(40, 90, 170));
        painter.setPen(Qt::white);
        painter.drawText(band, Qt::AlignCenter, text);
    }
    painter.setPen(QColor(160, 160, 160));
    // Made one smaller for the same reason: the lines fall on column 177 and row 132, the last
    // ones inside the pixmap.
    painter.drawRect(thumbnail.rect().adjusted(0, 0, -1, -1));
    return thumbnail;
}

} // namespace edgewise
