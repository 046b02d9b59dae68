/*
 * Translates finished English messages by recognising them. Each entry of Templates becomes a
 * regular expression on first use; KnownTranslation tries these in table order, cuts the variable
 * parts out of the message, looks up the template's translation and lets FilledIn put the parts
 * back. A part that is a message itself goes through KnownTranslation again. The patterns are
 * built once and only read afterwards, while the translation is looked up at each call and so
 * follows the translator installed at that time.
 */
#include "MessageTexts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace edgewise {

namespace {

// Must equal the context written out in each QT_TRANSLATE_NOOP below: the texts are collected
// under that one and looked up under this one, and a difference would leave them in English.
constexpr const char* Context = "edgewise::MessageTexts";

// What the last part of a message is.
enum class LastPart {
    Plain,       // a name or a number, kept as it is
    Message,     // a reason that may have a template of its own
    KnownMessage // as Message, and the template holds only when the reason has one
};

// One message as the libraries below write it, %1... standing for its variable parts.
struct MessageTemplate {
    // Serves both as the key of the translation and as the source of the pattern, so it must match
    // the library's wording to the letter. If a word changes there but not here, the message is
    // shown untranslated.
    const char* Text;
    LastPart Last = LastPart::Plain;
};

// The messages of the files, imaging, game, gif, export and settings libraries, and the status texts
// of the set changes. The more particular go first; the last names a picture before its message.
constexpr std::array Templates{
    // Writing files.
    MessageTemplate{QT_TRANSLATE_NOOP("edgewise::MessageTexts", "Cannot create file %1")},
    MessageTemplate{QT_TRANSLATE_NOOP("edgewise::MessageTexts", "Stream write error")},
    // Reading pictures.
    MessageTemplate{QT_TRANSLATE_NOOP("edgewise::MessageTexts", "Cannot open file %1")},
    MessageTemplate{QT_TRANSLATE_NOOP("edgewise::MessageTexts", "Bitmap image is not valid")},
    MessageTemplate{QT_TRANSLATE_NOOP("edgewise::MessageTexts", "Stream read error")},
    MessageTemplate{QT_TRANSLATE_NOOP("edgewise::MessageTexts", "Out of memory")},
    MessageTemplate{QT_TRANSLATE_NOOP("edgewise::MessageTexts", "Cannot read the picture %1: %2"),
                    LastPart::Message},
    MessageTemplate{QT_TRANSLATE_NOOP("edgewise::MessageTexts", "the file ends before the picture does")},
    MessageTemplate{QT_TRANSLATE_NOOP("edgewise::MessageTexts", "the file cannot be opened")},
    MessageTemplate{QT_TRANSLATE_NOOP(
        "edgewise::MessageTexts", "the picture is too large (%1 × %2 pixels; at most %3 pixels are read)")},
    MessageTemplate{QT_TRANSLATE_NOOP(
        "edgewise::MessageTexts", "the decoded picture is %1 × %2 pixels, not the %3 × %4 its header gives")},
    MessageTemplate{QT_TRANSLATE_NOOP(
        "edgewise::MessageTexts", "The picture %1 is no longer there, so it cannot be placed in another way; "
                                  "load it again from where it is now")},
    MessageTemplate{QT_TRANSLATE_NOOP(
        "edgewise::MessageTexts", "The picture %1 has changed since it was loaded; load it again to place it "
                                  "in another way")},
    MessageTemplate{QT_TRANSLATE_NOOP("edgewise::MessageTexts", "Picture too large to scale")},
    // Making the outline and its files.
    MessageTemplate{QT_TRANSLATE_NOOP("edgewise::MessageTexts", "Division by zero")},
    MessageTemplate{QT_TRANSLATE_NOOP("edgewise::MessageTexts", "Integer overflow")},
    MessageTemplate{QT_TRANSLATE_NOOP("edgewise::MessageTexts", "Нет данных для записи в формате GIF")},
    MessageTemplate{
        QT_TRANSLATE_NOOP("edgewise::MessageTexts", "Неверное число цветов; должно быть степенью числа 2")},
    // The game's folder and its picture set.
    MessageTemplate{QT_TRANSLATE_NOOP("edgewise::MessageTexts",
                                      "Cannot find all Dabbly! files.\rQuorvel Edgewise will be aborted")},
    MessageTemplate{
        QT_TRANSLATE_NOOP("edgewise::MessageTexts", "another program added pictures; this one is number %1")},
    MessageTemplate{QT_TRANSLATE_NOOP("edgewise::MessageTexts", "There is no picture %1 in the game")},
    MessageTemplate{QT_TRANSLATE_NOOP(
        "edgewise::MessageTexts", "Picture %1 came with the game; it is never removed, moved or replaced")},
    MessageTemplate{QT_TRANSLATE_NOOP("edgewise::MessageTexts", "Picture %1 is at that place already")},
    MessageTemplate{QT_TRANSLATE_NOOP("edgewise::MessageTexts", "There is no change to undo")},
    MessageTemplate{QT_TRANSLATE_NOOP("edgewise::MessageTexts",
                                      "The change cannot be undone: the pictures kept for it are missing")},
    MessageTemplate{
        QT_TRANSLATE_NOOP("edgewise::MessageTexts", "The record of a change of the pictures cannot be read")},
    MessageTemplate{QT_TRANSLATE_NOOP("edgewise::MessageTexts",
                                      "The record of a change of the pictures cannot be read: %1")},
    MessageTemplate{QT_TRANSLATE_NOOP("edgewise::MessageTexts",
                                      "The record of an unfinished change of the pictures cannot be read")},
    MessageTemplate{QT_TRANSLATE_NOOP("edgewise::MessageTexts", "Took back picture %1")},
    MessageTemplate{QT_TRANSLATE_NOOP("edgewise::MessageTexts", "Moved picture %1 to %2")},
    MessageTemplate{QT_TRANSLATE_NOOP("edgewise::MessageTexts", "Replaced picture %1")},
    MessageTemplate{QT_TRANSLATE_NOOP("edgewise::MessageTexts", "Undid %1"), LastPart::Message},
    MessageTemplate{QT_TRANSLATE_NOOP("edgewise::MessageTexts", "taking back picture %1")},
    MessageTemplate{QT_TRANSLATE_NOOP("edgewise::MessageTexts", "moving picture %1 to %2")},
    MessageTemplate{QT_TRANSLATE_NOOP("edgewise::MessageTexts", "replacing picture %1")},
    // Printing and the book.
    MessageTemplate{
        QT_TRANSLATE_NOOP("edgewise::MessageTexts", "Printing failed: the printer could not be started")},
    MessageTemplate{QT_TRANSLATE_NOOP("edgewise::MessageTexts", "Printing failed")},
    MessageTemplate{QT_TRANSLATE_NOOP("edgewise::MessageTexts", "There are no pictures for the book")},
    MessageTemplate{QT_TRANSLATE_NOOP("edgewise::MessageTexts", "The book's next page could not be started")},
    MessageTemplate{QT_TRANSLATE_NOOP("edgewise::MessageTexts", "The book's PDF could not be started")},
    // The per-user settings.
    MessageTemplate{
        QT_TRANSLATE_NOOP("edgewise::MessageTexts", "The settings file '%1' is not in a valid format")},
    MessageTemplate{QT_TRANSLATE_NOOP("edgewise::MessageTexts", "Cannot read the settings from '%1'")},
    MessageTemplate{QT_TRANSLATE_NOOP("edgewise::MessageTexts", "Cannot write the settings to '%1'")},
    MessageTemplate{QT_TRANSLATE_NOOP("edgewise::MessageTexts",
                                      "The settings file '%1' is not a plain file (it is a link, a pipe or a "
                                      "device) and is left alone")},
    MessageTemplate{QT_TRANSLATE_NOOP("edgewise::MessageTexts",
                                      "The settings file '%1' is larger than %2 MB and is left alone")},
    MessageTemplate{QT_TRANSLATE_NOOP("edgewise::MessageTexts", "Invalid data type for '%1'")},
    MessageTemplate{QT_TRANSLATE_NOOP("edgewise::MessageTexts", "'%1' is not a valid integer value")},
    MessageTemplate{QT_TRANSLATE_NOOP("edgewise::MessageTexts", "'%1' is not a valid value for '%2' (%3)")},
    MessageTemplate{QT_TRANSLATE_NOOP("edgewise::MessageTexts", "%1: %2"), LastPart::KnownMessage},
};

// A template as a pattern: its fixed words literally, each %N a part; and which N each part is.
struct Matcher {
    // Points into Templates, which lasts as long as the program.
    const MessageTemplate* Source;
    QRegularExpression Pattern;
    // In the order of the capture groups: entry 0 holds the N of group 1, entry 1 that of group 2.
    std::vector<int> PartNumbers;
};

// A single digit from 1 to 9, so a template can have nine different parts at most, and "%12" would
// be read as %1 followed by a 2.
const QRegularExpression& PlaceholderPattern() {
    static const QRegularExpression placeholder(QStringLiteral("%([1-9])"));
    return placeholder;
}

// Copies the text between placeholders in escaped form and puts a capture group in place of each
// placeholder. "Moved picture %1 to %2" gives, leaving out the escapes, \AMoved picture (.+?) to
// (.+?)\z with the numbers 1 and 2; "Moved picture 12 to 3" then yields the parts 12 and 3.
Matcher MatcherFor(const MessageTemplate& source) {
    const QString text = QString::fromUtf8(source.Text);
    QString pattern = QStringLiteral("\\A");
    std::vector<int> numbers;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& part : PlaceholderPattern().globalMatch(text)) {
        pattern += QRegularExpression::escape(text.mid(done, part.capturedStart() - done));
        // A part has at least one character and ends at the first place where the rest of the
        // pattern fits. For "%1: %2" the text "a: b: Out of memory" gives "a" and "b: Out of
        // memory", and the second part can then be taken apart in turn.
        pattern += QStringLiteral("(.+?)");
        numbers.push_back(part.captured(1).toInt());
        done = part.capturedEnd();
    }
    // \A and \z demand the whole message. A template that is merely the beginning of a longer
    // message therefore does not match it, and \z, unlike $, does not pass over a final line
    // break.
    pattern += QRegularExpression::escape(text.mid(done)) + QStringLiteral("\\z");
    // The option lets a part run across line breaks, which "." would otherwise stop at.
    return {&source, QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption), numbers};
}

const std::vector<Matcher>& Matchers() {
    // Built at the first call and kept in the order of Templates, on which the search relies: were
    // "%1: %2" earlier, it would take "Cannot read the picture a.bmp: Out of memory" and leave the
    // first half in English.
    static const std::vector<Matcher> matchers = [] {
        std::vector<Matcher> made;
        made.reserve(Templates.size());
        for (const MessageTemplate& source : Templates) {
            made.push_back(MatcherFor(source));
        }
        return made;
    }();
    return matchers;
}

// The translation with each %N replaced by its part, in one pass, so that a part holding "%2"
// stays as it is.
QString FilledIn(const QString& translation, const QStringList& parts) {
    QString filled;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& place : PlaceholderPattern().globalMatch(translation)) {
        // %1 is parts[0]. The translation may put the parts in another order or use one twice: "%2
        // after %1" with the parts 12 and 3 gives "3 after 12".
        const qsizetype index = place.captured(1).toInt() - 1;
        if (index >= parts.size()) {
            // A number without a part stays in the text: done is not moved on, so the next piece
            // copied includes the placeholder.
            continue;
        }
        filled += translation.mid(done, place.capturedStart() - done) + parts[index];
        done = place.capturedEnd();
    }
    return filled + translation.mid(done);
}

// The translation of a message that has a template; nothing for any other text.
std::optional<QString> KnownTranslation(const QString& message) {
    // The first template that fits wins, except that a KnownMessage template is passed over when
    // its reason is unknown.
    for (const Matcher& matcher : Matchers()) {
        const QRegularExpressionMatch match = matcher.Pattern.match(message);
        if (!match.hasMatch()) {
            continue;
        }
        const qsizetype count = static_cast<qsizetype>(matcher.PartNumbers.size());
        QStringList parts(count);
        for (qsizetype at = 0; at < count; ++at) {
            // Group 0 is the whole match, hence the + 1. The numbers in a template must run from 1
            // to count without gaps, or this would write outside the list.
            parts[matcher.PartNumbers[at] - 1] = match.captured(static_cast<int>(at) + 1);
        }
        // Testing count keeps last() away from an empty list. The recursion ends because templates
        // with a reason also have fixed characters, so the reason is shorter than the message.
        if (matcher.Source->Last != LastPart::Plain && count > 0) {
            const std::optional<QString> reason = KnownTranslation(parts.last());
            // "%1: %2" fits almost any text with a colon and a space, so it counts only if the
            // second part is a message from the table: "a.bmp: Out of memory" is accepted, "Note:
            // hello" is not.
            if (!reason && matcher.Source->Last == LastPart::KnownMessage) {
                continue;
            }
            // An unknown reason under a Message template stays in its own words, while the
            // sentence around it is still translated.
            parts.last() = reason.value_or(parts.last());
        }
        // Without a translation Qt returns the template itself, and filling it in gives the
        // English message again.
        return FilledIn(QCoreApplication::translate(Context, matcher.Source->Text), parts);
    }
    return std::nullopt;
}

} // namespace

// An empty message fits no template and comes back empty. Use the result for display only, since
// MessageDetails looks for the English words.
QString TranslatedMessage(const QString& message) {
    return KnownTranslation(message).value_or(message);
}

} // namespace edgewise
