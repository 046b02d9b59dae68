#pragma once

// The tools run as processes by their tests.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace edgewise {

struct ToolRun {
    int exitCode = -1; // -1 when the tool crashed or was stopped
    QString standardError;
    QString standardOutput;
};

// Runs program with arguments to its end; a run that takes over a minute is stopped.
inline ToolRun RunProgram(const QString& program, const QStringList& arguments) {
    QProcess process;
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
