// SPDX-License-Identifier: MIT
// The menu commands by name, and the one place that runs the game's own: every front end's menus
// (and the page, which calls the game with these numbers) come here.
#pragma once

#include <cstdint>

#include "board/game.h"
#include "settings/z_ini.h"

namespace tumbix {

// The values are the page's too (windows.js is generated with them); a new command takes the
// next free number. To add one: an enumerator here, its case in RunMenuCommand when the game
// runs it, and its menu item in levels/windows.cpp.
enum class Command : int16_t {
    RestartLevel = 1,
    JumpToLevel = 2,
    SoundEffects = 3,
    ResetAllScores = 4,
    ColourSafeTiles = 5,
    Exit = 6,
    // Run by the front end itself: its own windows and files.
    Tutorial = 7,
    About = 8,
    DownloadSettings = 9,
    LoadSettings = 10,
};

// Runs a command of the game and returns true; false for one the front end runs itself (its
// own windows and files) and for a number that is no command.
bool RunMenuCommand(Game& g, Z_INI& ini, Command command);

}  // namespace tumbix
