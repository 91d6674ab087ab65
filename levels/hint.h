// SPDX-License-Identifier: MIT
// Hint: the solver's next click from where the player stands, shown on the board and in words,
// for a few points.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "board/game.h"
#include "board/solver.h"
#include "text/words.h"

namespace tumbix {

inline constexpr int16_t HintCost = 5;
// The answer comes within this, so the command can sit behind a key.
inline constexpr std::chrono::milliseconds HintBudget{200};
// The budget is an amount of work, so every copy gives the same hint; the clock only stops a
// search that a busy machine or a slower build (the page) would stretch far beyond it. With the
// budget itself as the limit a loaded machine cut hints short, so they could differ press to press.
inline constexpr std::chrono::milliseconds HintTimeLimit{1000};

// "Left click column 4, row 2" or "Right click column 7, row 5".
std::string HintText(const Click& click);
// When the solver has no click to offer.
inline constexpr const char* NoHintText = TUMBIX_TEXT("Levels", "No hint for this board");

// The Hint command ("&Hint"): nothing during a walk. Otherwise the keyboard cursor goes to the
// cell of the solver's next click (so Space or Return carries it out), the screen is given the
// words, and the hint costs HintCost through the score rule. The click, or nothing when there
// was no hint.
std::optional<Click> GiveHint(Game& g);

}  // namespace tumbix
