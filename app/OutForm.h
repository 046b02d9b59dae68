#pragma once

#include "OutState.h"
#include "ReentrantRun.h"
#include "SessionStore.h"
#include "imaging/PageVerdict.h"
#include "imaging/PlacedPicture.h"
#include "ui/Interaction.h"

#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QMdiArea;
class QMenu;
class QMenuBar;
class QPushButton;

namespace edgewise {

class BrowserStart;
class PicturesWindow;
class SetEditBar;
struct SetChangeDone;
struct AddAllProgress;
struct QueuedPicture;
class GaugeBar;
class PageAdviser;
class PictureWindow;
class TResForm;
class TSrcForm;

// The main window: an MDI frame holding the two picture windows, the menus, the bottom panel
// with the Processing/Stop button, the Exit button and the progress gauge, and a status bar. It owns
// the shared state and runs the pipeline inside the Processing click, pumping events so that every
// other command stays available during a run (ReentrantRun). The frame is OutForm.cpp; each menu's
// commands are in a file of their own (FileMenu.cpp, ViewMenu.cpp, OptionsMenu.cpp, HelpMenu.cpp),
// the run in Processing.cpp.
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
    // The program's exit status: not 0 when it could not start in its game folder.
    int exitStatus() const { return exitStatus_; }

    // Lays out the bottom panel from the client size and sets captions, enabled and visible
    // states from the flags.
    void UpdateMainLayout();
    // Says what just happened in the status bar, until the next thing happens.
    void showStatus(const QString& text);
    QString statusText() const;
    // Tries the other choices for a page that came out nearly blank or mostly black in the background.
    PageAdviser& pageAdviser() const { return *pageAdviser_; }
    BrowserStart& browserStart() const { return *browserStart_; }

public slots:
    void Load1Click();
    void AddtoDabbly1Click();
    void PlayinBrowser1Click();
    void Print1Click();
    void ExportPdf1Click();
    void ExportSvg1Click();
    void PrintPictures1Click();
    void ExportBookPdf1Click();
    void Button1Click();
    void Exit1Click();
    void ExitButtonClick();
    void Options1Click();
    void Help2Click();
    void About1Click();
    void AboutQtClick();
    void ZoomInClick();
    void ZoomOutClick();
    void ActualSizeClick();
    void Pictures1Click();
    void Undo1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Asks where the outline goes, named after its picture, writes it there with write and says so;
    // a failure is shown with the file's name.
    void ExportOutline(const QString& title, const QString& filter, const QString& suffix,
                       const std::function<void(const QString&)>& write);
    // What the save dialog of an export shows: its title, filter, suffix and the file's suggested name.
    struct ExportRequest {
        QString Title;
        QString Filter;
        QString Suffix;
        QString Name;
    };
    // Asks where, writes there with write and shows what said gives for the file written; a failure is
    // shown with the file's name.
    void ExportToFile(const ExportRequest& request, const std::function<void(const QString&)>& write,
                      const std::function<QString(const QString&)>& said);
    // The book of the picture set: its two File items (BookCommands.cpp).
    void AddBookItems(QMenu& file1);
    // The pairs the book is made of: those selected in the Pictures window while it is open, else all.
    std::vector<std::int32_t> BookNumbers() const;
    void FormCreate();
    void FormShow();
    void FormResize();
    void PlaceOnScreen();
    void CreateMenus();
    void CreateFileMenu(QMenuBar& mainMenu);
    void CreateEditMenu(QMenuBar& mainMenu);
    void CreateViewMenu(QMenuBar& mainMenu);
    void CreateOptionsMenu(QMenuBar& mainMenu);
    void CreateHelpMenu(QMenuBar& mainMenu);
    void CreatePanel();
    void CreatePictureWindows();
    void RunPipeline();
    // After a completed run: a page nearly blank or mostly black is named in the status bar, and the
    // choices that might give a page are tried on the run's picture.
    void ShowPageWarning(const std::shared_ptr<PlacedPicture>& runPicture, std::int32_t runLoading);
    // Puts the loaded picture on the page again when Loading no longer says how it was placed (the
    // dialog, a preset or a stored value changed it). Throws when the picture cannot be read again.
    void PlaceAsSettingsSay();
    // Asks before a page that is no page to colour goes into the game; true to go on.
    bool ConfirmAddingThisPage();
    void BrowserFailed(const QString& page, const QString& reason);
    // The name of the picture the outline was made from, for the status line and file names.
    QString ResultPictureName() const;
    void CloseProgram();
    // Loads the picture file as File > Load does once a file is chosen.
    void LoadPictureFile(const QString& file);
    void RememberPicture(const QString& file);
    void UpdateRecentMenu();
    void OpenRecentPicture(const QString& file);
    // Several pictures (or folders of them) go into the queue that adds them all (SetWindows.cpp).
    void QueuePictures(const QStringList& files);
    // Makes the queue's pages on every core and adds their pairs in its order.
    QString AddQueuedPictures(const std::vector<QueuedPicture>& pictures, const AddAllProgress& progress);
    // Shows the pairs now in the game in the Pictures window, when it is open.
    void RefreshPicturesWindow();
    // The Pictures window's buttons that change the set, and what they do (SetEdits.cpp).
    void AttachSetEdits(PicturesWindow& window);
    void RemovePairClick(int number);
    void ReplacePairClick(int number);
    void MovePairClick(int number);
    // Takes in a change of the set: the count, the Pictures window, the status line.
    void ShowSetChange(const SetChangeDone& done);
    void UpdateUndoItem();
    void SaveWindowPlacement();
    // Puts a picture window where the last run left it, when that is remembered.
    static void RestorePlace(PictureWindow& window, const PictureWindowPlace& place);
    PictureWindow& ZoomTarget() const;

    OutState state_;
    Interaction& interaction_;
    Session session_;

    QWidget* client_ = nullptr;
    QMdiArea* mdiArea_ = nullptr;
    QFrame* panel1_ = nullptr;
    QPushButton* button1_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    GaugeBar* gauge1_ = nullptr;
    QAction* addtoDabbly1_ = nullptr;
    QMenu* recentPictures1_ = nullptr;
    QLabel* statusText_ = nullptr;
    QAction* print1_ = nullptr;
    QAction* exportPdf1_ = nullptr;
    QAction* exportSvg1_ = nullptr;
    TSrcForm* srcForm_ = nullptr;
    TResForm* resForm_ = nullptr;

    QString loadedFile_; // the picture in SourceImage
    // The picture in SourceImage, to be placed again in another way of loading; shared with the
    // run made from it and its advice.
    std::shared_ptr<PlacedPicture> picture_;
    std::int32_t placedLoading_ = 0;           // how picture_ is placed in SourceImage
    std::optional<PageVerdict> resultVerdict_; // of the outline in ResultImage
    PageAdviser* pageAdviser_ = nullptr;
    BrowserStart* browserStart_ = nullptr;
    PicturesWindow* picturesWindow_ = nullptr; // made when first opened
    SetEditBar* setEditBar_ = nullptr;         // in the Pictures window
    QAction* undo1_ = nullptr;
    QLabel* firstHint_ = nullptr; // in the Source Image window until a picture is loaded
    QString resultFile_;          // the picture the outline in ResultImage was made from
    bool shownOnce_ = false;
    ReentrantRun run_;
    int exitStatus_ = 0;
    bool outlineMade_ = false; // ResultImage holds a completed run's outline (kept after adding it)
};

} // namespace edgewise
