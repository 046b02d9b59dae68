/*
 * Words the status bar's notice about a cut picture and the names of the ways of loading, where 0
 * is Cut.
 */
#include "PlacementNotice.h"

#include "imaging/Placement.h"
#include "imaging/WorkingImages.h"

#include <QCoreApplication>

namespace edgewise {

QString CutNotice(PictureSize size, std::int32_t loading) {
    // One side beyond the page is enough for a notice; a picture of exactly the page's size gets
    // none.
    if (loading != 0 || (size.width <= PictureWidth && size.height <= PictureHeight)) {
        return {};
    }
    // A result of 0 is worded "under 1", since some of the picture is kept.
    const int kept = CutKeptPercent(size, PictureWidth, PictureHeight);
    return QCoreApplication::translate(
               "TOutForm", "Cut keeps %1 % of this %2 × %3 picture; Fit or Fill under Options keep "
                           "all of it")
        .arg(kept == 0 ? QCoreApplication::translate("TOutForm", "under 1") : QString::number(kept))
        .arg(size.width)
        .arg(size.height);
}

QString LoadingWord(std::int32_t loading) {
    switch (loading) {
    case 0:
        return QCoreApplication::translate("TOutForm", "Cut");
    case 2:
        return QCoreApplication::translate("TOutForm", "Fit");
    case 3:
        return QCoreApplication::translate("TOutForm", "Fill");
    // Takes 1 and every value without a case.
    default:
        return QCoreApplication::translate("TOutForm", "Stretch");
    }
}

} // namespace edgewise
