/*
 * Turns a failed operation into a few lines of advice: the file concerned, the likely cause and
 * the next step. The functions are static and share no state; they look at the disk when they are
 * called, so the text describes the file as it is then, not as it was when the error arose.
 * ForLoad and the two functions for unreadable files try to open the file through SystemReason,
 * while ForAdd and ForExport ask QFileInfo. Where the error's own text decides, it is compared
 * with English words, so it has to be passed in untranslated.
 */
#include "MessageDetails.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace edgewise {

namespace {

// An empty entry keeps its separator and shows as a blank line, which is why ForLoad and
// ForProgramText add a reason only when there is one.
QString Lines(const QStringList& lines) {
    return lines.join(QLatin1Char('\r'));
}

// For display only; the checks on the disk use the path as it was passed. On Windows
// "C:/pics/a.bmp" shows with backslashes, elsewhere the path is unchanged.
QString Native(const QString& file) {
    return QDir::toNativeSeparators(file);
}

} // namespace

// What the system says when the file is opened for reading; nothing when it opens.
QString MessageDetails::SystemReason(const QString& file) {
    // A real attempt to open gives errorString the system's own wording. The probe closes itself
    // when it goes out of scope.
    QFile probe(file);
    if (probe.open(QIODevice::ReadOnly)) {
        return {};
    }
    return tr("The system says: %1.").arg(probe.errorString());
}

QString MessageDetails::ForLoad(const QString& file, const QString& message) {
    QStringList lines{tr("File: %1").arg(Native(file))};
    const QString reason = SystemReason(file);
    // A reason here means the file itself cannot be opened now, so the reader's message is not
    // consulted. Only a file that opens leaves the question to its contents.
    if (!reason.isEmpty()) {
        lines << reason;
        // A file that exists but does not open points to access rights; one that does not exist
        // was moved, renamed or deleted.
        lines << (QFileInfo::exists(file) ? tr("Check that you may read the file, then load it again.")
                                          : tr("Check where the picture is now, then load it again."));
    } else {
        lines << WhatToDoWithAPicture(message);
    }
    return Lines(lines);
}

// The readers' messages name the cause: too large, cut short (a bitmap says "Stream read error"), or
// a file that is no picture they know.
QString MessageDetails::WhatToDoWithAPicture(const QString& message) {
    // "Out of memory" must be the whole message, but "is too large" is searched for, since it
    // stands in the middle of a longer sentence with the picture's measurements.
    if (message == QStringLiteral("Out of memory") || message.contains(QStringLiteral("is too large"))) {
        // 8192 x 8192 is 67,108,864 pixels, the 67 million of the text.
        const QString advice =
            tr("Edgewise reads pictures of up to 67 million pixels (for example 8192 x 8192). Make "
               "this one smaller in a paint program or photo viewer (its page is only 355 x 265 "
               "pixels, so 2000 pixels across is plenty) and load that file.");
        // The picture's format is not known here, so the hint about JPEG is added for other
        // formats too.
        return advice +
               tr(" A large JPEG may also load with Fit or Fill under Options, which read it reduced.");
    }
    if (message == QStringLiteral("Stream read error") || message.contains(QStringLiteral("ends before"))) {
        return tr("The file ends before its picture does: it was probably cut short while it was copied or "
                  "downloaded. Copy it again from where it came from and load the new copy.");
    }
    // ForLoad comes here only when the file opens now, so loading it again is the answer in both
    // cases.
    if (message.contains(QStringLiteral("no longer there")) ||
        message.contains(QStringLiteral("has changed"))) {
        return tr("Load the picture again with File > Load.");
    }
    // The answer for the remaining messages, the empty default included.
    return tr("Choose a picture in one of the formats the Load dialog lists; if this one is damaged, "
              "save it again in a paint program and load that file.");
}

QString MessageDetails::ForAdd(const QString& programDir, const QString& outlineFile,
                               const QString& smallFile, const QString& message) {
    // Both files are taken to lie in the outline's folder: the small one is listed by its bare
    // name, and only this folder is examined.
    const QString folder = QFileInfo(outlineFile).absolutePath();
    QStringList lines{
        tr("Files: %1 and %2")
            .arg(Native(QDir(programDir).relativeFilePath(outlineFile)), QFileInfo(smallFile).fileName()),
        tr("Folder: %1").arg(Native(folder))};
    const QFileInfo folderInfo(folder);
    // At most one cause is added, and the order matters: isWritable is also false for a folder
    // that does not exist, so existence is tested before it. The message is consulted only when
    // the disk shows nothing wrong.
    if (QFileInfo(outlineFile).isDir() || QFileInfo(smallFile).isDir()) {
        lines << tr("The system says: a folder of that name is in the way.");
    } else if (!folderInfo.isDir()) {
        lines << tr("The system says: the folder does not exist.");
    } else if (!folderInfo.isWritable()) {
        lines << tr("The system says: the folder may not be written to.");
    } else if (message.startsWith(QStringLiteral("Stream write error"))) {
        lines << tr("The disk may be full.");
    }
    lines << tr("Put that right, then choose Add to Dabbly! again: the outline stays ready and is "
                "added under the same number.");
    return Lines(lines);
}

QString MessageDetails::ForExport(const QString& file, const QString& message, const QString& command) {
    QStringList lines{tr("File: %1").arg(Native(file))};
    if (message.startsWith(QStringLiteral("Stream write error"))) {
        // isWritable is false for a missing file as well; without the test for existence a new
        // file would be called read-only.
        lines << tr("The disk may be full.");
    } else if (QFileInfo(file).exists() && !QFileInfo(file).isWritable()) {
        lines << tr("The system says: the file is read-only.");
    }
    // Existence now stands for existence before the export, which holds only as long as a failed
    // export leaves nothing of its own behind.
    lines << (QFileInfo::exists(file) ? tr("The file that was there is kept as it was.")
                                      : tr("Nothing was saved."));
    lines << tr("Put that right, or choose another place, then choose %1 again.").arg(command);
    return Lines(lines);
}

// Only these two exact messages have advice. Any other gives an empty string, so the caller must
// be ready to show no details.
QString MessageDetails::ForRun(const QString& message) {
    if (message == QStringLiteral("Division by zero")) {
        return tr("Change Scale under Options: it must not be 0.");
    }
    if (message == QStringLiteral("Integer overflow")) {
        return tr("The filter weights, Scale or Offset make the sums too large: make them smaller under "
                  "Options, or press Set Default there.");
    }
    return {};
}

QString MessageDetails::ForMissingGameFiles(const QString& folder, const std::vector<std::string>& missing) {
    QStringList names;
    // The names are read as UTF-8 and put on one line, separated by commas.
    for (const std::string& name : missing) {
        names << Native(QString::fromStdString(name));
    }
    return Lines({tr("Folder searched: %1").arg(Native(folder)), tr("Missing: %1").arg(names.join(u", ")),
                  tr("Install Edgewise into the Dabbly! game's folder, beside dabbly!.html, and start it "
                     "from there.")});
}

QString MessageDetails::ForProgramText(const QString& file) {
    QStringList lines{tr("File: %1").arg(Native(file))};
    const QString reason = SystemReason(file);
    if (!reason.isEmpty()) {
        lines << reason;
    }
    // This advice is given even when the file opens now and there is no reason to show.
    lines << tr(
        "Install the program's texts (agree.txt, mainhelp.txt, opthelp.txt) beside the program again.");
    return Lines(lines);
}

// Only announces the removal; the list itself is not touched here, so the caller has to see to it.
QString MessageDetails::ForMissingRecent(const QString& file) {
    return Lines({tr("File: %1").arg(Native(file)), SystemReason(file),
                  tr("It is taken off the list of recent pictures; use Load to find it where it is now.")});
}

} // namespace edgewise
