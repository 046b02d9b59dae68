#pragma once

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QString>

namespace edgewise::test {

// The BMP suite kept in the repository (tests/data/bmpsuite), or the copy the build was pointed at.
inline const QString BmpSuiteDir = QStringLiteral(EDGEWISE_BMPSUITE_DIR);

struct BmpSuiteFile {
    QString folder; // g (good), q (doubtful) or b (bad)
    QFileInfo file;
};

// Every bitmap of the suite, folder by folder and by name. Empty when the suite is not there, which
// the tests that read it must report as a failure, never as a pass over no files.
inline QList<BmpSuiteFile> BmpSuiteFiles() {
    QList<BmpSuiteFile> files;
    for (const QString folder : {"g", "q", "b"}) {
        const QDir dir(BmpSuiteDir + '/' + folder);
        for (const QFileInfo& file : dir.entryInfoList({"*.bmp"}, QDir::Files, QDir::Name)) {
            files.append({folder, file});
        }
    }
    return files;
}

} // namespace edgewise::test
