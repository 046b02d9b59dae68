#pragma once

// Starting the real main window in a test and driving it through its menus, as a person would.

#include "app/OutForm.h"
#include "tests/ui/Captions.h"
#include "tests/ui/TestInteraction.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <memory>

namespace edgewise::test {

// The program in programDir, shown, with its start-up check (queued once the window is shown) done.
inline std::unique_ptr<TOutForm> StartProgram(const QString& programDir, Interaction& interaction) {
    auto form = std::make_unique<TOutForm>(programDir, interaction);
    form->show();
    QCoreApplication::sendPostedEvents(form.get(), QEvent::MetaCall);
    return form;
}

inline QAction* FileItem(const TOutForm& form, const char* name) {
    return form.findChild<QMenu*>("File1")->findChild<QAction*>(name);
}

// File > Load, with the file-open dialog answering file.
inline void LoadThroughMenu(const TOutForm& form, TestInteraction& interaction, const QString& file) {
    interaction.openFileAnswers.push_back(file);
    FileItem(form, "Load1")->trigger();
}

} // namespace edgewise::test
