/*
 * Reads a whole file, decodes it and splits it into lines; a failure gives no value, an empty file
 * an empty list.
 */
#include "TextFile.h"

#include <QFile>

namespace edgewise {

std::optional<QStringList> ReadTextLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    // readAll() has no failure result of its own, so only the file's error state tells a broken
    // read from a short file.
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return SplitTextLines(QString::fromLocal8Bit(bytes));
}

QStringList SplitTextLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length; ++i) {
        const QChar c = text[i];
        if (c != u'\n' && c != u'\r') {
            continue;
        }
        lines.append(text.mid(start, i - start));
        // Skips the LF of a CR LF pair, which would otherwise add an empty line.
        if (c == u'\r' && i + 1 < length && text[i + 1] == u'\n') {
            ++i;
        }
        start = i + 1;
    }
    if (start < length) {
        lines.append(text.mid(start));
    }
    return lines;
}

} // namespace edgewise
