#include "Placement.h"
#include "ScaledPlacement.h"

namespace edgewise {

// Loading 2: the whole picture, proportions kept, as large as fits, centred on white.
void FitPlacement(PictureSource& picture, Image32& page) {
    PlaceProportional(picture, page, false);
}

} // namespace edgewise
