// SPDX-License-Identifier: MIT
// The par search and its line in the end-of-level box.
#include "levels/par.h"

#include "text/words.h"

namespace tumbix {

ParSearch::ParSearch(const Game& g)
    : levelStart_(g.levelStarts), solver_(PositionOf(g), WorkForBudget(ParBudget), ParTimeLimit) {}

bool ParSearch::Work(int64_t units) { return solver_.Run(units); }

ParReport ParSearch::Result() const {
    ParReport par;
    par.done = solver_.Finished();
    par.inTime = par.done && !solver_.CutShort();
    par.goal = solver_.Best().goal;
    par.score = solver_.Best().score;
    return par;
}

void ReportPar(Game& g, uint32_t levelStart, const ParReport& par) {
    // StartLevelOn raises g.levelStarts at each start, so a search begun at count 7 is dropped
    // once the count is 8, even when the same board was restarted.
    if (levelStart == g.levelStarts) g.par = par;
}

std::string ParLine(const ParReport& par) {
    // Tested before the goal: a search cut short may have missed a line, so only a completed one
    // may say that none was found.
    if (!par.done || !par.inTime) return Tr("Levels", "Par for this board: not worked out in time");
    if (!par.goal) return Tr("Levels", "Par for this board: no line to the goal found");
    return Fill(Tr("Levels", "Par for this board: %1"), {NumText(par.score)});
}

}  // namespace tumbix
