#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QProcess;

namespace edgewise {

// Opens a file in the desktop's browser and tells when that did not happen. Qt's own way only says
// whether a helper could be started, not whether the helper found a browser, so on a desktop with
// xdg-open the helper is run here and its exit status read; elsewhere Qt's way is used.
class BrowserStart : public QObject {
    Q_OBJECT
public:
    explicit BrowserStart(QObject* parent = nullptr);

    // The helper run with the file as its argument; empty: Qt's own way.
    void setOpener(const QString& program) { opener_ = program; }
    QString opener() const { return opener_; }

    // Starts opening the file; failed() follows, now or once the helper has ended, when it did not open.
    void open(const QString& file);
    // Waits until the helper started last has ended and its outcome is told (for tests).
    void waitForOutcome();

signals:
    // The reason, in a few words.
    void failed(const QString& file, const QString& reason);

private:
    static QString ReasonForExitStatus(int status);

    QString opener_;
    QPointer<QProcess> running_;
};

} // namespace edgewise
