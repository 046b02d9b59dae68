#pragma once

#include <QDialog>
#include <QFontMetrics>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

class QLabel;
class QListView;

namespace edgewise {

// One picture pair of the game as the Pictures window shows it.
struct ShownPair {
    int Number = 0;
    QString Outline;      // the outline's file
    QString Small;        // the small picture's file
    bool GameOwn = false; // one of the game's own pictures: marked, and never removed or replaced
};

class PairsModel;

// Every picture pair of the game, each as a thumbnail of its outline with its small picture in the
// corner, and its number; the game's own pictures are marked. A thumbnail is made only when it first
// comes into view, so that a set of a thousand pairs opens at once.
class PicturesWindow : public QDialog {
    Q_OBJECT
public:
    explicit PicturesWindow(QWidget* parent = nullptr);
    ~PicturesWindow() override;

    // Shows these pairs, in their order, in place of those shown before.
    void setPairs(std::vector<ShownPair> pairs);

    QListView& list() const { return *list_; }
    int pairCount() const;
    // Whether the pair shown with this number may not be changed (the game's own pictures).
    bool isProtected(int number) const;
    // The numbers of the pairs selected, in the order shown.
    std::vector<int> selectedNumbers() const;
    // How many thumbnails have been made since the pairs were set.
    int thumbnailsMade() const;

    // A pair's thumbnail: the outline at half size, its small picture over its bottom-right corner.
    static QPixmap Thumbnail(const ShownPair& pair);
    // The words on the band that marks the game's own pictures, and the band over the top-left corner
    // that holds them in the font given.
    static QString OwnBandText();
    static QRect OwnBandRect(const QFontMetrics& metrics, const QString& text);

private:
    PairsModel* model_ = nullptr;
    QListView* list_ = nullptr;
    QLabel* summary_ = nullptr;
};

} // namespace edgewise
