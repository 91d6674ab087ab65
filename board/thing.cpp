// SPDX-License-Identifier: MIT
// The Thing: placing it on a cell (which marks and scores the cell), the score, the goal test,
// and the walk that takes one move of thingPath per tick of the walk timer.
#include "thing.h"

#include <algorithm>
#include <limits>

#include "tiles.h"

namespace tumbix {

void MoveThingTo(Game& g, int16_t col, int16_t row) {
    g.screen.HideThing();
    g.thingCol = col;
    g.thingRow = row;
    TileCode c = g.board(col, row);
    if (c >= 'A' && c <= 'L') {
        SetTile(g, static_cast<TileCode>(c + 16), col, row);
        AddToScore(g, 5);
    } else if (c >= 'M' && c <= 'P') {
        AddToScore(g, BonusValue(c));
        // A collected bonus becomes a plain visited straight, not its own visited picture.
        SetTile(g, 'W', col, row);
        g.bonusHit = true;
    }
    g.screen.PlaceThing(CellIndex(col, row));
    g.screen.ShowThing();
}

void AddToScore(Game& g, int16_t delta) {
    int score = g.score + delta;
    if (score < 0) score = 0;
    // A level never scores near the 16-bit limit; saturate rather than wrap if a tool sets it so.
    score = std::min<int>(score, std::numeric_limits<int16_t>::max());
    g.score = static_cast<int16_t>(score);
    g.screen.SetLabel(Label::Score, NumText(g.score));
}

bool CheckLevelDone(Game& g) {
    if (g.thingCol != BoardCols || g.thingRow != BoardRows) return false;
    g.screen.LevelEnding(g.curLevel, g.score);
    if (g.flow.levelDone) g.flow.levelDone(g);
    return true;
}

void StartThingWalk(Game& g) { SetWalkTimer(g, 10, true); }

void WalkStep(Game& g) {
    // A tick may come after the timer was stopped (one already queued), under a dialog (whose
    // event loop goes on delivering ticks), or inside a step that opened one: none moves the Thing.
    if (!g.walkTimer.enabled || g.dialogsOpen > 0 || g.inWalkStep) return;
    g.inWalkStep = true;
    struct StepEnds {
        Game& g;
        ~StepEnds() { g.inWalkStep = false; }
    } stepEnds{g};

    SetWalkTimer(g, 100, g.walkTimer.enabled);
    char move = g.thingPath.empty() ? '\0' : g.thingPath[0];
    g.thingPath = DeleteChars(g.thingPath, 1, 1);
    if (g.thingPath.empty()) SetWalkTimer(g, g.walkTimer.interval, false);

    int16_t col = g.thingCol;
    int16_t row = g.thingRow;
    switch (move) {
        case 'u': --row; break;
        case 'd': ++row; break;
        case 'l': --col; break;
        case 'r': ++col; break;
        default: break;
    }
    MoveThingTo(g, col, row);

    if (CheckLevelDone(g)) {
        // The end-of-level sound has been played; the rest of the route is dropped.
        SetWalkTimer(g, g.walkTimer.interval, false);
    } else if (g.bonusHit) {
        PlaySound(g, Sound::BonusTaken);
        g.bonusHit = false;
    } else {
        PlaySound(g, Sound::ThingMoved);
    }
}

}  // namespace tumbix
