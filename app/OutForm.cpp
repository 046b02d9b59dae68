#include "OutForm.h"

#include "GaugeBar.h"
#include "OutLayout.h"
#include "PageAdviser.h"
#include "PageWarning.h"
#include "export/OutlinePage.h"
#include "export/OutlinePrinting.h"
#include "export/PlayPage.h"
#include "game/GameFolder.h"
#include "imaging/Placement.h"
#include "imaging/SourceLoading.h"
#include "imaging/WorkingImages.h"
#include "pair/MakePair.h"
#include "settings/SettingsStore.h"
#include "ui/About.h"
#include "ui/Agree.h"
#include "ui/BrowserStart.h"
#include "ui/DialogOpening.h"
#include "ui/ErrorGuard.h"
#include "ui/Help.h"
#include "ui/MessageDetails.h"
#include "ui/Options.h"
#include "ui/ResImage.h"
#include "ui/SrcImage.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QMessageBox>
#include <QMetaObject>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QUrl>
#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace edgewise {

namespace {

QString PictureFilter() {
    return QCoreApplication::translate("TOutForm",
                                       "Pictures (*.bmp *.png *.jpg *.jpeg *.gif *.webp *.tif *.tiff)") +
           QStringLiteral(";;") + QCoreApplication::translate("TOutForm", "All files (*)");
}

// Said in the status bar after Cut loaded a picture larger than the page; empty otherwise.
QString CutNotice(PictureSize size, std::int32_t loading) {
    if (loading != 0 || (size.width <= PictureWidth && size.height <= PictureHeight)) {
        return {};
    }
    const int kept = CutKeptPercent(size, PictureWidth, PictureHeight);
    return QCoreApplication::translate(
               "TOutForm", "Cut keeps %1 % of this %2 × %3 picture; Fit or Fill under Options keep "
                           "all of it")
        .arg(kept == 0 ? QCoreApplication::translate("TOutForm", "under 1") : QString::number(kept))
        .arg(size.width)
        .arg(size.height);
}

QString WithoutTrailingSeparator(QString folder) {
    while (folder.size() > 1 && (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))) {
        folder.chop(1);
    }
    return folder;
}

std::filesystem::path ToPath(const QString& name) {
    return std::filesystem::path(name.toStdU16String());
}

QString FromPath(const std::filesystem::path& path) {
    return QString::fromStdU16String(path.u16string());
}

// The one local file a drag carries; nothing for anything else.
std::optional<QString> DroppedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1 ||
        !data->urls().front().isLocalFile()) {
        return std::nullopt;
    }
    return data->urls().front().toLocalFile();
}

QString LoadingWord(std::int32_t loading) {
    switch (loading) {
    case 0:
        return QCoreApplication::translate("TOutForm", "Cut");
    case 2:
        return QCoreApplication::translate("TOutForm", "Fit");
    case 3:
        return QCoreApplication::translate("TOutForm", "Fill");
    default:
        return QCoreApplication::translate("TOutForm", "Stretch");
    }
}

QFont BoldFont(int pixelSize) {
    QFont font;
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

TOutForm::TOutForm(const QString& programDir, Interaction& interaction, QWidget* parent)
    : QMainWindow(parent), interaction_(interaction) {
    state_.ProgramDir = WithoutTrailingSeparator(programDir);
    FormCreate();
    CreatePictureWindows();
}

// Releasing the working images cannot fail here: they are plain memory owned by the state.
TOutForm::~TOutForm() = default;

void TOutForm::FormCreate() {
    interaction_.setBusyCursor(true);
    setObjectName(QStringLiteral("OutForm"));
    setWindowTitle(tr("Quorvel Edgewise"));
    setFont(BoldFont(13));
    setAcceptDrops(true);
    session_ = LoadSession();
    PlaceOnScreen();

    state_.SourceLoaded = false;
    state_.Processing = false;
    state_.ResultReady = false;
    state_.ResultPopupLive = false;
    state_.Closing = false;

    InitDefaultSettings(state_.DefaultSettings);
    const LoadSettingsResult loaded = LoadSettings(state_.DefaultSettings, state_.Settings);
    state_.FirstRun = loaded.FirstRun;

    pageAdviser_ = new PageAdviser(this);
    connect(pageAdviser_, &PageAdviser::advised, this,
            [this](const QString& text) { statusBar()->showMessage(text); });
    browserStart_ = new BrowserStart(this);
    browserStart_->setObjectName(QStringLiteral("BrowserStart"));
    connect(browserStart_, &BrowserStart::failed, this, &TOutForm::BrowserFailed);

    CreateMenus();
    CreatePanel();
    UpdateMainLayout();

    if (loaded.Error) {
        interaction_.showException(QString::fromStdString(*loaded.Error));
    }
}

// Where the user left the window last time; otherwise maximised, the platform's way of filling the
// screen with the frame on it, with a smaller normal size to return to.
void TOutForm::PlaceOnScreen() {
    if (!session_.Geometry.isEmpty() && restoreGeometry(session_.Geometry)) {
        restoreState(session_.WindowState);
        return;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        setGeometry(NormalGeometry(screen->availableGeometry()));
    }
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TOutForm::CreateMenus() {
    QMenuBar* mainMenu = menuBar();
    mainMenu->setObjectName(QStringLiteral("MainMenu1"));

    QMenu* file1 = mainMenu->addMenu(tr("&File"));
    file1->setObjectName(QStringLiteral("File1"));
    QAction* load1 = file1->addAction(tr("&Load"), this, &TOutForm::Load1Click);
    load1->setObjectName(QStringLiteral("Load1"));
    load1->setShortcut(QKeySequence::Open);
    addtoDabbly1_ = file1->addAction(tr("&Add to Dabbly!"), this, &TOutForm::AddtoDabbly1Click);
    addtoDabbly1_->setObjectName(QStringLiteral("AddtoDabbly1"));
    addtoDabbly1_->setShortcut(QKeySequence(tr("Ctrl+D")));
    recentPictures1_ = file1->addMenu(tr("&Recent Pictures"));
    recentPictures1_->setObjectName(QStringLiteral("RecentPictures1"));
    file1->addAction(tr("Pla&y in Browser"), this, &TOutForm::PlayinBrowser1Click)
        ->setObjectName(QStringLiteral("PlayinBrowser1"));
    file1->addSeparator()->setObjectName(QStringLiteral("N3"));
    print1_ = file1->addAction(tr("&Print..."), QKeySequence::Print, this, &TOutForm::Print1Click);
    print1_->setObjectName(QStringLiteral("Print1"));
    exportPdf1_ = file1->addAction(tr("&Export PDF..."), this, &TOutForm::ExportPdf1Click);
    exportPdf1_->setObjectName(QStringLiteral("ExportPdf1"));
    file1->addSeparator()->setObjectName(QStringLiteral("N1"));
    QAction* exit1 = file1->addAction(tr("E&xit"), this, &TOutForm::Exit1Click);
    exit1->setObjectName(QStringLiteral("Exit1"));
    exit1->setShortcut(QKeySequence::Quit);

    QMenu* view1 = mainMenu->addMenu(tr("&View"));
    view1->setObjectName(QStringLiteral("View1"));
    QAction* zoomIn1 = view1->addAction(tr("Zoom &In"), this, &TOutForm::ZoomInClick);
    zoomIn1->setObjectName(QStringLiteral("ZoomIn1"));
    zoomIn1->setShortcuts({QKeySequence(tr("Ctrl++")), QKeySequence(tr("Ctrl+="))});
    QAction* zoomOut1 = view1->addAction(tr("Zoom &Out"), this, &TOutForm::ZoomOutClick);
    zoomOut1->setObjectName(QStringLiteral("ZoomOut1"));
    zoomOut1->setShortcut(QKeySequence(tr("Ctrl+-")));
    QAction* actualSize1 = view1->addAction(tr("&Actual Size"), this, &TOutForm::ActualSizeClick);
    actualSize1->setObjectName(QStringLiteral("ActualSize1"));
    actualSize1->setShortcut(QKeySequence(tr("Ctrl+0")));

    QAction* options1 = mainMenu->addAction(tr("&Options"), this, &TOutForm::Options1Click);
    options1->setObjectName(QStringLiteral("Options1"));

    QMenu* help1 = mainMenu->addMenu(tr("&Help"));
    help1->setObjectName(QStringLiteral("Help1"));
    QAction* help2 = help1->addAction(tr("&Help"), this, &TOutForm::Help2Click);
    help2->setObjectName(QStringLiteral("Help2"));
    help2->setShortcut(QKeySequence::HelpContents);
    help1->addSeparator()->setObjectName(QStringLiteral("N2"));
    help1->addAction(tr("&About"), this, &TOutForm::About1Click)->setObjectName(QStringLiteral("About1"));
    help1->addAction(tr("About &Qt"), this, &TOutForm::AboutQtClick)
        ->setObjectName(QStringLiteral("AboutQt1"));

    // F10 opens the menu bar, as in most desktop programs; Alt with a letter opens a menu.
    auto* menuKey = new QAction(this);
    menuKey->setObjectName(QStringLiteral("MenuKey"));
    menuKey->setShortcut(QKeySequence(Qt::Key_F10));
    connect(menuKey, &QAction::triggered, mainMenu,
            [mainMenu] { mainMenu->setActiveAction(mainMenu->actions().constFirst()); });
    addAction(menuKey);

    UpdateRecentMenu();
}

void TOutForm::CreatePanel() {
    // The panel is placed by UpdateMainLayout over the bottom of the MDI area, which fills the client.
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("Client"));
    setCentralWidget(client_);
    client_->installEventFilter(this);

    mdiArea_ = new QMdiArea(client_);
    mdiArea_->setObjectName(QStringLiteral("MdiArea"));

    panel1_ = new QFrame(client_);
    panel1_->setObjectName(QStringLiteral("Panel1"));
    panel1_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel1_->setAutoFillBackground(true);
    panel1_->raise();

    button1_ = new QPushButton(tr("Processing..."), panel1_);
    button1_->setObjectName(QStringLiteral("Button1"));
    button1_->setFont(BoldFont(17));
    button1_->setAutoDefault(false);
    connect(button1_, &QPushButton::clicked, this, &TOutForm::Button1Click);

    exitButton_ = new QPushButton(tr("Exit"), panel1_);
    exitButton_->setObjectName(QStringLiteral("ExitButton"));
    exitButton_->setFont(BoldFont(17));
    exitButton_->setAutoDefault(false);
    connect(exitButton_, &QPushButton::clicked, this, &TOutForm::ExitButtonClick);

    gauge1_ = new GaugeBar(panel1_);
    gauge1_->setObjectName(QStringLiteral("Gauge1"));
    gauge1_->setRange(0, 100);
    QFont gaugeFont;
    gaugeFont.setPixelSize(20);
    gauge1_->setFont(gaugeFont);
    setTabOrder(button1_, exitButton_);

    statusText_ = new QLabel(statusBar());
    statusText_->setObjectName(QStringLiteral("StatusText"));
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->addWidget(statusText_, 1);
}

void TOutForm::CreatePictureWindows() {
    srcForm_ = new TSrcForm(state_.Images.SourceImage, state_.SourceLoaded, [this] { Load1Click(); });
    mdiArea_->addSubWindow(srcForm_);
    srcForm_->show();

    // An empty window tells a first-time user nothing: it says where to begin until a picture is in.
    firstHint_ =
        new QLabel(tr("File \u25B8 Load a photo or drawing, then Processing...\n\n(or drop a picture "
                      "file here)"),
                   &srcForm_->view());
    firstHint_->setObjectName(QStringLiteral("FirstHint"));
    firstHint_->setAlignment(Qt::AlignCenter);
    firstHint_->setWordWrap(true);
    firstHint_->setAttribute(Qt::WA_TransparentForMouseEvents);
    firstHint_->setGeometry(srcForm_->view().rect().adjusted(10, 10, -10, -10));
    firstHint_->setVisible(!state_.SourceLoaded);

    resForm_ = new TResForm(state_.Images.ResultImage, state_.ResultReady, state_.ResultPopupLive,
                            [this] { AddtoDabbly1Click(); });
    mdiArea_->addSubWindow(resForm_);
    resForm_->show();
}

void TOutForm::UpdateMainLayout() {
    const MainLayout layout = ComputeMainLayout(client_->size());
    panel1_->setGeometry(layout.Panel1);
    button1_->setGeometry(layout.Button1);
    exitButton_->setGeometry(layout.ExitButton);
    gauge1_->setGeometry(layout.Gauge1);
    gauge1_->setValue(0);

    button1_->setText(state_.Processing ? tr("Stop") : tr("Processing..."));
    button1_->setEnabled(state_.SourceLoaded);
    exitButton_->setVisible(!state_.Processing);
    gauge1_->setVisible(state_.Processing);

    if (firstHint_ != nullptr) {
        firstHint_->setVisible(!state_.SourceLoaded);
    }
    addtoDabbly1_->setEnabled(state_.ResultReady);
    print1_->setEnabled(state_.ResultReady || outlineMade_);
    exportPdf1_->setEnabled(state_.ResultReady || outlineMade_);
    if (state_.ResultPopupLive && resForm_ != nullptr) {
        resForm_->AddtoDabbly1()->setEnabled(state_.ResultReady);
    }
}

void TOutForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        // The program starts in the source window, so the result window is first activated by the user.
        mdiArea_->setActiveSubWindow(srcForm_);
        // Runs once the window is on the screen, so that closing it from there is an ordinary close.
        QMetaObject::invokeMethod(this, &TOutForm::FormShow, Qt::QueuedConnection);
    }
}

void TOutForm::FormShow() {
    const GameFilesCheck check = CheckGameFiles(ToPath(state_.ProgramDir));
    interaction_.setBusyCursor(false);
    if (!check.allPresent()) {
        interaction_.showErrorMessage(QString::fromUtf8(MissingGameFilesMessage),
                                      MessageDetails::ForMissingGameFiles(state_.ProgramDir, check.Missing));
        exitStatus_ = 1;
        CloseProgram();
        // A first run that ends here counts as declined: the next start asks again.
        if (state_.FirstRun) {
            RunGuarded(interaction_, [] { ResetAgreement(); });
        }
        return;
    }
    state_.PictureCount = check.PictureCount;

    if (!state_.FirstRun) {
        return;
    }
    state_.Agreed = false;
    OpenModalDialog<TAgreeForm>(interaction_, state_.Agreed, state_.ProgramDir, interaction_, this);
    if (state_.Agreed) {
        return;
    }
    RunGuarded(interaction_, [] { ResetAgreement(); });
    CloseProgram();
}

void TOutForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

// Keeps the outer size at least 540 x 400. The panel is laid out once for every new client size,
// when the client area itself is resized (eventFilter), so a resize lays it out only once.
void TOutForm::FormResize() {
    if (state_.Closing) {
        return;
    }
    const QSize frameExtra = frameGeometry().size() - size();
    const QSize smallest(MinimumOuterWidth - frameExtra.width(), MinimumOuterHeight - frameExtra.height());
    if (width() < smallest.width() || height() < smallest.height()) {
        resize(std::max(width(), smallest.width()), std::max(height(), smallest.height()));
    }
}

bool TOutForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize) {
        mdiArea_->setGeometry(client_->rect());
        if (!state_.Closing) {
            UpdateMainLayout();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TOutForm::closeEvent(QCloseEvent* event) {
    state_.Closing = true;
    if (runDepth_ > 0) {
        // The pipeline is still running inside Button1Click: the window closes when it returns.
        closeDeferred_ = true;
        event->ignore();
        return;
    }
    SaveWindowPlacement();
    QMainWindow::closeEvent(event);
}

// Only a program that started in its game folder remembers where its window was.
void TOutForm::SaveWindowPlacement() {
    if (exitStatus_ != 0 || (state_.FirstRun && !state_.Agreed)) {
        return;
    }
    session_.Geometry = saveGeometry();
    session_.WindowState = saveState();
    SaveSession(session_);
}

void TOutForm::CloseProgram() {
    state_.Closing = true;
    close();
}

void TOutForm::Button1Click() {
    if (state_.StopRequested) {
        return; // a click after Stop, before the stopped run has returned
    }
    state_.Processing = !state_.Processing;
    UpdateMainLayout();
    if (state_.Processing) {
        RunPipeline();
    } else {
        state_.StopRequested = true;
    }
}

void TOutForm::RunPipeline() {
    const PipelineHooks hooks{
        [this](int progress) {
            // Most columns leave the percentage as it is; only a new one repaints the gauge.
            if (gauge1_->value() != progress) {
                gauge1_->setValue(progress);
            }
        },
        [] { QCoreApplication::processEvents(); },
        [this] { return state_.StopRequested; },
    };
    WorkingImages& images = state_.Images;
    const QString runFile = loadedFile_;
    // Loading may have changed since the picture was placed; the run takes the page it says.
    if (!RunGuarded(
            interaction_, [this] { PlaceAsSettingsSay(); },
            [&](const QString& message) { return MessageDetails::ForLoad(runFile, message); })) {
        state_.Processing = false;
        UpdateMainLayout();
        return;
    }
    const std::shared_ptr<PlacedPicture> runPicture = picture_;
    const std::int32_t runLoading = placedLoading_;
    pageAdviser_->forget();
    ++runDepth_;
    RunGuarded(
        interaction_,
        [&] {
            const RunOutcome outcome = MakePairImages(images, state_.Settings, hooks, state_.ResultReady);
            if (outcome == RunOutcome::Completed) {
                outlineMade_ = true;
                resultFile_ = runFile;
                resForm_->RepaintPicture();
                ShowPageWarning(runPicture, runLoading);
                showStatus(tr("Outline ready for %1: Add to Dabbly! puts it into the game.")
                               .arg(QFileInfo(runFile).fileName()));
            } else {
                showStatus(tr("Stopped: no new outline."));
            }
        },
        [](const QString& message) { return MessageDetails::ForRun(message); });
    --runDepth_;

    state_.Processing = false;
    UpdateMainLayout();
    state_.StopRequested = false;
    if (closeDeferred_ && runDepth_ == 0) {
        closeDeferred_ = false;
        close();
    }
}

void TOutForm::ShowPageWarning(const std::shared_ptr<PlacedPicture>& runPicture, std::int32_t runLoading) {
    const Image32& result = state_.Images.ResultImage;
    const PageArea area = runPicture
                              ? PictureArea(runPicture->size(), runLoading, result.width(), result.height())
                              : PageArea{0, 0, result.width(), result.height()};
    resultVerdict_ = JudgePage(result, area);
    if (resultVerdict_->kind == PageKind::Fine) {
        statusBar()->clearMessage(); // a good page clears an earlier page's warning
        return;
    }
    statusBar()->showMessage(PageAdvicePending(*resultVerdict_));
    if (runPicture) {
        pageAdviser_->start(*runPicture, state_.Settings, *resultVerdict_);
    }
}

void TOutForm::PlaceAsSettingsSay() {
    if (!picture_ || PlacementFor(state_.Settings.Loading) == PlacementFor(placedLoading_)) {
        return;
    }
    state_.Images.SourceImage = picture_->page(state_.Settings.Loading);
    placedLoading_ = state_.Settings.Loading;
    srcForm_->RepaintPicture();
    statusBar()->showMessage(CutNotice(picture_->size(), placedLoading_));
    showStatus(tr("%1 is now placed by %2, as Options say")
                   .arg(QFileInfo(loadedFile_).fileName(), LoadingWord(placedLoading_)));
}

void TOutForm::Load1Click() {
    const QString lastFolder =
        QFileInfo(session_.LastFolder).isDir() ? session_.LastFolder : state_.ProgramDir;
    // No default suffix or initial name: either would narrow the list to one format.
    const OpenFileRequest request{tr("Open File"), PictureFilter(), QString(), lastFolder, QString()};
    const std::optional<QString> file = interaction_.chooseOpenFile(request);
    if (file) {
        LoadPictureFile(*file);
    }
}

void TOutForm::LoadPictureFile(const QString& file) {
    PictureSize size{};
    const bool loaded = RunGuarded(
        interaction_,
        [&] {
            picture_ = PlacePicture(ToPath(file), state_.Settings.Loading, state_.Images.SourceImage);
            size = picture_->size();
            state_.SourceLoaded = true;
            placedLoading_ = state_.Settings.Loading;
            pageAdviser_->forget();
            UpdateMainLayout();
            srcForm_->RepaintPicture();
            statusBar()->showMessage(CutNotice(size, state_.Settings.Loading));
        },
        [&](const QString& message) { return MessageDetails::ForLoad(file, message); });
    if (!loaded) {
        return;
    }
    loadedFile_ = file;
    RememberPicture(file);
    button1_->setFocus();

    const QFileInfo info(file);
    QString status = tr("Loaded %1: %2 x %3 pixels, %4 bytes")
                         .arg(QDir::toNativeSeparators(file))
                         .arg(size.width)
                         .arg(size.height)
                         .arg(info.size());
    // Also once added: the outline stays on show, and printable, until the next run.
    if (!resultFile_.isEmpty() && resultFile_ != file) {
        status +=
            tr(". The outline shown is from the earlier picture %1.").arg(QFileInfo(resultFile_).fileName());
    }
    showStatus(status);
}

void TOutForm::RememberPicture(const QString& file) {
    session_.LastFolder = QFileInfo(file).absolutePath();
    session_.RecentPictures = WithRecentPicture(session_.RecentPictures, file);
    SaveSession(session_);
    UpdateRecentMenu();
}

void TOutForm::UpdateRecentMenu() {
    // The item being chosen may be among these: it goes once its signal has returned.
    for (QAction* item : recentPictures1_->actions()) {
        recentPictures1_->removeAction(item);
        item->deleteLater();
    }
    int number = 0;
    for (const QString& file : session_.RecentPictures) {
        ++number;
        QAction* item = recentPictures1_->addAction(tr("&%1 %2").arg(number).arg(QFileInfo(file).fileName()),
                                                    this, [this, file] { OpenRecentPicture(file); });
        item->setToolTip(QDir::toNativeSeparators(file));
        item->setStatusTip(QDir::toNativeSeparators(file));
    }
    recentPictures1_->setEnabled(!session_.RecentPictures.isEmpty());
}

void TOutForm::OpenRecentPicture(const QString& file) {
    if (QFileInfo(file).isFile()) {
        LoadPictureFile(file);
        return;
    }
    session_.RecentPictures.removeAll(file);
    SaveSession(session_);
    UpdateRecentMenu();
    interaction_.showErrorMessage(tr("The picture %1 is no longer there.").arg(QFileInfo(file).fileName()),
                                  MessageDetails::ForMissingRecent(file));
}

void TOutForm::dragEnterEvent(QDragEnterEvent* event) {
    if (DroppedFile(event->mimeData())) {
        event->acceptProposedAction();
    }
}

void TOutForm::dropEvent(QDropEvent* event) {
    const std::optional<QString> file = DroppedFile(event->mimeData());
    if (!file) {
        return;
    }
    event->acceptProposedAction();
    LoadPictureFile(*file);
}

void TOutForm::AddtoDabbly1Click() {
    // The number the pair is expected to get; another program adding at the same time may move it.
    const std::int32_t expected = state_.PictureCount;
    const auto outlineFile = [this](std::int32_t number) {
        return FromPath(OutlinePicturePath(ToPath(state_.ProgramDir), number));
    };
    const auto smallFile = [this](std::int32_t number) {
        return FromPath(SmallPicturePath(ToPath(state_.ProgramDir), number));
    };
    if (state_.ResultReady && !ConfirmAddingThisPage()) {
        showStatus(tr("Not added: the outline stays ready."));
        return;
    }
    RunGuarded(
        interaction_,
        [&] {
            const AddedPair added =
                AddPictureToGame(ToPath(state_.ProgramDir), state_.Images.ResultImage,
                                 state_.Images.ThumbImage, state_.PictureCount, state_.ResultReady);
            UpdateMainLayout();
            QString status = tr("Added picture %1 as %2 and %3")
                                 .arg(added.Number)
                                 .arg(QDir(state_.ProgramDir).relativeFilePath(outlineFile(added.Number)),
                                      QFileInfo(smallFile(added.Number)).fileName());
            // Both lines stay in view: the notice alone would hide which files were written.
            if (added.NumberMoved) {
                status += QStringLiteral(" (") + QString::fromStdString(NumberMovedMessage(added.Number)) +
                          QStringLiteral(")");
            }
            showStatus(status);
            statusBar()->clearMessage(); // an earlier notice is about an earlier pair
        },
        [&](const QString& message) {
            return MessageDetails::ForAdd(state_.ProgramDir, outlineFile(expected), smallFile(expected),
                                          message);
        });
}

bool TOutForm::ConfirmAddingThisPage() {
    if (!resultVerdict_) {
        return true;
    }
    const std::optional<QString> problem = PageProblem(*resultVerdict_);
    if (!problem) {
        return true;
    }
    QMessageBox box(
        QMessageBox::Question, tr("Add to Dabbly!"),
        tr("%1: a child would find little to colour on it. Add it to Dabbly! anyway?").arg(*problem),
        QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("AddAnyway"));
    QPushButton* add = box.addButton(tr("&Add anyway"), QMessageBox::AcceptRole);
    QPushButton* keep = box.addButton(tr("&Don't add"), QMessageBox::RejectRole);
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    interaction_.execDialog(box);
    return box.clickedButton() == add;
}

void TOutForm::showStatus(const QString& text) {
    statusText_->setText(text);
}

QString TOutForm::statusText() const {
    return statusText_->text();
}

// Writes the colouring page with every pair of the game folder as it is now, then shows it.
void TOutForm::PlayinBrowser1Click() {
    RunGuarded(interaction_, [this] {
        const QString page = FromPath(ExportPlayPage(ToPath(state_.ProgramDir)));
        showStatus(tr("Wrote %1; the browser is starting").arg(QDir::toNativeSeparators(page)));
        // Whether a browser came up is known only later; BrowserFailed says so then.
        browserStart_->open(page);
    });
}

void TOutForm::BrowserFailed(const QString& page, const QString& reason) {
    const QString native = QDir::toNativeSeparators(page);
    showStatus(tr("Wrote %1, but no browser showed it: %2").arg(native, reason));
    QMessageBox box(QMessageBox::Warning, tr("Play in Browser"),
                    tr("The colouring page was written, but no browser could be started to show it (%1).\r"
                       "Open it from your browser's File menu: %2")
                        .arg(reason, native),
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("BrowserFailed"));
    box.setText(displayText(box.text()));
    QPushButton* show = box.addButton(tr("&Show the file"), QMessageBox::ActionRole);
    QPushButton* close = box.addButton(QMessageBox::Close);
    box.setDefaultButton(close);
    box.setEscapeButton(close);
    interaction_.execDialog(box);
    if (box.clickedButton() == show &&
        !QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(page).absolutePath()))) {
        interaction_.showErrorMessage(
            tr("No file manager could be started either. The page is %1").arg(native));
    }
}

QString TOutForm::ResultPictureName() const {
    return QFileInfo(resultFile_).completeBaseName();
}

void TOutForm::Print1Click() {
    RunGuarded(interaction_, [this] {
        QPrinter printer(QPrinter::HighResolution);
        SetUpOutlinePrinter(printer);
        QPrintDialog dialog(&printer, this);
        if (interaction_.execDialog(dialog) != QDialog::Accepted) {
            return;
        }
        PrintOutline(printer, state_.Images.ResultImage);
        const QString where = printer.outputFileName().isEmpty()
                                  ? tr("to %1").arg(printer.printerName())
                                  : tr("into %1").arg(QDir::toNativeSeparators(printer.outputFileName()));
        showStatus(tr("Printed the outline of %1 %2").arg(QFileInfo(resultFile_).fileName(), where));
    });
}

void TOutForm::ExportPdf1Click() {
    QString pdf;
    RunGuarded(
        interaction_,
        [&] {
            QFileDialog dialog(this, tr("Export PDF"),
                               QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                               tr("PDF files (*.pdf)"));
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setDefaultSuffix(QStringLiteral("pdf"));
            const QString name = ResultPictureName();
            dialog.selectFile((name.isEmpty() ? tr("outline") : name) + QStringLiteral(".pdf"));
            if (interaction_.execDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
                return;
            }
            pdf = dialog.selectedFiles().constFirst();
            ExportOutlinePdf(pdf, state_.Images.ResultImage, LocalePageSize());
            showStatus(tr("Saved the outline of %1 as %2")
                           .arg(QFileInfo(resultFile_).fileName(), QDir::toNativeSeparators(pdf)));
        },
        [&](const QString& message) {
            return pdf.isEmpty() ? QString() : MessageDetails::ForExport(pdf, message);
        });
}

void TOutForm::Exit1Click() {
    CloseProgram();
}

void TOutForm::ExitButtonClick() {
    CloseProgram();
}

void TOutForm::Options1Click() {
    // The dialog's preview places the loaded picture as the edited Loading says.
    PictureForLoading pictureFor;
    if (const std::shared_ptr<PlacedPicture> picture = picture_) {
        pictureFor = [picture](std::int32_t loading) -> const Image32& { return picture->page(loading); };
    }
    OpenModalDialog<TOptionsForm>(interaction_, state_.Settings, state_.DefaultSettings, state_.Topic,
                                  state_.ProgramDir, interaction_, this,
                                  state_.SourceLoaded ? &state_.Images.SourceImage : nullptr, pictureFor);
    // Ok, a preset or a failed save that kept the values may all have changed Loading.
    RunGuarded(
        interaction_, [this] { PlaceAsSettingsSay(); },
        [this](const QString& message) { return MessageDetails::ForLoad(loadedFile_, message); });
}

void TOutForm::Help2Click() {
    state_.Topic = HelpTopic::MainHelp;
    OpenModalDialog<THelpForm>(interaction_, state_.Topic, state_.ProgramDir, interaction_, this);
}

void TOutForm::About1Click() {
    OpenModalDialog<TAboutForm>(interaction_, interaction_, this);
}

void TOutForm::AboutQtClick() {
    interaction_.showAboutQt(this);
}

PictureWindow& TOutForm::ZoomTarget() const {
    auto* active = qobject_cast<PictureWindow*>(mdiArea_->activeSubWindow());
    return active != nullptr ? *active : *srcForm_;
}

void TOutForm::ZoomInClick() {
    ZoomTarget().ZoomIn();
}

void TOutForm::ZoomOutClick() {
    ZoomTarget().ZoomOut();
}

void TOutForm::ActualSizeClick() {
    ZoomTarget().ActualSize();
}

} // namespace edgewise
