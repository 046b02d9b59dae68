#include "DecoderWarnings.h"

#include <QLoggingCategory>
#include <QString>
#include <cstring>
#include <mutex>

namespace edgewise {

namespace {

constexpr char JpegCategory[] = "qt.gui.imageio.jpeg";

QtMessageHandler earlierHandler = nullptr;
QLoggingCategory::CategoryFilter earlierFilter = nullptr;

// Per thread: a decode on one thread never sees another's warnings.
thread_local int watches = 0;
thread_local bool ranOut = false;

// libjpeg's two wordings: "Premature end of JPEG file" (the file ended) and "Corrupt JPEG data:
// premature end of data segment" (a marker came where the scan's data should go on).
bool SaysDataRanOut(const QString& message) {
    return message.contains(QLatin1String("premature end"), Qt::CaseInsensitive);
}

void HandleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (watches > 0 && context.category != nullptr && std::strcmp(context.category, JpegCategory) == 0 &&
        SaysDataRanOut(message)) {
        ranOut = true;
        return;
    }
    earlierHandler(type, context, message);
}

// The reader's warnings are what is watched, so they stay on whatever the logging rules say.
void FilterCategory(QLoggingCategory* category) {
    if (earlierFilter != nullptr) {
        earlierFilter(category);
    }
    if (std::strcmp(category->categoryName(), JpegCategory) == 0) {
        category->setEnabled(QtWarningMsg, true);
    }
}

void InstallOnce() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        earlierHandler = qInstallMessageHandler(HandleMessage);
        earlierFilter = QLoggingCategory::installFilter(FilterCategory);
    });
}

} // namespace

JpegDataWatch::JpegDataWatch() {
    InstallOnce();
    if (watches++ == 0) {
        ranOut = false;
    }
}

JpegDataWatch::~JpegDataWatch() {
    --watches;
}

bool JpegDataWatch::dataRanOut() const {
    return ranOut;
}

} // namespace edgewise
