// SPDX-License-Identifier: MIT
// Par: the solver's best score on a board as its level started, worked out beside the game
// without holding up play, and the line the end-of-level box gives it.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "board/game.h"
#include "board/solver.h"

namespace tumbix {

// Par is the solver's work of one second, so it is the same number on every machine; the clock
// gives a slow machine (or the page, whose slices share their frames) up to five to do it.
inline constexpr std::chrono::milliseconds ParBudget{1000};
inline constexpr std::chrono::milliseconds ParTimeLimit{5000};

// The par search of one board. It holds its own copy of the board as the level started, so a
// front end can run it on a worker thread (the desktop) or in slices between frames (the page)
// while the game goes on.
class ParSearch {
public:
    explicit ParSearch(const Game& g);

    // Does up to `units` more of the work; true once the search is over.
    bool Work(int64_t units);
    bool Done() const { return solver_.Finished(); }
    // What the game is told when the search is over.
    ParReport Result() const;
    uint32_t LevelStart() const { return levelStart_; }

private:
    uint32_t levelStart_;
    Solver solver_;
};

// A front end hands the result of a par search to the game; a result for a board that is no
// longer in play is dropped.
void ReportPar(Game& g, uint32_t levelStart, const ParReport& par);

// "Par for this board: 312", or plainly why there is no number: a weaker line found in too
// little time is not par.
std::string ParLine(const ParReport& par);

}  // namespace tumbix
