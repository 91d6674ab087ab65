// SPDX-License-Identifier: MIT
// Level starts and what happens between levels: the end-of-level sequence and its choices, the
// jump dialog, restart, the list double-click and exit.
#include "levels/level_control.h"

#include <cstdint>
#include <optional>
#include <string>

#include "board/generator.h"
#include "board/keyboard.h"
#include "board/thing.h"
#include "levels/best_scores.h"
#include "settings/z_always.h"
#include "levels/saving.h"
#include "text/words.h"

namespace tumbix {

namespace {

bool IsLevel(int16_t level) { return level >= 1 && level <= LevelCount; }

// A level start may come from a menu or the list while the Thing walks; the rest of that route
// belongs to the old board and would lead anywhere (even off the board) from (1,1) of the new one.
void EndWalk(Game& g) {
    if (g.walkTimer.enabled) SetWalkTimer(g, g.walkTimer.interval, false);
    g.thingPath.clear();
}

// The report of a trapped error in the settings module's words; a fatal one ends the program
// once its box is closed.
void ReportTrapped(Game& g, const std::string& tag, const std::string& text, bool fatal) {
    ShowMessageThen(g, TrappedErrorText(tag, text, fatal), [fatal](Game& game) {
        if (fatal) game.screen.EndProgramNow();
    });
}

void TakeOverBoard(Game& g) {
    g.flow.levelDone = EndOfLevelSequence;
    g.flow.trapped = ReportTrapped;
}

// A level start on a board drawn afresh, or on one given (a board code's, today's).
void StartLevelOn(Game& g, int16_t level, const Board* given, BoardOrigin origin) {
    // Every caller keeps to 1..25; a level that does not exist has no mix of tiles to draw.
    if (!IsLevel(level)) return;
    TakeOverBoard(g);

    EndWalk(g);
    // A bonus taken on the goal step played no chime; it must not chime on the next board.
    g.bonusHit = false;

    g.curLevel = level;
    g.score = 100;
    g.screen.SetLabel(Label::Difficulty, NumText(g.curLevel));
    g.screen.SetLabel(Label::Score, NumText(g.score));
    g.screen.SelectListLine(static_cast<int16_t>(g.curLevel - 1));
    if (given) {
        PutBoardInPlay(g, *given);
    } else {
        GenerateLevel(g, g.curLevel);
    }
    g.startBoard = g.board;
    g.startOrigin = origin;
    MoveThingTo(g, 1, 1);
    PutCursorOnThing(g);
    // Saved now, so the next start returns here whatever ends this run.
    SaveLastLevel(g);
    // A new board has no par yet; the front end starts working it out when it hears of the start.
    ++g.levelStarts;
    g.par = ParReport{};
    g.screen.LevelStarted();
}

}  // namespace

void StartLevel(Game& g, int16_t level) { StartLevelOn(g, level, nullptr, BoardOrigin::Random); }

void StartLevelOnBoard(Game& g, int16_t level, const Board& board, BoardOrigin origin) {
    StartLevelOn(g, level, &board, origin);
}

void ReplayOrRestartLevel(Game& g) {
    if (g.startOrigin == BoardOrigin::Random) {
        StartLevel(g, g.curLevel);
    } else {
        // A copy: the start rewrites the board the saved one is read from.
        const Board board = g.startBoard;
        StartLevelOnBoard(g, g.curLevel, board, g.startOrigin);
    }
}

namespace {

// An answer given for a board that is no longer in play (a level started while the dialog was
// open, which a modal window never allows) has nothing left to act on.
bool SameBoard(const Game& g, uint32_t levelStarts) { return g.levelStarts == levelStarts; }

void TakeEndChoice(Game& g, const std::string& choice) {
    g.endChoice = choice;
    if (g.endChoice == "QUIT") {
        g.screen.CloseMainWindow();
    } else if (g.endChoice == "NEXT") {
        // The button is disabled on the last level; the guard keeps a stray word from going on.
        if (g.curLevel < LevelCount) StartLevel(g, static_cast<int16_t>(g.curLevel + 1));
    } else if (g.endChoice == "AGAIN") {
        ReplayOrRestartLevel(g);
    } else if (g.endChoice == "JUMP") {
        JumpToLevel(g);
    }
}

}  // namespace

void EndOfLevelSequence(Game& g) {
    PlaySound(g, Sound::LevelDone);
    const EndOfLevelReport report = RecordLevelEnd(g);
    const uint32_t starts = g.levelStarts;
    g.screen.ShowEndOfLevelDialog(
        report, WhenAnswered<std::optional<std::string>>(
                    g, [starts](Game& game, std::optional<std::string> answer) {
                        // Closed by its frame: the player chose nothing, so the finished board
                        // stays in play rather than repeating whatever was chosen at the end of
                        // an earlier level.
                        if (answer && SameBoard(game, starts)) TakeEndChoice(game, *answer);
                    }));
}

void JumpToLevel(Game& g) {
    const uint32_t starts = g.levelStarts;
    g.screen.ShowJumpDialog(
        g.curLevel, WhenAnswered<std::optional<int16_t>>(g, [starts](Game& game,
                                                                     std::optional<int16_t> answer) {
            if (!SameBoard(game, starts)) return;
            // A close by the frame is taken as Cancel, not as a repeat of the previous jump.
            game.jumpLevel = answer.value_or(0);
            if (IsLevel(game.jumpLevel)) StartLevel(game, game.jumpLevel);
        }));
}

std::string JumpDialogNowText(int16_t curLevel) {
    return Fill(Tr("Levels", "You are currently on level %1"), {NumText(curLevel)});
}

void RestartLevel(Game& g) { ReplayOrRestartLevel(g); }

void PlayListedLevel(Game& g, int16_t selectedRow) {
    // A double-click below the last row leaves no row selected (-1 in most list boxes).
    if (selectedRow >= 0 && selectedRow < LevelCount) {
        StartLevel(g, static_cast<int16_t>(selectedRow + 1));
    }
}

void ExitGame(Game& g) { g.screen.CloseMainWindow(); }

}  // namespace tumbix
