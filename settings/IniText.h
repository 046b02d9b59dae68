#pragma once

#include <QByteArrayView>

namespace edgewise {

// What reading a settings file's text would meet, found from the bytes alone: no file is written and
// nothing is cached, so the answer is the same however often and wherever the check runs.
struct IniTextFindings {
    // A line the platform's reader skips: a section name without its "]", or a line that is neither
    // a comment nor "name=value". Such a file cannot be rewritten without losing that line.
    bool BrokenLine = false;
    // A value the platform's reader would decode as serialised binary data ("@Variant(...)" or
    // "@DateTime(...)"). The program never stores one, and decoding a crafted one can ask for
    // gigabytes of memory, so such a file is not read at all.
    bool BinaryValue = false;
    // A zero byte anywhere: the program never writes one, and a file cut short by a crash or a full
    // disk is padded with them. The platform's reader takes them as ordinary characters, so that a
    // damaged file would read as another one (a first run that overwrites it, or lost sections).
    bool ZeroByte = false;
    // The text starts with a UTF-8 byte order mark, as some editors write it. The platform's reader
    // calls the format broken when the mark stands alone before the first section, yet reads every
    // section as it would without the mark; the findings above are those of the text after the mark.
    bool ByteOrderMark = false;

    bool readable() const { return !BrokenLine && !BinaryValue && !ZeroByte; }
};

// Reads the text line by line as the platform's reader of settings files splits it (quotes, escapes,
// comments) and unescapes each value as it would.
IniTextFindings CheckIniText(QByteArrayView text);

} // namespace edgewise
