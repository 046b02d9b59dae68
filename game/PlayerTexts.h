#pragma once

#include <QtGlobal>
#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace edgewise {

// How a text is written where it stands in the colouring page.
enum class PageTextPlace { Html, Script };

// One text the colouring page shows, in English as the page holds it, with what stands right before
// and after it there; the three together occur once in the page.
struct PageText {
    std::string_view Before;
    const char* Text;
    std::string_view After;
    PageTextPlace Place = PageTextPlace::Html;
};

// Every text a child or parent sees on the page: its title, headings, buttons, the pictures'
// descriptions and the colours' names. The names of the files it saves are not among them.
inline constexpr std::array PlayerPageTexts{
    PageText{"<html lang=\"", QT_TRANSLATE_NOOP("edgewise::PlayerPage", "en"), "\">"},
    PageText{"<title>", QT_TRANSLATE_NOOP("edgewise::PlayerPage", "Dabbly! colouring"), "</title>"},
    PageText{"<h1>", QT_TRANSLATE_NOOP("edgewise::PlayerPage", "Pick a picture to colour"), "</h1>"},
    PageText{"hidden>", QT_TRANSLATE_NOOP("edgewise::PlayerPage", "There are no pictures yet."), "</p>"},
    PageText{"&#9664; ", QT_TRANSLATE_NOOP("edgewise::PlayerPage", "Pictures"), "</button>"},
    PageText{"&#8630; ", QT_TRANSLATE_NOOP("edgewise::PlayerPage", "Undo"), "</button>"},
    PageText{"\">", QT_TRANSLATE_NOOP("edgewise::PlayerPage", "Start again"), "</button>"},
    PageText{"\">", QT_TRANSLATE_NOOP("edgewise::PlayerPage", "Save picture"), "</button>"},
    PageText{"hidden>", QT_TRANSLATE_NOOP("edgewise::PlayerPage", "Whole picture"), "</button>"},
    PageText{"<noscript><p>",
             QT_TRANSLATE_NOOP("edgewise::PlayerPage", "Turn on JavaScript to colour the pictures."), "</p>"},
    PageText{"textContent = \"", QT_TRANSLATE_NOOP("edgewise::PlayerPage", "No. "), "\" +",
             PageTextPlace::Script},
    PageText{"? \"", QT_TRANSLATE_NOOP("edgewise::PlayerPage", "Picture "), "\" +", PageTextPlace::Script},
    PageText{"[\"", QT_TRANSLATE_NOOP("edgewise::PlayerPage", "red"), "\", \"#", PageTextPlace::Script},
    PageText{"[\"", QT_TRANSLATE_NOOP("edgewise::PlayerPage", "orange"), "\", \"#", PageTextPlace::Script},
    PageText{"[\"", QT_TRANSLATE_NOOP("edgewise::PlayerPage", "amber"), "\", \"#", PageTextPlace::Script},
    PageText{"[\"", QT_TRANSLATE_NOOP("edgewise::PlayerPage", "yellow"), "\", \"#", PageTextPlace::Script},
    PageText{"[\"", QT_TRANSLATE_NOOP("edgewise::PlayerPage", "lime"), "\", \"#", PageTextPlace::Script},
    PageText{"[\"", QT_TRANSLATE_NOOP("edgewise::PlayerPage", "green"), "\", \"#", PageTextPlace::Script},
    PageText{"[\"", QT_TRANSLATE_NOOP("edgewise::PlayerPage", "teal"), "\", \"#", PageTextPlace::Script},
    PageText{"[\"", QT_TRANSLATE_NOOP("edgewise::PlayerPage", "turquoise"), "\", \"#", PageTextPlace::Script},
    PageText{"[\"", QT_TRANSLATE_NOOP("edgewise::PlayerPage", "sky blue"), "\", \"#", PageTextPlace::Script},
    PageText{"[\"", QT_TRANSLATE_NOOP("edgewise::PlayerPage", "blue"), "\", \"#", PageTextPlace::Script},
    PageText{"[\"", QT_TRANSLATE_NOOP("edgewise::PlayerPage", "violet"), "\", \"#", PageTextPlace::Script},
    PageText{"[\"", QT_TRANSLATE_NOOP("edgewise::PlayerPage", "purple"), "\", \"#", PageTextPlace::Script},
    PageText{"[\"", QT_TRANSLATE_NOOP("edgewise::PlayerPage", "pink"), "\", \"#", PageTextPlace::Script},
    PageText{"[\"", QT_TRANSLATE_NOOP("edgewise::PlayerPage", "light pink"), "\", \"#",
             PageTextPlace::Script},
    PageText{"[\"", QT_TRANSLATE_NOOP("edgewise::PlayerPage", "peach"), "\", \"#", PageTextPlace::Script},
    PageText{"[\"", QT_TRANSLATE_NOOP("edgewise::PlayerPage", "light brown"), "\", \"#",
             PageTextPlace::Script},
    PageText{"[\"", QT_TRANSLATE_NOOP("edgewise::PlayerPage", "brown"), "\", \"#", PageTextPlace::Script},
    PageText{"[\"", QT_TRANSLATE_NOOP("edgewise::PlayerPage", "grey"), "\", \"#", PageTextPlace::Script},
    PageText{"[\"", QT_TRANSLATE_NOOP("edgewise::PlayerPage", "light green"), "\", \"#",
             PageTextPlace::Script},
    PageText{"[\"", QT_TRANSLATE_NOOP("edgewise::PlayerPage", "white"), "\", \"#", PageTextPlace::Script},
};

// A page text in the reader's language, given the English text; the English text when there is no
// translation.
using PageTextTranslation = std::function<std::string(const char* text)>;

// The page with each of PlayerPageTexts in the language given, written as its place needs it.
std::string TranslatedPlayerPage(std::string_view page, const PageTextTranslation& translate);

} // namespace edgewise
