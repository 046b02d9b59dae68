#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>
#include <vector>

namespace edgewise {

// The details a message box shows under the system's own message: the file concerned, what the
// operating system reported, and what to do next. Each line ends with a carriage return but the last.
class MessageDetails {
    Q_DECLARE_TR_FUNCTIONS(edgewise::MessageDetails)
public:
    // A picture that could not be loaded, with the reader's message: what to do depends on why.
    static QString ForLoad(const QString& file, const QString& message = {});
    // A picture pair that could not be added to the game's folder.
    static QString ForAdd(const QString& programDir, const QString& outlineFile, const QString& smallFile,
                          const QString& message);
    // A file that could not be exported: nothing of it is left, and a file that was there is kept;
    // command is the menu item to choose again ("Export PDF...").
    static QString ForExport(const QString& file, const QString& message, const QString& command);
    // A run of the pipeline that ended with an error.
    static QString ForRun(const QString& message);
    // The game files the start-up check did not find (relative names).
    static QString ForMissingGameFiles(const QString& folder, const std::vector<std::string>& missing);
    // A text of the program that could not be read.
    static QString ForProgramText(const QString& file);
    // A recent picture that is no longer there.
    static QString ForMissingRecent(const QString& file);

private:
    static QString SystemReason(const QString& file);
    static QString WhatToDoWithAPicture(const QString& message);
};

} // namespace edgewise
