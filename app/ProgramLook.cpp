#include "ProgramLook.h"

#include "MenuKeyStyle.h"
#include "ui/ColourScheme.h"
#include "ui/FocusStyle.h"

#include <QApplication>

namespace edgewise {

void ApplyProgramLook() {
    // The application owns its style, and each proxy the style it wraps.
    QApplication::setStyle(new MenuKeyStyle(new FocusStyle));
    FollowColourScheme();
    QApplication::setWindowIcon(ProgramIcon());
}

QIcon ProgramIcon() {
    return QIcon(QStringLiteral(":/edgewise/com.quorvel.Edgewise.svg"));
}

} // namespace edgewise
