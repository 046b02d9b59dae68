/*
 * Lets the user edit the outline settings in a dialog with a live preview. The constructor creates
 * the controls, lays them out, fills them from the settings and only then connects their change
 * signals. From then on each edit is read into a copy of the settings and sent to the preview; the
 * caller's object is written only by Ok, which also saves it. SettingsToControls and
 * ControlsToSettings are inverse to each other and must be changed together. The dialog holds
 * references to the settings, the defaults, the help topic and the interaction, so these must
 * outlive it.
 */
#include "Options.h"

#include "DialogLayouts.h"
#include "DialogOpening.h"
#include "ErrorGuard.h"
#include "Help.h"
#include "OutlineChoice.h"
#include "PageOptions.h"
#include "PagePreview.h"
#include "RadioGroup.h"
#include "SpinEdit.h"
#include "settings/SettingsStore.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <algorithm>
#include <utility>

namespace edgewise {

namespace {

// The weights take SpinEdits 1 to 25 for a filter size of 5; Scale and Offset follow directly as
// 26 and 27, so another size would need these numbers changed too.
constexpr int FilterSpinEdits = OutlineSettings::FilterSize * OutlineSettings::FilterSize;
constexpr int ScaleSpinEdit = 26;
constexpr int OffsetSpinEdit = 27;

// The filter grid shows the kernel as it lies over the picture: SpinEdit n is column x, row y.
constexpr int GridColumn(int n) {
    return (n - 1) % OutlineSettings::FilterSize + 1;
}
// Columns and rows count from 1. For n = 8 the column is 7 % 5 + 1 = 3 and the row 7 / 5 + 1 = 2,
// and back again 5 * (2 - 1) + 3 = 8.
constexpr int GridRow(int n) {
    return (n - 1) / OutlineSettings::FilterSize + 1;
}

} // namespace

TOptionsForm::TOptionsForm(OutlineSettings& outlineSettings, const OutlineSettings& defaultSettings,
                           HelpTopic& helpTopic, const QString& programDir, Interaction& interaction,
                           QWidget* parent, const Image32* previewPicture,
                           PictureForLoading previewPictureFor)
    : FixedDialog(parent), outlineSettings_(outlineSettings), defaultSettings_(defaultSettings),
      helpTopic_(helpTopic), programDir_(programDir), interaction_(interaction) {
    setWindowTitle(tr("Quorvel Edgewise Options"));
    // Set before FormCreate measures the labels and the check box, whose sizes depend on the font.
    setFont(BoldDialogFont());
    CreateControls();
    pageOptions_ = new PageOptions(previewPicture, defaultSettings_, this);
    // With the loaded picture at hand, the preview places it as the edited Loading says.
    if (previewPictureFor) {
        pageOptions_->preview()->setPictureForLoading(std::move(previewPictureFor));
    }
    // Needed before FormCreate, which fills the controls and thereby asks the outline choice which
    // of them apply.
    outlineChoice_ = pageOptions_->outlineChoice();
    FormCreate();
    SetTabOrder();
    // Connected after FormCreate, so that filling the controls does not ask for a redraw at each
    // value. The first picture therefore has to be requested on the next line.
    ConnectPreview();
    pageOptions_->preview()->redraw(EditedSettings());
}

void TOptionsForm::CreateControls() {
    // Every control has a letter of its own with Alt; Ok and Cancel are Enter and Escape. The 25
    // weights are reached from the filter group's letter, then Tab.
    radioGroup2_ = new RadioGroup(tr(" Loading Image "),
                                  {tr("&Cut necessary size"), tr("&Stretch to necessary size"),
                                   tr("&Fit to necessary size"), tr("Fill necessary si&ze")},
                                  2, this);
    radioGroup2_->setObjectName(QStringLiteral("RadioGroup2"));
    radioGroup1_ = new RadioGroup(tr(" Converting to low-colored palette "),
                                  {tr("Stro&ng"), tr("&Middle"), tr("L&ight")}, 3, this);
    radioGroup1_->setObjectName(QStringLiteral("RadioGroup1"));

    groupBox1_ = new QGroupBox(tr(" Filte&r parameters "), this);
    groupBox1_->setObjectName(QStringLiteral("GroupBox1"));
    // Scale and Offset are children of the group box just as the weights are: their positions
    // count from its corner, and disabling the box disables them all.
    for (int n = 1; n <= SpinEditCount; ++n) {
        auto* edit = new SpinEdit(groupBox1_);
        edit->setObjectName(QStringLiteral("SpinEdit%1").arg(n));
        spinEdits_[n - 1] = edit;
    }
    label1_ = new QLabel(tr("Sca&le :"), groupBox1_);
    label1_->setObjectName(QStringLiteral("Label1"));
    // A label cannot take the focus; its Alt letter goes to the buddy.
    label1_->setBuddy(spinEdit(ScaleSpinEdit));
    label2_ = new QLabel(tr("&Offset :"), groupBox1_);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setAlignment(Qt::AlignCenter);
    label2_->setBuddy(spinEdit(OffsetSpinEdit));

    checkBox1_ = new QCheckBox(tr("Ma&ke smoothing (recommended to photos only)"), this);
    checkBox1_->setObjectName(QStringLiteral("CheckBox1"));

    // The order fixes the indexes used below and in SetToolTips: 0 Ok, 1 Cancel, 2 Set Default, 3
    // Help.
    const std::array<QString, 4> captions{tr("Ok"), tr("Cancel"), tr("Set &Default"), tr("&Help")};
    for (int i = 0; i < 4; ++i) {
        buttons_[i] = new QPushButton(captions[i], this);
        buttons_[i]->setObjectName(QStringLiteral("Button%1").arg(i + 1));
    }
    connect(buttons_[0], &QPushButton::clicked, this, &TOptionsForm::Button1Click);
    connect(buttons_[1], &QPushButton::clicked, this, &TOptionsForm::Button2Click);
    connect(buttons_[2], &QPushButton::clicked, this, &TOptionsForm::Button3Click);
    connect(buttons_[3], &QPushButton::clicked, this, &TOptionsForm::Button4Click);
    buttons_[0]->setDefault(true);
    buttons_[3]->setShortcut(QKeySequence::HelpContents);
    SetToolTips();
}

// Some texts repeat figures kept elsewhere: the levels 2, 3 and 4 are the item's index plus 2, as
// in ControlsToSettings, and the grid is named as 5 x 5. A change there needs a change here.
void TOptionsForm::SetToolTips() {
    radioGroup2_->setToolTip(tr("How a picture of another size is made 355 x 265: cut off at the right and "
                                "bottom, stretched, fitted whole on white, or filling the page with its "
                                "middle"));
    radioGroup1_->setToolTip(tr("Colour levels per channel before the filter: Strong 2, Middle 3, Light 4; "
                                "fewer levels give fewer, bolder lines"));
    groupBox1_->setToolTip(tr("The 5 x 5 weights laid over each pixel and its neighbours; the centre is the "
                              "pixel itself"));
    for (int n = 1; n <= FilterSpinEdits; ++n) {
        spinEdit(n)->setToolTip(
            tr("Weight of column %1, row %2 of the filter").arg(GridColumn(n)).arg(GridRow(n)));
        // A screen reader names each weight by its place; the tool tip is its description.
        spinEdit(n)->setAccessibleName(tr("Filter row %1, column %2").arg(GridRow(n)).arg(GridColumn(n)));
    }
    spinEdit(ScaleSpinEdit)->setToolTip(tr("The weighted sum is divided by Scale; it must not be 0"));
    spinEdit(OffsetSpinEdit)
        ->setToolTip(tr("Added after the division: larger values give a lighter "
                        "outline with fewer black pixels"));
    checkBox1_->setToolTip(tr("Smooths the picture 3 x 3 first, which takes the grain out of photos"));
    buttons_[0]->setToolTip(tr("Keep these settings and store them for the next start"));
    buttons_[1]->setToolTip(tr("Close without changing the settings"));
    buttons_[2]->setToolTip(tr("Show the built-in values; nothing is stored until Ok"));
    buttons_[3]->setToolTip(tr("What each setting does"));
}

// Works out the size first, then measures, places and fills the controls. It needs the page column
// to exist already, as its size hint decides the width and perhaps the height.
void TOptionsForm::FormCreate() {
    // The designed width on the left. The height is the designed one, or what the page column needs
    // to show the preview whole with every control under it; that is also the smallest the dialog gets.
    constexpr int designedWidth = 420;
    constexpr int designedHeight = 450;
    const QMargins frame = ExpectedFrame();
    const QSize pageColumn = pageOptions_->minimumSizeHint().expandedTo({PageOptions::Width, 0});
    // The page column's height is that of its contents, so the frame is added before comparing. A
    // column of 480 with a frame of 30 above and 8 below needs 518, which exceeds the designed
    // 450.
    const QSize outer(designedWidth + pageColumn.width(),
                      std::max(designedHeight, pageColumn.height() + frame.top() + frame.bottom()));
    const QSize client = PlaceCentred(outer);
    // What the client area lacks against the outer width comes off the left column, not the page
    // column: if it is 16 narrower, the left one gets 420 - 16 = 404.
    leftWidth_ = client.width() - pageColumn.width();
    AllowResizing(client);
    // LayOutControls reads the labels' sizes, so they have to be adjusted to their text before it
    // runs.
    label1_->adjustSize();
    label2_->adjustSize();
    LayOutControls(client);

    SettingsToControls(outlineSettings_);
    radioGroup2_->FocusItem();
    interaction_.setBusyCursor(false);
}

void TOptionsForm::resizeEvent(QResizeEvent* event) {
    FixedDialog::resizeEvent(event);
    // leftWidth_ is 0 until FormCreate has worked it out; a resize before that has no column to
    // lay out.
    if (leftWidth_ > 0) {
        LayOutControls(size());
    }
}

void TOptionsForm::LayOutControls(QSize client) {
    // Extra width goes to the page column alone: with a left column of 404, a client 1000 wide
    // gives it 596.
    pageOptions_->setGeometry(leftWidth_, 0, client.width() - leftWidth_, client.height());
    OptionsLayoutInput input;
    // The layout sees only the left column, at its fixed width and the current height.
    input.client = {leftWidth_, client.height()};
    input.label1 = label1_->size();
    input.label2 = label2_->size();
    // The caption keeps its designed 369 x 17 unless the font needs more; it is never cut off.
    input.checkBox = input.checkBox.expandedTo(checkBox1_->sizeHint());
    const OptionsLayout layout = LayOutOptionsForm(input);

    radioGroup2_->setGeometry(layout.radioGroup2);
    radioGroup1_->setGeometry(layout.radioGroup1);
    groupBox1_->setGeometry(layout.groupBox1);
    for (int i = 0; i < SpinEditCount; ++i) {
        spinEdits_[i]->setGeometry(layout.spinEdits[i]);
    }
    label1_->setGeometry(layout.label1);
    label2_->setGeometry(layout.label2);
    checkBox1_->setGeometry(layout.checkBox1);
    for (int i = 0; i < 4; ++i) {
        buttons_[i]->setGeometry(layout.buttons[i]);
    }
}

// Collects the controls in one list and then chains neighbours. The radio buttons are listed
// singly, not their groups.
void TOptionsForm::SetTabOrder() {
    QList<QWidget*> order;
    for (RadioGroup* group : {radioGroup2_, radioGroup1_}) {
        for (int i = 0; i < group->ItemCount(); ++i) {
            order << group->Item(i);
        }
    }
    // The weights row by row, as they stand, then Scale and Offset under them.
    for (SpinEdit* edit : spinEdits_) {
        order << edit;
    }
    order << checkBox1_;
    for (QPushButton* button : buttons_) {
        order << button;
    }
    order += pageOptions_->controlsInOrder();
    // Each call puts a control behind the one before it, so the pairs must be set from front to
    // back.
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

// Also used after the signals are connected, for Set Default and for presets. Each control that
// changes then calls SchedulePreview while others may still show old values, so the enabling and
// the preset are settled at the end, from the finished state.
void TOptionsForm::SettingsToControls(const OutlineSettings& settings) {
    for (int n = 1; n <= FilterSpinEdits; ++n) {
        spinEdit(n)->setValue(settings.filter(GridColumn(n), GridRow(n)));
    }
    spinEdit(ScaleSpinEdit)->setValue(settings.Scale);
    spinEdit(OffsetSpinEdit)->setValue(settings.Offset);
    checkBox1_->setChecked(settings.MakeSmoothing);
    // Computed in 64 bits: Converting may hold any stored value, and the group clamps the index.
    const long long converting = static_cast<long long>(settings.Converting) - 2;
    // Converting 2, 3 and 4 select items 0, 1 and 2. Smaller values are raised to -1, so that the
    // result fits an int.
    radioGroup1_->SetItemIndex(static_cast<int>(std::max(converting, -1LL)));
    // Values above the last item stretch, as 1 does, so they show as "Stretch".
    radioGroup2_->SetItemIndex(settings.Loading > radioGroup2_->ItemCount() - 1 ? 1 : settings.Loading);
    pageOptions_->SettingsToControls(settings);
    // Must follow the page column's filling, because the outline choice that decides what applies
    // sits there.
    ShowWhatApplies();
    pageOptions_->ShowPresetOf(EditedSettings());
}

// Writes only what the controls stand for and leaves other fields as they were, which is why
// EditedSettings starts from a copy of the full settings. Disabled controls are read too.
void TOptionsForm::ControlsToSettings(OutlineSettings& settings) const {
    for (int n = 1; n <= FilterSpinEdits; ++n) {
        settings.filter(GridColumn(n), GridRow(n)) = spinEdit(n)->Value();
    }
    settings.Scale = spinEdit(ScaleSpinEdit)->Value();
    settings.Offset = spinEdit(OffsetSpinEdit)->Value();
    settings.MakeSmoothing = checkBox1_->isChecked();
    // Undoes the shift by 2 in SettingsToControls: item 0, Strong, is stored as 2.
    settings.Converting = radioGroup1_->ItemIndex() + 2;
    settings.Loading = radioGroup2_->ItemIndex();
    pageOptions_->ControlsToSettings(settings);
}

void TOptionsForm::ShowWhatApplies() {
    // What the chosen mode does not read keeps its value, for a switch back.
    const ModeControls& uses = outlineChoice_->uses();
    radioGroup1_->setEnabled(uses.Levels);
    // Scale and Offset are greyed along with the weights, being in the same box.
    groupBox1_->setEnabled(uses.Kernel);
    checkBox1_->setEnabled(uses.Smoothing);
    pageOptions_->ShowWhatApplies(uses);
}

void TOptionsForm::ConnectPreview() {
    for (SpinEdit* edit : spinEdits_) {
        // The text, not the value: a half-typed number counts as 0 and shows at once.
        connect(edit, &QSpinBox::textChanged, this, &TOptionsForm::SchedulePreview);
    }
    for (RadioGroup* group : {radioGroup1_, radioGroup2_}) {
        for (int i = 0; i < group->ItemCount(); ++i) {
            // One choice toggles two buttons, the old one off and the new one on, so
            // SchedulePreview runs twice for it.
            connect(group->Item(i), &QRadioButton::toggled, this, &TOptionsForm::SchedulePreview);
        }
    }
    connect(checkBox1_, &QCheckBox::toggled, this, &TOptionsForm::SchedulePreview);
    connect(pageOptions_, &PageOptions::edited, this, &TOptionsForm::SchedulePreview);
    // Another outline mode may use other controls, so their enabling is brought up to date as well
    // as the preview.
    connect(outlineChoice_, &OutlineChoice::edited, this, [this] {
        ShowWhatApplies();
        SchedulePreview();
    });
    // A preset only fills the controls; the caller's settings stay as they are until Ok.
    connect(pageOptions_, &PageOptions::presetChosen, this,
            [this](const OutlineSettings& preset) { SettingsToControls(preset); });
}

OutlineSettings TOptionsForm::EditedSettings() const {
    OutlineSettings edited = outlineSettings_;
    ControlsToSettings(edited);
    return edited;
}

void TOptionsForm::SchedulePreview() {
    // One reading serves both calls, so the preset shown and the picture drawn agree.
    const OutlineSettings edited = EditedSettings();
    pageOptions_->ShowPresetOf(edited);
    pageOptions_->preview()->schedule(edited);
}

void TOptionsForm::Button1Click() {
    ControlsToSettings(outlineSettings_);
    // A failed save is shown and the dialog stays open, with the new values already in memory.
    if (RunGuarded(interaction_, [this] { SaveSettings(outlineSettings_); })) {
        done(QDialog::Accepted);
    }
}

// CancelClick leads here too, so the button and the dialog's own way of cancelling end alike.
void TOptionsForm::Button2Click() {
    done(QDialog::Rejected);
}

// No redraw is requested here: the controls that change report it through their signals.
void TOptionsForm::Button3Click() {
    SettingsToControls(defaultSettings_);
}

void TOptionsForm::Button4Click() {
    // Set before the help opens, because the help form is given this same topic. It refers to the
    // caller's variable, which keeps the value afterwards.
    helpTopic_ = HelpTopic::OptionsHelp;
    OpenModalDialog<THelpForm>(interaction_, helpTopic_, programDir_, interaction_, this);
}

} // namespace edgewise
