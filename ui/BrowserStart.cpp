/*
 * Opens a file by running the program in opener_, which is looked up once at construction, or
 * through QDesktopServices when that is empty. Each open() starts a QProcess of its own, whose
 * signals emit failed() where needed and then release the process.
 */
#include "BrowserStart.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace edgewise {

BrowserStart::BrowserStart(QObject* parent)
    : QObject(parent), opener_(QStandardPaths::findExecutable(QStringLiteral("xdg-open"))) {}

void BrowserStart::open(const QString& file) {
    if (opener_.isEmpty()) {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file))) {
            emit failed(file, tr("the desktop has no program to open it with"));
        }
        return;
    }
    // Some helpers wait for the browser to end; the process is left to end on its own.
    auto* process = new QProcess(this);
    // Holds the newest process alone, so waitForOutcome() does not wait for earlier ones; the
    // QPointer turns null once the process is deleted.
    running_ = process;
    // A helper that cannot start never emits finished(), so it is reported and released here. A
    // crash also arrives here but is left to finished(), which would otherwise report it twice.
    connect(process, &QProcess::errorOccurred, this, [this, process, file](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            emit failed(file, tr("%1 could not be started").arg(opener_));
            process->deleteLater();
        }
    });
    connect(process, &QProcess::finished, this, [this, process, file](int status, QProcess::ExitStatus how) {
        if (how == QProcess::CrashExit) {
            emit failed(file, tr("%1 ended unexpectedly").arg(opener_));
        } else if (status != 0) {
            emit failed(file, ReasonForExitStatus(status));
        }
        process->deleteLater();
    });
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(opener_, {file});
}

void BrowserStart::waitForOutcome() {
    if (running_ && running_->state() != QProcess::NotRunning) {
        // -1 sets no time limit; finished() is emitted during the wait, so failed() has been told
        // on return.
        running_->waitForFinished(-1);
    }
}

// xdg-open's exit statuses.
QString BrowserStart::ReasonForExitStatus(int status) {
    switch (status) {
    case 2:
        return tr("the file could not be found");
    case 3:
        return tr("no browser or other program to open it was found");
    case 4:
        return tr("the browser could not open it");
    default:
        return tr("the opening program ended with status %1").arg(status);
    }
}

} // namespace edgewise
