// Writes the colouring player, play.html, into a game folder with every complete picture pair.
#include "game/PlayerPage.h"
#include "tools/ToolTexts.h"

#include <cstring>
#include <exception>
#include <iostream>
#include <string>

namespace {

// Built on each call, since the wording depends on the user's language.
std::string Usage() {
    return edgewise::ToolTexts::translate(
        "edgewise-play", "usage: edgewise-play GAME_FOLDER\n"
                         "Writes GAME_FOLDER/play.html, the colouring page that carries copies of\n"
                         "every complete picture pair (images/l_imgNNN.gif and s_imgNNN.gif, from 000\n"
                         "up to the first incomplete pair). Nothing else in the folder changes.\n");
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::cout << Usage();
        return 0;
    }
    // Status 2 marks a wrong command line, 1 a page that could not be written.
    if (argc != 2) {
        std::cerr << Usage();
        return 2;
    }
    try {
        // The page's own texts are looked up under the context edgewise::PlayerPage, apart from
        // this tool's usage under edgewise-play; a changed context name would leave the texts
        // untranslated.
        const std::filesystem::path written = edgewise::WritePlayerPage(argv[1], [](const char* text) {
            return edgewise::ToolTexts::translate("edgewise::PlayerPage", text);
        });
        // Only the path goes to standard output, so a script can take it as it is.
        std::cout << written.string() << '\n';
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "edgewise-play: " << error.what() << '\n';
        return 1;
    }
}
