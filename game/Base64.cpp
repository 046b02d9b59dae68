/*
 * Appends bytes to a string as base64: each full group of three bytes becomes four characters, and
 * one or two left-over bytes become a last group padded with "=".
 */
#include "Base64.h"

#include <string_view>

namespace edgewise {

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

void AppendBase64(std::string& text, std::span<const std::uint8_t> bytes) {
    // Rounds up to whole groups: 4 bytes need 8 characters.
    text.reserve(text.size() + (bytes.size() + 2) / 3 * 4);
    std::size_t index = 0;
    for (; index + 3 <= bytes.size(); index += 3) {
        const std::uint32_t group =
            (std::uint32_t{bytes[index]} << 16) | (std::uint32_t{bytes[index + 1]} << 8) | bytes[index + 2];
        text += Alphabet[(group >> 18) & 63];
        text += Alphabet[(group >> 12) & 63];
        text += Alphabet[(group >> 6) & 63];
        text += Alphabet[group & 63];
    }
    const std::size_t rest = bytes.size() - index;
    if (rest == 0) {
        return;
    }
    // The second byte is read only if it exists. A single byte 77 gives "TQ==".
    const std::uint32_t group =
        (std::uint32_t{bytes[index]} << 16) | (rest == 2 ? std::uint32_t{bytes[index + 1]} << 8 : 0);
    text += Alphabet[(group >> 18) & 63];
    text += Alphabet[(group >> 12) & 63];
    text += rest == 2 ? Alphabet[(group >> 6) & 63] : '=';
    text += '=';
}

} // namespace edgewise
