// SPDX-License-Identifier: MIT
// Level starts and what happens between levels: the end-of-level sequence and its choices, the
// jump dialog, restart, the list double-click and exit.
#include "levels/level_control.h"

#include <optional>
#include <string>

#include "board/generator.h"
#include "board/keyboard.h"
#include "board/thing.h"
#include "levels/best_scores.h"

namespace tumbix {

namespace {

bool IsLevel(int16_t level) { return level >= 1 && level <= LevelCount; }

// A level start may come from a menu or the list while the Thing walks; the rest of that route
// belongs to the old board and would lead anywhere (even off the board) from (1,1) of the new one.
void EndWalk(Game& g) {
    if (g.tmrMoveThing.Enabled) SetWalkTimer(g, g.tmrMoveThing.Interval, false);
    g.ThingPath.clear();
}

}  // namespace

void StartLevel(Game& g, int16_t level) {
    // Every caller keeps to 1..25; a level that does not exist has no mix of tiles to draw.
    if (!IsLevel(level)) return;

    EndWalk(g);
    // A bonus taken on the goal step played no chime; it must not chime on the next board.
    g.BonusHit = false;

    g.CurLevel = level;
    g.Score = 100;
    g.screen.SetLabel(Label::Difficulty, NumText(g.CurLevel));
    g.screen.SetLabel(Label::Score, NumText(g.Score));
    g.screen.SelectListLine(static_cast<int16_t>(g.CurLevel - 1));
    GenerateLevel(g, g.CurLevel);
    MoveThingTo(g, 1, 1);
    PutCursorOnThing(g);
    // A new board has no par yet; the front end starts working it out when it hears of the start.
    ++g.LevelStarts;
    g.Par = ParReport{};
    g.screen.LevelStarted();
}

void EndOfLevelSequence(Game& g) {
    PlaySound(g, 3);
    const EndOfLevelReport report = frmEOGame_Load(g);
    const std::optional<std::string> answer = g.screen.ShowEndOfLevelDialog(report);
    // Closed by its frame: the player chose nothing, so the finished board stays in play rather
    // than repeating whatever was chosen at the end of an earlier level.
    if (!answer) return;
    g.EndChoice = *answer;

    if (g.EndChoice == "QUIT") {
        g.screen.CloseMainWindow();
    } else if (g.EndChoice == "NEXT") {
        // The button is disabled on the last level; the guard keeps a stray word from going on.
        if (g.CurLevel < LevelCount) StartLevel(g, static_cast<int16_t>(g.CurLevel + 1));
    } else if (g.EndChoice == "AGAIN") {
        StartLevel(g, g.CurLevel);
    } else if (g.EndChoice == "JUMP") {
        mnuJump_Click(g);
    }
}

void mnuJump_Click(Game& g) {
    const std::optional<int16_t> answer = g.screen.ShowJumpDialog(g.CurLevel);
    // A close by the frame is taken as Cancel, not as a repeat of the previous jump.
    g.JumpLevel = answer.value_or(0);
    if (IsLevel(g.JumpLevel)) StartLevel(g, g.JumpLevel);
}

std::string JumpDialogNowText(int16_t curLevel) {
    return "You are currently on level " + NumText(curLevel);
}

void mnuRestartLevel_Click(Game& g) { StartLevel(g, g.CurLevel); }

void lstScores_DblClick(Game& g, int16_t selectedRow) {
    // A double-click below the last row leaves no row selected (-1 in most list boxes).
    if (selectedRow >= 0 && selectedRow < LevelCount) {
        StartLevel(g, static_cast<int16_t>(selectedRow + 1));
    }
}

void mnuExit_Click(Game& g) { g.screen.CloseMainWindow(); }

}  // namespace tumbix
