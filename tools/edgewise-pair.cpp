// Makes one picture pair of the game from a picture file (any format the program loads) with the
// program's own loading, pipeline and GIF writer, so that demo pictures and test fixtures are
// exactly what "Add to Dabbly!" would write; with --add it adds the pair to a game folder as
// "Add to Dabbly!" does.

#include "PageReport.h"
#include "PairArguments.h"
#include "PicturePair.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

int main(int argc, char* argv[]) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    try {
        const edgewise::PairRequest request = edgewise::ParsePairArguments(arguments);
        if (request.HelpOnly) {
            std::cout << edgewise::PairUsage();
            return 0;
        }
        // The page's warning, as the window gives it; the pair is made all the same.
        edgewise::PairPage page;
        const auto warn = [&page] {
            if (const std::optional<std::string> line = edgewise::PageReportLine(page)) {
                std::cerr << *line << '\n';
            }
        };
        if (request.AddTo) {
            const edgewise::AddedPair added = edgewise::AddPairToGame(request, &page);
            warn();
            if (added.NumberMoved) {
                std::cerr << edgewise::NumberMovedMessage(added.Number) << '\n';
            }
            std::cout << added.Number << '\n';
            return 0;
        }
        edgewise::MakePicturePair(request, &page);
        warn();
        return 0;
    } catch (const edgewise::UsageError& error) {
        std::cerr << "edgewise-pair: " << error.what() << '\n' << edgewise::PairUsage();
    } catch (const std::exception& error) {
        // The messages' carriage returns break lines in a window; a terminal wants new lines.
        std::string message = error.what();
        std::replace(message.begin(), message.end(), '\r', '\n');
        std::cerr << message << '\n';
    }
    return 1;
}
