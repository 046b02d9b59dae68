#pragma once

#include "imaging/AreaCounting.h"
#include "imaging/Image32.h"
#include "settings/OutlineSettings.h"

#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;

namespace edgewise {

class WholeZoomView;

// The loaded picture placed in a way of loading (the Loading value), for a preview that follows
// that choice too. Throws std::runtime_error when the picture cannot be placed again.
using PictureForLoading = std::function<const Image32&(std::int32_t loading)>;

// The page the current picture would give with the values as edited, shown whole at 1:1 or a larger
// whole zoom as room allows; below it, never over it, "N areas to colour, M too small" and a switch that
// tints every area a light colour of its own and the too-small ones red. Runs the pipeline on a copy of the
// picture with no progress, pump or stop calls, so the working images, their flags and the gauge never see
// it.
class PagePreview : public QWidget {
    Q_OBJECT
public:
    // Edits that come together (a preset fills every control) make one redraw.
    static constexpr int CoalesceMilliseconds = 10;

    // Without a picture the preview shows a drawn sample.
    explicit PagePreview(const Image32* picture, QWidget* parent = nullptr);
    // From now on each redraw takes the picture as the edited Loading places it.
    void setPictureForLoading(PictureForLoading pictureFor) { pictureFor_ = std::move(pictureFor); }

    // Redraws with these values once the edits of this moment are done.
    void schedule(const OutlineSettings& settings);
    // A scheduled redraw, at once.
    void flush();
    // Makes the page with these values and shows it.
    void redraw(const OutlineSettings& settings);

    QString countsText() const;
    // The switch that tints the areas, for the dialog's keyboard order.
    QCheckBox* tintBox() const { return tint_; }
    const std::optional<Image32>& page() const { return page_; }
    static Image32 SamplePicture();

private:
    void showPage();

    Image32 picture_;
    PictureForLoading pictureFor_;
    OutlineSettings pending_;
    QTimer timer_;
    std::optional<Image32> page_;
    PageFigures figures_;
    QString problem_; // why there is no page (an error of the values)
    WholeZoomView* view_ = nullptr;
    QLabel* counts_ = nullptr;
    QCheckBox* tint_ = nullptr;
};

} // namespace edgewise
