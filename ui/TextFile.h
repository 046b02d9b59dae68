#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace edgewise {

// The lines of a plain text file in the system's code page; a line ends at CR LF, LF or CR, and a
// line break at the very end does not start another line. Nothing when the file cannot be opened or read.
std::optional<QStringList> ReadTextLines(const QString& path);

// The lines of a text, split as ReadTextLines splits a file.
QStringList SplitTextLines(const QString& text);

} // namespace edgewise
