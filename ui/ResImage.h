#pragma once

#include "PictureWindow.h"

#include <functional>

class QAction;

namespace edgewise {

// "Processed Image": shows ResultImage while ResultReady is set; its popup item "Add to Dabbly!"
// runs the main window's command. The item stays disabled until the window is first activated,
// which sets resultPopupLive; from then on it is kept in step with ResultReady.
class TResForm : public PictureWindow {
    Q_OBJECT
public:
    TResForm(const Image32& resultImage, const bool& resultReady, bool& resultPopupLive,
             std::function<void()> addToDabbly, QWidget* parent = nullptr);

    QAction* AddtoDabbly1() const { return addtoDabbly1_; }

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void AddtoDabbly1Click();
    void FormActivate();

private:
    void FormCreate();

    const bool& resultReady_;
    bool& resultPopupLive_;
    std::function<void()> addToDabbly_;
    QAction* addtoDabbly1_ = nullptr;
    bool appeared_ = false;
};

} // namespace edgewise
