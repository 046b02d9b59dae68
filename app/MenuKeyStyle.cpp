/*
 * Answers one style hint itself with a fixed yes and leaves every other hint to the base style.
 */
#include "MenuKeyStyle.h"

namespace edgewise {

int MenuKeyStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
    if (hint == QStyle::SH_MenuBar_AltKeyNavigation) {
        return 1;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace edgewise
