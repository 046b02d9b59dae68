#include "OutForm.h"

#include "GaugeBar.h"
#include "OutLayout.h"
#include "PageAdviser.h"
#include "PathNames.h"
#include "game/GameFolder.h"
#include "game/SetChanges.h"
#include "settings/SettingsStore.h"
#include "ui/Agree.h"
#include "ui/BrowserStart.h"
#include "ui/DeviceZoom.h"
#include "ui/DialogOpening.h"
#include "ui/ErrorGuard.h"
#include "ui/MessageDetails.h"
#include "ui/MessageTexts.h"
#include "ui/PictureWindow.h"
#include "ui/ResImage.h"
#include "ui/SrcImage.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QMetaObject>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <algorithm>

namespace edgewise {

namespace {

QString WithoutTrailingSeparator(QString folder) {
    // The size test keeps a lone "/" whole, so the root does not turn into an empty name.
    // "/games/dabbly//" loses two characters and becomes "/games/dabbly".
    while (folder.size() > 1 && (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))) {
        folder.chop(1);
    }
    return folder;
}

QFont BoldFont(int pixelSize) {
    QFont font;
    font.setBold(true);
    // Sized in pixels, not points, because the panel around the text is laid out in pixels too.
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

// The interaction object is kept by reference and must outlive the window. The picture windows
// come last because they are added to the MDI area that FormCreate makes.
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
        interaction_.showException(TranslatedMessage(QString::fromStdString(*loaded.Error)));
    }
}

// Where the user left the window last time; otherwise maximised, the platform's way of filling the
// screen with the frame on it, with a smaller normal size to return to.
void TOutForm::PlaceOnScreen() {
    // restoreGeometry returns false for data it cannot use, and the window is then placed as if
    // nothing had been saved.
    if (!session_.Geometry.isEmpty() && restoreGeometry(session_.Geometry)) {
        restoreState(session_.WindowState);
        return;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Set before maximising, so that this is the size the window returns to when the user
        // restores it.
        setGeometry(NormalGeometry(screen->availableGeometry()));
    }
    setWindowState(windowState() | Qt::WindowMaximized);
}

// One file per menu: FileMenu.cpp, ViewMenu.cpp, OptionsMenu.cpp, HelpMenu.cpp.
void TOutForm::CreateMenus() {
    QMenuBar* mainMenu = menuBar();
    mainMenu->setObjectName(QStringLiteral("MainMenu1"));
    CreateFileMenu(*mainMenu);
    CreateEditMenu(*mainMenu);
    CreateViewMenu(*mainMenu);
    CreateOptionsMenu(*mainMenu);
    CreateHelpMenu(*mainMenu);

    // F10 opens the menu bar, as in most desktop programs; Alt with a letter opens a menu.
    auto* menuKey = new QAction(this);
    menuKey->setObjectName(QStringLiteral("MenuKey"));
    menuKey->setShortcut(QKeySequence(Qt::Key_F10));
    connect(menuKey, &QAction::triggered, mainMenu,
            [mainMenu] { mainMenu->setActiveAction(mainMenu->actions().constFirst()); });
    addAction(menuKey);
}

void TOutForm::CreatePanel() {
    // The panel is placed by UpdateMainLayout over the bottom of the MDI area, which fills the client.
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("Client"));
    setCentralWidget(client_);
    // From here on eventFilter sees the resizes of the client area, which is what the panel is
    // laid out from.
    client_->installEventFilter(this);

    mdiArea_ = new QMdiArea(client_);
    mdiArea_->setObjectName(QStringLiteral("MdiArea"));

    panel1_ = new QFrame(client_);
    panel1_->setObjectName(QStringLiteral("Panel1"));
    panel1_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The panel overlaps the MDI area, so it has to paint its own background, or the area would
    // show through.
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
    // The progress hook hands its number straight to the gauge, and QProgressBar ignores a value
    // outside this range.
    gauge1_->setRange(0, 100);
    QFont gaugeFont;
    gaugeFont.setPixelSize(20);
    gauge1_->setFont(gaugeFont);
    setTabOrder(button1_, exitButton_);

    statusText_ = new QLabel(statusBar());
    statusText_->setObjectName(QStringLiteral("StatusText"));
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    // The stretch of 1 gives the label the free width. A message from showMessage covers the
    // label, which comes back into view when the message is cleared.
    statusBar()->addWidget(statusText_, 1);
}

void TOutForm::CreatePictureWindows() {
    srcForm_ = new TSrcForm(state_.Images.SourceImage, state_.SourceLoaded, [this] { Load1Click(); });
    mdiArea_->addSubWindow(srcForm_);
    RestorePlace(*srcForm_, session_.SourceWindow);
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
    RestorePlace(*resForm_, session_.ResultWindow);
    resForm_->show();
}

void TOutForm::RestorePlace(PictureWindow& window, const PictureWindowPlace& place) {
    if (!place.Geometry.isEmpty()) {
        window.restorePlacement(place.Geometry, place.Zoom);
        return;
    }
    // The first start: the zoom that suits the screen's density.
    if (const QScreen* shown = window.screen()) {
        window.ZoomTo(DensityZoom(shown->physicalDotsPerInch(), shown->devicePixelRatio()));
    }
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
    exportSvg1_->setEnabled(state_.ResultReady || outlineMade_);
    if (state_.ResultPopupLive && resForm_ != nullptr) {
        resForm_->AddtoDabbly1()->setEnabled(state_.ResultReady);
    }
}

void TOutForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A window can be shown more than once, but the start-up steps must run a single time.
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
        interaction_.showErrorMessage(TranslatedMessage(QString::fromUtf8(MissingGameFilesMessage)),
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
    // A change of the set that a kill left half done is finished before anything counts on the set.
    RunGuarded(interaction_, [this] {
        FinishInterruptedChange(ToPath(state_.ProgramDir));
        state_.PictureCount = CountPicturePairs(ToPath(state_.ProgramDir));
    });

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
    // resize() takes the size without the frame, so the frame's share is taken off the minimum.
    // With a frame that adds 2 x 30 pixels, 540 x 400 outside becomes 538 x 370 inside, and a
    // window of 500 x 600 is widened to 538 x 600.
    const QSize frameExtra = frameGeometry().size() - size();
    const QSize smallest(MinimumOuterWidth - frameExtra.width(), MinimumOuterHeight - frameExtra.height());
    if (width() < smallest.width() || height() < smallest.height()) {
        // This brings another resize event, which finds both sides large enough and ends there.
        resize(std::max(width(), smallest.width()), std::max(height(), smallest.height()));
    }
}

bool TOutForm::eventFilter(QObject* watched, QEvent* event) {
    // The MDI area follows the client even while closing; only the panel layout is skipped then.
    // The event is passed on to the base class either way.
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
    if (run_.running()) {
        // The pipeline is still running inside Button1Click: the window closes when it returns.
        run_.deferClose();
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
    session_.SourceWindow = {srcForm_->placement(), srcForm_->view().zoom()};
    session_.ResultWindow = {resForm_->placement(), resForm_->view().zoom()};
    SaveSession(session_);
}

// In the middle of a run close() only notes the wish, so a caller gets control back with the
// window still open.
void TOutForm::CloseProgram() {
    state_.Closing = true;
    close();
}

// Writes to the label, not to the bar's temporary message, so the text lasts until the next call
// and can be hidden by a notice meanwhile.
void TOutForm::showStatus(const QString& text) {
    statusText_->setText(text);
}

QString TOutForm::statusText() const {
    return statusText_->text();
}

void TOutForm::ExitButtonClick() {
    CloseProgram();
}

} // namespace edgewise
