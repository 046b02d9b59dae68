#include "Placement.h"
#include "ScaledPlacement.h"

namespace edgewise {

// Loading 3: proportions kept, as small as covers the page, centred; what overflows is cut equally
// from both sides.
void FillPlacement(PictureSource& picture, Image32& page) {
    PlaceProportional(picture, page, true);
}

} // namespace edgewise
