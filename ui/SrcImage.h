#pragma once

#include "PictureWindow.h"

#include <functional>

class QAction;

namespace edgewise {

// "Source Image": shows SourceImage while SourceLoaded is set; its popup item " Load " runs the
// main window's Load command.
class TSrcForm : public PictureWindow {
    Q_OBJECT
public:
    TSrcForm(const Image32& sourceImage, const bool& sourceLoaded, std::function<void()> load,
             QWidget* parent = nullptr);

    QAction* Load1() const { return load1_; }

private slots:
    void Load1Click();

private:
    void FormCreate();

    std::function<void()> load_;
    QAction* load1_ = nullptr;
};

} // namespace edgewise
