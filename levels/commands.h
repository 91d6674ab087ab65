// SPDX-License-Identifier: MIT
// The one place that runs the game's menu commands: every front end's menus (and the page, which
// calls the game with the commands' numbers) come here.
#pragma once

#include <cstdint>

#include "board/commands.h"
#include "board/game.h"
#include "settings/z_ini.h"

namespace tumbix {

// Runs a command of the game and returns true; false for one the front end runs itself (its
// own windows and files) and for a number that is no command.
bool RunMenuCommand(Game& g, Z_INI& ini, Command command);

}  // namespace tumbix
