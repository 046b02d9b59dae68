#pragma once

#include <QString>

namespace edgewise::test {

// A caption as the user reads it: the mnemonic marks taken out, a doubled "&&" shown as "&".
inline QString WithoutMnemonic(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) {
            ++i;
        }
        shown += caption[i];
    }
    return shown;
}

} // namespace edgewise::test
