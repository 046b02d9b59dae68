// Shows the per-user settings as the program reads them at start-up, and with --save stores them as
// the options dialog's "Ok" does: the same store, the same fallbacks, the same messages.

#include "settings/OutlineSettings.h"
#include "settings/SettingsStore.h"
#include "tools/ToolTexts.h"

#include <QCoreApplication>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

namespace {

std::string Usage() {
    return edgewise::ToolTexts::translate(
        "edgewise-settings",
        "usage: edgewise-settings [--save]\n"
        "Reads the per-user settings exactly as Edgewise does at start-up (a first run writes the built-in\n"
        "values) and prints one Section/Key=value line per setting. The message Edgewise would show goes\n"
        "to stderr, and the exit status is then 1. --save then stores the values as the options dialog's\n"
        "\"Ok\" does (exit status 1 with the message when that fails).\n");
}

} // namespace

// Prints the loaded settings first and stores them afterwards if asked, so the output shows the
// values that --save hands to the store.
int main(int argc, char* argv[]) {
    bool save = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Arguments are taken in order: "--save --help" prints the usage and stores nothing, while
        // an unknown argument before --help ends the run with status 2.
        if (argument == "--help") {
            std::cout << Usage();
            return 0;
        }
        if (argument != "--save") {
            std::cerr << "edgewise-settings: unknown argument '" << argument << "'\n" << Usage();
            return 2;
        }
        save = true;
    }
    const QCoreApplication application(argc, argv);

    edgewise::OutlineSettings defaultSettings;
    // The built-in values must be filled in before loading, which takes them as its defaults.
    edgewise::InitDefaultSettings(defaultSettings);
    edgewise::OutlineSettings settings;
    const edgewise::LoadSettingsResult loaded = edgewise::LoadSettings(defaultSettings, settings);
    for (const edgewise::StoredValue& value : edgewise::StoredValues(settings)) {
        std::cout << value.Section.toStdString() << '/' << value.Name.toStdString() << '='
                  << value.Text.toStdString() << '\n';
    }
    // Sends the values out before any message, keeping that order when both streams share a
    // terminal.
    std::cout.flush();
    int status = 0;
    // A load message does not stop the run: with --save the settings are still stored, and the
    // status stays 1 even if that succeeds.
    if (loaded.Error) {
        std::cerr << *loaded.Error << '\n';
        status = 1;
    }
    if (save) {
        try {
            edgewise::SaveSettings(settings);
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
            status = 1;
        }
    }
    return status;
}
