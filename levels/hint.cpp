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

namespace {

bool SamePlace(const Position& a, const Position& b) {
    return a.cells == b.cells && a.thingCol == b.thingCol && a.thingRow == b.thingRow;
}

// The line to hint from: the search's, or the rest of the last hint's line when the player has
// carried that hint out and the search finds nothing better (a goal where the rest has none, or a
// higher score). Each change of line so raises what the hints lead to, so following them ends.
Line LineToHint(const Game& g, const Position& now) {
    Line found = Solve(now, HintBudget, HintTimeLimit).line;
    const HintPlan& kept = g.hintPlan;
    if (kept.rest.empty() || !SamePlace(kept.from, now)) return found;
    Line rest{kept.rest, static_cast<int16_t>(now.score + kept.gain), kept.goal};
    const bool better = found.goal != rest.goal ? found.goal : found.score > rest.score;
    return better ? found : rest;
}

// Keeps the rest of the line from where the player will stand once the hinted click is done,
// played from the score the hint leaves.
void KeepRest(Game& g, const Line& line) {
    g.hintPlan = HintPlan{};
    if (line.clicks.size() < 2) return;
    const Position start = PositionOf(g);
    const std::optional<Replayed> first = ReplayLine(start, {line.clicks.front()});
    const std::optional<Replayed> whole = ReplayLine(start, line.clicks);
    if (!first || !whole || first->goal) return;
    g.hintPlan.from = first->end;
    g.hintPlan.rest.assign(line.clicks.begin() + 1, line.clicks.end());
    g.hintPlan.gain = static_cast<int16_t>(whole->score - first->score);
    g.hintPlan.goal = whole->goal;
}

}  // namespace

std::optional<Click> GiveHint(Game& g) {
    // Clicks are ignored during a walk, so a hint could not be carried out.
    if (g.walkTimer.enabled) return std::nullopt;
    const Line line = LineToHint(g, PositionOf(g));
    if (line.clicks.empty()) {
        g.hintPlan = HintPlan{};
        g.screen.ShowHint(Tr("Levels", NoHintText));
        return std::nullopt;
    }
    const Click click = line.clicks.front();
    const Cell cell = CellFromIndex(click.cell);
    g.cursor.col = cell.col;
    g.cursor.row = cell.row;
    g.cursor.shown = true;
    g.screen.ShowBoardCursor(click.cell, true);
    g.screen.ShowHint(HintText(click));
    AddToScore(g, -HintCost);
    KeepRest(g, line);
    return click;
}

}  // namespace tumbix
