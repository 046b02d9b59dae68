#pragma once

#include <QString>

namespace edgewise {

// The system's English message in the user's language: the message's template, found by its fixed
// words, translated, with the variable parts (file names, numbers) put back as they were. A part
// that is itself a message (the reason after "Cannot read the picture <file>: ") is translated the
// same way. A text that matches no template is returned as it is.
QString TranslatedMessage(const QString& message);

} // namespace edgewise
