#pragma once

#include <string>

namespace edgewise {

// The tools' texts in the user's language (LANGUAGE, then LANG), from the translations beside the
// tool, as the program finds its own; the text as given when there is none. Works without an
// application object, which the tools make late or never.
class ToolTexts {
public:
    static std::string translate(const char* context, const char* text);
};

} // namespace edgewise
