// SPDX-License-Identifier: MIT
// The Hint command.
#include "levels/hint.h"

#include "board/sliding.h"
#include "board/thing.h"
#include "text/words.h"

namespace tumbix {

std::string HintText(const Click& click) {
    const Cell cell = CellFromIndex(click.cell);
    const std::string words = click.button == LeftButton
                                  ? Tr("Levels", "Left click column %1, row %2")
                                  : Tr("Levels", "Right click column %1, row %2");
    return Fill(words, {NumText(cell.col), NumText(cell.row)});
}

std::optional<Click> GiveHint(Game& g) {
    // Clicks are ignored during a walk, so a hint could not be carried out.
    if (g.walkTimer.enabled) return std::nullopt;
    const SolveResult found = Solve(PositionOf(g), HintBudget, HintTimeLimit);
    if (found.line.clicks.empty()) {
        g.screen.ShowHint(Tr("Levels", NoHintText));
        return std::nullopt;
    }
    const Click click = found.line.clicks.front();
    const Cell cell = CellFromIndex(click.cell);
    g.cursor.col = cell.col;
    g.cursor.row = cell.row;
    g.cursor.shown = true;
    g.screen.ShowBoardCursor(click.cell, true);
    g.screen.ShowHint(HintText(click));
    AddToScore(g, -HintCost);
    return click;
}

}  // namespace tumbix
