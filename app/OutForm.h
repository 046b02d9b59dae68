#pragma once

#include "OutState.h"
#include "ui/Interaction.h"

#include <QMainWindow>
#include <QMargins>

class QAction;
class QFrame;
class QMdiArea;
class QMenu;
class QPushButton;

namespace edgewise {

class GaugeBar;
class TResForm;
class TSrcForm;

// The main window: an MDI frame holding the two picture windows, the menus and the bottom panel
// with the Processing/Stop button, the Exit button and the progress gauge. It owns the shared state
// and runs the pipeline inside the Processing click, pumping events so that every other command
// stays available during a run.
class TOutForm : public QMainWindow {
    Q_OBJECT
public:
    // programDir is the folder of the game and of the program's texts.
    TOutForm(const QString& programDir, Interaction& interaction, QWidget* parent = nullptr);
    ~TOutForm() override;

    const OutState& state() const { return state_; }
    TSrcForm& srcForm() const { return *srcForm_; }
    TResForm& resForm() const { return *resForm_; }
    // The area below the menu bar that the bottom panel is laid out in.
    QWidget& client() const { return *client_; }

    // Lays out the bottom panel from the client size and sets captions, enabled and visible
    // states from the flags.
    void UpdateMainLayout();

public slots:
    void Load1Click();
    void AddtoDabbly1Click();
    void PlayinBrowser1Click();
    void Print1Click();
    void ExportPdf1Click();
    void Button1Click();
    void Exit1Click();
    void ExitButtonClick();
    void Options1Click();
    void Help2Click();
    void About1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void FormResize();
    void PlaceOnScreen();
    void PlaceAgainIfFrameChanged();
    void CreateMenus();
    void CreatePanel();
    void CreatePictureWindows();
    void RunPipeline();
    // After a completed run: a page nearly blank or mostly black is named in the status bar.
    void ShowPageWarning();
    void CloseProgram();

    OutState state_;
    Interaction& interaction_;

    QWidget* client_ = nullptr;
    QMdiArea* mdiArea_ = nullptr;
    QFrame* panel1_ = nullptr;
    QPushButton* button1_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    GaugeBar* gauge1_ = nullptr;
    QAction* addtoDabbly1_ = nullptr;
    QAction* print1_ = nullptr;
    QAction* exportPdf1_ = nullptr;
    TSrcForm* srcForm_ = nullptr;
    TResForm* resForm_ = nullptr;

    bool shownOnce_ = false;
    QMargins placedFrame_;       // the frame the window was last placed on the screen with
    bool framePlaced_ = false;   // placed once with the frame the window system gave it
    int runDepth_ = 0;           // > 0 while ProcessImage runs inside Button1Click
    bool closeDeferred_ = false; // a close asked for during a run; done when the run returns
    bool outlineMade_ = false;   // ResultImage holds a completed run's outline (kept after adding it)
};

} // namespace edgewise
