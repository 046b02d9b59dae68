#pragma once

// The tools run as processes by their tests.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

namespace edgewise {

struct ToolRun {
    int exitCode = -1; // -1 when the tool crashed or was stopped
    QString standardError;
    QString standardOutput;
};

// Runs program with arguments to its end, the process set up by setUp before it starts (its
// environment, its limits); a run that takes over a minute is stopped.
inline ToolRun RunProgram(const QString& program, const QStringList& arguments,
                          const std::function<void(QProcess&)>& setUp = {}) {
    QProcess process;
    if (setUp) {
        setUp(process);
    }
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError()),
            QString::fromUtf8(process.readAllStandardOutput())};
}

} // namespace edgewise
