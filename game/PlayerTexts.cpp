/*
 * Puts the colouring page into another language by replacing its English texts in a copy of the
 * page. Each text is looked up together with its surroundings, and its translation is escaped for
 * HTML or for a script string before it goes in. The replacements run in table order, so later
 * searches read a page already partly translated.
 */
#include "PlayerTexts.h"

namespace edgewise {

namespace {

// The text as it may stand between the page's tags, or inside one of its script's "..." strings.
std::string Written(std::string_view text, PageTextPlace place) {
    std::string written;
    for (const char c : text) {
        if (place == PageTextPlace::Html) {
            switch (c) {
            case '&':
                written += "&amp;";
                break;
            case '<':
                written += "&lt;";
                break;
            case '>':
                written += "&gt;";
                break;
            case '"':
                written += "&quot;";
                break;
            default:
                written += c;
            }
        } else if (c == '"' || c == '\\') {
            written += '\\';
            written += c;
        } else if (c == '<') {
            // JavaScript reads exactly two hex digits after \x, so a letter that follows stays
            // text: "<b" becomes \x3cb and reads back as "<b".
            written += "\\x3c"; // never a "</script>" in the script
        } else if (c == '\n' || c == '\r') {
            // A raw line break would end the string literal with a syntax error; "\r\n" gives two
            // spaces.
            written += ' ';
        } else {
            written += c;
        }
    }
    return written;
}

} // namespace

std::string TranslatedPlayerPage(std::string_view page, const PageTextTranslation& translate) {
    std::string translated(page);
    for (const PageText& text : PlayerPageTexts) {
        // The surroundings keep a short word from matching elsewhere: "red" is searched for as
        // ["red", "#.
        const std::string english = std::string(text.Before) + text.Text + std::string(text.After);
        const std::size_t at = translated.find(english);
        if (at == std::string::npos) {
            continue;
        }
        // Only the translation is escaped, since Before and After are the page's own markup. An
        // empty translate would throw std::bad_function_call here; MakePlayerPage tests for that
        // first.
        translated.replace(at, english.size(),
                           std::string(text.Before) + Written(translate(text.Text), text.Place) +
                               std::string(text.After));
    }
    return translated;
}

} // namespace edgewise
