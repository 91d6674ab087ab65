// SPDX-License-Identifier: MIT
// Boards players share: copying the code of the board in play, playing the board a code stands
// for, and today's board with its own best score for the date.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board/game.h"
#include "settings/z_ini.h"

namespace tumbix {

// The code of the board the level in play started on.
std::string CurrentBoardCode(const Game& g);

// "Copy &Board Code": that code on the clipboard.
void CopyBoardCode(Game& g);

// Starts the board a code stands for at its level, as a level start does. When the code stands
// for none, its message and nothing changed.
std::optional<std::string> PlayBoardCode(Game& g, std::string_view code);

// PlayBoardCode, and a refused code's message in a message box.
void PlayBoardCodeOrSay(Game& g, std::string_view code);

// "&Play Board Code...": asks for a code, the clipboard's text proposed when it has the form of
// one, and plays it; a refused code is shown in a message box and changes nothing.
void AskForBoardCode(Game& g);

// "&Today's Board": the board of the date, with the best stored for that date.
void PlayDailyBoard(Game& g, Z_INI& ini, CalendarDate date);
void PlayTodaysBoard(Game& g, Z_INI& ini);

// The end-of-level report of today's board: its date in the caption, its comment against the
// date's best (as the file holds it now), which a higher score raises and saves at once; the 25
// levels' bests and the overall rating stay as they are.
EndOfLevelReport RecordDailyLevelEnd(Game& g);

}  // namespace tumbix
