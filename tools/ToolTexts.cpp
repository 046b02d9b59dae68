/*
 * Looks a text up in the translation that lies beside the running tool and falls back to the text
 * as given. The translator is loaded at the first lookup and shared by every later one, so a run
 * reads its translation once.
 */
#include "ToolTexts.h"

#include "settings/UserLanguage.h"

#include <QString>
#include <QTranslator>
#include <filesystem>
#include <memory>
#include <system_error>

namespace edgewise {

namespace {

// The running tool's folder; the tools are installed beside the program, translations and all.
QString ToolFolder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // An unreadable link gives an empty folder, and UserTranslation then loads nothing.
    return error ? QString() : QString::fromStdString(self.parent_path().string());
}

const QTranslator& UserTranslation() {
    static const auto translator = [] {
        auto loaded = std::make_unique<QTranslator>();
        const QString folder = ToolFolder();
        if (!folder.isEmpty()) {
            LoadUserTranslation(*loaded, TranslationsFolder(folder));
        }
        return loaded;
    }();
    return *translator;
}

} // namespace

std::string ToolTexts::translate(const char* context, const char* text) {
    const QString translated = UserTranslation().translate(context, text);
    return translated.isEmpty() ? std::string(text) : translated.toStdString();
}

} // namespace edgewise
