// The checker's own fixture: a window that reaches into the game folder's code directly.
#include "game/GameFolder.h"
