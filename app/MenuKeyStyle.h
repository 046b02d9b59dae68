#pragma once

#include <QProxyStyle>

namespace edgewise {

// The platform's style, with Alt pressed and released alone taking the keyboard into the menu bar,
// as in most desktop programs.
class MenuKeyStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

} // namespace edgewise
