#include "IniText.h"

#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <optional>

namespace edgewise {

namespace {

bool IsSpaceOrBreak(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool IsBreak(char c) {
    return c == '\n' || c == '\r';
}
bool EndsOrSplitsALine(char c) {
    return IsBreak(c) || c == '"' || c == ';' || c == '=' || c == '\\';
}

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return std::nullopt;
}
std::optional<int> OctalDigit(char c) {
    return c >= '0' && c <= '7' ? std::optional<int>(c - '0') : std::nullopt;
}
std::optional<char> SimpleEscape(char c) {
    switch (c) {
    case 'a':
        return '\a';
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    case 'v':
        return '\v';
    case '"':
    case '?':
    case '\'':
    case '\\':
        return c;
    default:
        return std::nullopt;
    }
}

struct Line {
    QByteArrayView text;
    qsizetype equals = -1; // within text; -1 when the line has no "=" outside quotes
};

// Cuts the next line at position: leading spaces and line breaks are skipped, a ";" at the start of a
// line comments out the rest of it, a backslash takes the next character as it is, and line breaks,
// ";" and "=" inside double quotes belong to the line. False when nothing but spaces is left.
bool NextLine(QByteArrayView text, qsizetype& position, Line& line) {
    const qsizetype size = text.size();
    qsizetype start = position;
    while (start < size && IsSpaceOrBreak(text[start])) {
        ++start;
    }
    bool inQuotes = false;
    qsizetype equals = -1;
    qsizetype i = start;
    while (i < size) {
        const char c = text[i++];
        if (!EndsOrSplitsALine(c)) {
            continue;
        }
        const bool first = i == start + 1;
        if (c == '=') {
            if (!inQuotes && equals == -1) {
                equals = i - 1;
            }
        } else if (IsBreak(c)) {
            if (first) {
                ++start;
            } else if (!inQuotes) {
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < size) {
                const char escaped = text[i++];
                // A backslash before "\r\n" or "\n\r" takes both.
                if (i < size && IsBreak(escaped) && IsBreak(text[i]) && escaped != text[i]) {
                    ++i;
                }
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (first) { // ';' opens a comment only at the start of a line
            while (i < size && !IsBreak(text[i])) {
                ++i;
            }
            while (i < size && IsSpaceOrBreak(text[i])) {
                ++i;
            }
            start = i;
        } else if (!inQuotes) {
            --i;
            break;
        }
    }
    position = i;
    line.text = text.sliced(start, i - start);
    line.equals = equals == -1 ? -1 : equals - start;
    return !line.text.isEmpty();
}

void ChopTrailingSpaces(QString& text, qsizetype limit) {
    while (text.size() > limit && (text.back() == u' ' || text.back() == u'\t')) {
        text.chop(1);
    }
}

// A value's text as the reader unescapes it: one text, or a list when it holds unquoted commas.
QStringList UnescapedItems(QByteArrayView raw) {
    const qsizetype size = raw.size();
    QStringDecoder fromUtf8(QStringDecoder::Utf8);
    QStringList items;
    QString current;
    bool inQuotes = false;
    bool currentQuoted = false;
    qsizetype i = 0;
    const auto skipSpaces = [&] {
        while (i < size && (raw[i] == ' ' || raw[i] == '\t')) {
            ++i;
        }
    };
    skipSpaces();
    // Trailing spaces are dropped only back to the last escape or quote.
    qsizetype chopLimit = 0;
    // An escape at the very end leaves the trailing spaces before it.
    bool chopAtEnd = true;
    // A numeric escape takes every digit that follows; its character code wraps at 16 bits.
    const auto numericEscape = [&](int base, char16_t value, auto digit) {
        while (i < size && digit(raw[i])) {
            value = static_cast<char16_t>(value * base + *digit(raw[i]));
            ++i;
        }
        current += QChar(value);
    };
    while (i < size) {
        const char c = raw[i];
        if (c == '\\') {
            ++i;
            if (i >= size) {
                chopAtEnd = false;
                break;
            }
            const char escaped = raw[i++];
            if (const std::optional<char> simple = SimpleEscape(escaped)) {
                current += QLatin1Char(*simple);
            } else if (escaped == 'x') {
                if (i >= size) {
                    chopAtEnd = false;
                    break;
                }
                if (HexDigit(raw[i])) {
                    numericEscape(16, 0, HexDigit);
                    if (i >= size) {
                        chopAtEnd = false;
                        break;
                    }
                }
            } else if (const std::optional<int> octal = OctalDigit(escaped)) {
                numericEscape(8, static_cast<char16_t>(*octal), OctalDigit);
                if (i >= size) {
                    chopAtEnd = false;
                    break;
                }
            } else if (IsBreak(escaped) && i < size && IsBreak(raw[i]) && raw[i] != escaped) {
                ++i;
            }
            chopLimit = current.size();
        } else if (c == '"') {
            ++i;
            currentQuoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipSpaces();
                chopLimit = current.size();
            }
        } else if (c == ',' && !inQuotes) {
            if (!currentQuoted) {
                ChopTrailingSpaces(current, chopLimit);
            }
            items.append(current);
            current.clear();
            currentQuoted = false;
            ++i;
            skipSpaces();
            chopLimit = 0;
        } else {
            qsizetype end = i + 1;
            while (end < size && raw[end] != '\\' && raw[end] != '"' && raw[end] != ',') {
                ++end;
            }
            current += fromUtf8(raw.sliced(i, end - i));
            i = end;
        }
    }
    if (chopAtEnd && !currentQuoted) {
        ChopTrailingSpaces(current, chopLimit);
    }
    items.append(current);
    return items;
}

bool IsBinaryForm(const QString& item) {
    return (item.startsWith(QLatin1String("@Variant(")) || item.startsWith(QLatin1String("@DateTime("))) &&
           item.endsWith(u')');
}

// The lines of one section's text, which must each be "name=value".
void CheckSection(QByteArrayView section, IniTextFindings& findings) {
    qsizetype position = 0;
    Line line;
    while (NextLine(section, position, line)) {
        if (line.equals == -1) {
            findings.BrokenLine = true;
            continue;
        }
        for (const QString& item : UnescapedItems(line.text.sliced(line.equals + 1))) {
            findings.BinaryValue = findings.BinaryValue || IsBinaryForm(item);
        }
    }
}

} // namespace

IniTextFindings CheckIniText(QByteArrayView text) {
    // As the platform's reader does, the text is cut into sections at the lines that start with "[",
    // and each section's text is then read line by line. A UTF-8 byte order mark is passed over, in
    // the text before the first section too, where the platform's reader keeps it (see ByteOrderMark).
    IniTextFindings findings;
    findings.ZeroByte = text.contains('\0');
    findings.ByteOrderMark = text.startsWith("\xef\xbb\xbf");
    const qsizetype textStart = findings.ByteOrderMark ? 3 : 0;
    qsizetype position = textStart;
    qsizetype sectionStart = textStart;
    Line line;
    while (NextLine(text, position, line)) {
        if (!line.text.startsWith('[')) {
            continue;
        }
        const qsizetype lineStart = line.text.data() - text.data();
        CheckSection(text.sliced(sectionStart, lineStart - sectionStart), findings);
        findings.BrokenLine = findings.BrokenLine || !line.text.contains(']');
        sectionStart = position;
    }
    CheckSection(text.sliced(sectionStart), findings);
    return findings;
}

} // namespace edgewise
