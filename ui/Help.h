#pragma once

#include "FixedDialog.h"
#include "HelpTopic.h"
#include "Interaction.h"

class QPushButton;

namespace edgewise {

class Memo;

// The help dialog on the main help or the options help. Not ready (and not shown) when its text
// file cannot be read.
class THelpForm : public FixedDialog {
    Q_OBJECT
public:
    THelpForm(HelpTopic topic, const QString& programDir, Interaction& interaction,
              QWidget* parent = nullptr);
    bool isReady() const;

private slots:
    void Button1Click(); // "Close"
    void Button2Click(); // "About..."

protected:
    void CancelClick() override { Button1Click(); }

private:
    void FormCreate();
    bool LoadHelpText();

    const HelpTopic topic_;
    const QString programDir_;
    Interaction& interaction_;
    bool ready_ = false;

    Memo* memo1_ = nullptr;
    QPushButton* button1_ = nullptr;
    QPushButton* button2_ = nullptr;
};

// The help text's file name in the program's folder.
QString HelpFileName(HelpTopic topic);

} // namespace edgewise
