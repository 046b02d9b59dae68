#pragma once

#include "HelpTopic.h"
#include "TextDialog.h"

namespace edgewise {

// The help dialog on the main help or the options help. Not ready (and not shown) when its text
// file cannot be read.
class THelpForm : public TextDialog {
    Q_OBJECT
public:
    THelpForm(HelpTopic topic, const QString& programDir, Interaction& interaction,
              QWidget* parent = nullptr);

protected:
    void Button1Click() override; // "Close"
    void Button2Click() override; // "About..."
    void CancelClick() override { Button1Click(); }
};

// The help text's file name in the program's folder.
QString HelpFileName(HelpTopic topic);

} // namespace edgewise
