#pragma once

#include "imaging/PlacedPicture.h"
#include "pipeline/PageAdvice.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <optional>

namespace edgewise {

// Tries the presets, the ways of loading and the colour levels on a picture whose page came out
// nearly blank or mostly black, on a thread of its own so that the window stays free, and tells the
// status line that names what gives a page.
class PageAdviser : public QObject {
    Q_OBJECT
public:
    explicit PageAdviser(QObject* parent = nullptr);

    // Starts the trials on a copy of the picture. An earlier search still under way is forgotten.
    void start(const PlacedPicture& picture, const OutlineSettings& current, const PageVerdict& verdict);
    // A new run or picture makes the advice of a search under way stale: it is not told.
    void forget();
    // Waits until the search started last has ended, and tells its advice if it is still wanted.
    void waitForAdvice();

signals:
    void advised(const QString& text);

private:
    struct Outcome {
        std::optional<FoundChoice> found;
        bool pictureLost = false; // the picture could not be placed again
    };
    static Outcome Search(PlacedPicture picture, const OutlineSettings& current);
    void tell(int search, const Outcome& outcome);

    int search_ = 0; // the search whose advice is wanted
    int told_ = 0;
    PageVerdict verdict_;
    QFuture<Outcome> pending_; // of the search started last
    int pendingSearch_ = 0;
};

} // namespace edgewise
