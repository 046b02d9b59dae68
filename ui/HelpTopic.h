#pragma once

namespace edgewise {

enum class HelpTopic { MainHelp, OptionsHelp };

} // namespace edgewise
