// SPDX-License-Identifier: MIT
// The one interface through which the game reaches the screen, the speakers, the dialogs, the
// message boxes and the walk timer. ui/ implements it with Qt, web/ for the page, tools/ for the
// engine tool and the terminal game, tests with recorders.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "board.h"

namespace tumbix {

enum class Label { Difficulty, Score, Rating };  // lblDifficulty, lblScore, lblRating

// The five sound effects, numbered as their channels sndFX(0) to sndFX(4).
enum class Sound : int16_t {
    Refused = 0,     // a move the rules do not allow
    TileMoved = 1,   // one tile of a slide
    ThingMoved = 2,  // one step of a walk
    LevelDone = 3,   // the Thing has reached the goal
    BonusTaken = 4,  // a step onto a bonus tile
};
inline constexpr int16_t SoundCount = 5;

// What the end-of-level dialog shows; its load fills this and records a new best score.
struct EndOfLevelReport {
    std::string caption;         // "End of Level 7"; today's board adds its date
    std::string scoreThisLevel;  // lblScoreThisLevel
    std::string ratingForLevel;  // lblRatingForLevel
    std::string comment;         // lblComment
    std::string ratingForAll;    // lblRatingForAll (and the main window's lblRating)
    bool nextLevelEnabled = true;  // cmdNextLevel
    std::string par;  // lblPar, the line below the texts above: the board's par, or why there is none
};

// How a dialog hands its answer to the game (see the dialogs below).
template <typename... Value>
using Answer = std::function<void(Value...)>;

class Screen {
public:
    virtual ~Screen() = default;

    // Every request below is made by the game from inside a call the front end made into it (a
    // click, a tick, a menu command), and only shows, plays or asks: the rules have been applied
    // before it comes. A front end never calls back into the game from inside one, except where
    // a request says so (the walk ticks under a dialog, a dialog's answer), and may leave out
    // what it cannot show (a terminal has no pictures): the game's state does not depend on what
    // a request did.
    // Cell indices are 0..47 (CellIndex), list rows 0..24 (level - 1).

    // The board and the Thing.
    // Cell cellIndex now holds code: show its picture. A pixel front end cuts it from the tile
    // sheet at SheetCellOrigin(code) (assets/tile_sheet.h), from the colour-safe sheet while
    // SetColourSafe(true) holds.
    virtual void ShowTile(int16_t cellIndex, TileCode code) = 0;
    // The Thing is hidden while it moves to a cell, then shown there.
    virtual void HideThing() = 0;
    virtual void ShowThing() = 0;
    // The Thing stands on cellIndex: ThingInset pixels right of and below the cell's top-left.
    virtual void PlaceThing(int16_t cellIndex) = 0;
    // The keyboard cursor is on cellIndex; drawn only while shown.
    virtual void ShowBoardCursor(int16_t cellIndex, bool shown) = 0;
    // The tiles are drawn from the colour-safe sheet (same layout) instead of the standard one,
    // and "&Colour-Safe Tiles" carries its check mark; the board is redrawn next.
    virtual void SetColourSafe(bool on) = 0;
    // A level has started on a fresh board (the last step of StartLevel): the board takes the
    // keyboard focus, so keys play at once whatever started the level.
    virtual void LevelStarted() = 0;
    // The Thing has reached the goal of level with that score; the end-of-level sequence (its
    // sound, the report, the dialog) follows at once. Only to show or print: nothing to answer.
    virtual void LevelEnding(int16_t /*level*/, int16_t /*score*/) {}

    // The words of a hint ("Left click column 4, row 2"), for the status text, the cursor's
    // tooltip and an announcement; the cursor already stands on the cell. A screen that has no
    // words to show ignores them.
    virtual void ShowHint(const std::string& text) { (void)text; }

    // Labels and the best-score list (row index = level - 1).
    virtual void SetLabel(Label label, const std::string& text) = 0;
    virtual void AddListLine(const std::string& text) = 0;
    virtual void ReplaceListLine(int16_t row, const std::string& text) = 0;
    virtual void SelectListLine(int16_t row) = 0;

    // Play a sound effect; never waits. The engine has already looked at soundOn.
    virtual void PlaySound(Sound sound) = 0;
    virtual void SetSoundCheck(bool on) = 0;

    // The walk timer (the main window's tmrMoveThing): while enabled, call WalkStep(game) every
    // intervalMs. WalkStep itself drops a tick that comes too late or under a dialog, so a front
    // end needs no guard of its own.
    virtual void SetWalkTimer(int16_t intervalMs, bool enabled) = 0;

    // The dialogs and message boxes: modal. Each answers through the call given with it, which the
    // front end makes exactly once with the player's answer, either before the request returns
    // (a modal window's event loop, a tool, a test) or later, from an event of its own (the
    // page). From the ask until the answer the main window takes no input; walk ticks may still
    // come, and WalkStep drops them, since the game counts the dialog as open (dialogsOpen). An
    // answer the game no longer waits for (a second one) does nothing; the answers a front end
    // still holds when its game goes are dropped, not given.
    // frmEOGame: the word of the button pressed ("AGAIN", "NEXT", "JUMP", "QUIT"), or nothing
    // when closed by its frame.
    virtual void ShowEndOfLevelDialog(const EndOfLevelReport& report,
                                      Answer<std::optional<std::string>> answer) = 0;
    // frmJump: 1..25, 0 for Cancel or Esc, nothing when closed by its frame.
    virtual void ShowJumpDialog(int16_t curLevel, Answer<std::optional<int16_t>> answer) = 0;
    // Board codes: put a text on the clipboard; the clipboard's text (empty when it holds none).
    // The "Play Board Code" dialog with `proposed` in its field: the text in the field for OK,
    // nothing for Cancel, Escape or a close by the frame. A front end without a clipboard or
    // that dialog may leave these out: copying then does nothing and the dialog is cancelled.
    virtual void CopyText(const std::string& text) { (void)text; }
    virtual void ClipboardText(Answer<std::string> answer) { answer(""); }
    virtual void AskBoardCode(const std::string& proposed, Answer<std::optional<std::string>> answer) {
        (void)proposed;
        answer(std::nullopt);
    }

    // Message boxes titled "Tumbix": OK only, answered when it is closed, and Yes/No with the
    // warning icon, No the default.
    virtual void ShowMessage(const std::string& text, Answer<> closed) = 0;
    virtual void AskYesNo(const std::string& text, Answer<bool> answer) = 0;

    // The end of the program. CloseMainWindow: the player quit; the main window unloads (which
    // stores the settings) and the program ends. It may return, as a page or a test screen
    // does: the game then asks for nothing more but to stop the walk timer. EndProgramNow: a
    // fatal error; end at once, nothing is stored (the settings module's Notifier asks the same).
    virtual void CloseMainWindow() = 0;
    virtual void EndProgramNow() = 0;
};

}  // namespace tumbix
