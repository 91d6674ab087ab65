// SPDX-License-Identifier: MIT
// The game state that lives for the whole run, shared by every part of the game. The procedures
// over it are free functions taking the Game, so a test or a tool can run several games at once.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "board.h"
#include "daily_board.h"
#include "random.h"
#include "screen.h"
#include "solver.h"

namespace tumbix {

// The settings file's reads and writes (settings/z_ini.h); the board never uses it, the level
// flow saves through it.
class Z_INI;

inline constexpr int16_t LevelCount = 25;

// What the game knows of the walk timer; the screen mirrors it with a real one (tmrMoveThing).
struct WalkTimer {
    int16_t interval = 0;
    bool enabled = false;
};

// The keyboard cursor over the board: one cell, shown from the first arrow key until the next
// mouse click on the board.
struct BoardCursor {
    int16_t col = 1;
    int16_t row = 1;
    bool shown = false;
};

// The working copy of the board's connectivity for one route request, addressed like Board.
class LinkGrid {
public:
    std::string& operator()(int16_t col, int16_t row);  // range-checked like Board
    const std::string& operator()(int16_t col, int16_t row) const;

private:
    std::array<std::string, CellCount> links_;
};

// The rest of the line the last hint came from. Hints taken one after another keep to one line,
// so they always lead somewhere: a fresh search at every press can lead back and forth between
// two boards for ever.
struct HintPlan {
    Position from;            // the cells and the Thing once the hint is carried out
    std::vector<Click> rest;  // the line's clicks after the hinted one; empty when none is kept
    int16_t gain = 0;         // what they add to the score
    bool goal = false;        // they end the level
};

// The par of the board in play: the solver's best score on it as the level started, worked out
// beside the game by the front end and reported back (levels/par.h).
struct ParReport {
    bool done = false;    // the front end has reported
    bool inTime = false;  // the search did all its work within its time
    bool goal = false;    // it found a line to the goal
    int16_t score = 0;
};

// What of a level's best score the settings file has not taken yet. A best is saved the moment
// it is made; only a save that failed leaves something here, for the next save and the unload,
// so that a score another copy of the game stored meanwhile is not put back to this copy's.
enum class BestScoreChange : uint8_t {
    None,    // the file holds it (or it is as read at start): not written
    Raised,  // a new best: written unless the file holds a higher one by then
    Reset,   // Reset All Scores, and any best reached after it: written as it is
};

// Where the board of the level in play came from. Try Again and Restart replay a board code's
// board and today's board; a random board makes way for a new one.
enum class BoardOrigin : uint8_t { Random, Code, Daily };

struct Game;

// What follows once the board has done its part, run by the level flow above it. levels/ sets
// these at every level start, so the board needs nothing from the levels and no front end has
// to call back. A board set up without a level start (a test of one rule) has neither: a
// reached goal then ends nothing more, and a trapped error becomes a plain message.
struct LevelFlow {
    // The Thing stands on the goal: the end-of-level sequence.
    std::function<void(Game&)> levelDone;
    // A state that should never occur: its report, and the end of the program when fatal.
    std::function<void(Game&, const std::string& tag, const std::string& text, bool fatal)> trapped;
};

struct Game {
    Game(Screen& screen, RandomSource& rng) : screen(screen), rng(rng) {}

    Screen& screen;
    RandomSource& rng;

    // Board and Thing.
    Board board;
    int16_t thingCol = 1;
    int16_t thingRow = 1;
    bool bonusHit = false;
    std::string thingPath;
    WalkTimer walkTimer;
    BoardCursor cursor;
    // Dialogs and message boxes open now (DialogOpen, WhenAnswered); the walk waits while there
    // is one.
    int16_t dialogsOpen = 0;
    // The questions put through the screen and not yet answered, by number (WhenAnswered).
    std::vector<uint32_t> unanswered;
    uint32_t questionsPut = 0;
    bool inWalkStep = false;  // a step runs now: a tick delivered inside it takes no step

    // Route request in progress.
    LinkGrid linkGrid;
    int16_t targetCol = 0;
    int16_t targetRow = 0;

    // Level and score.
    int16_t curLevel = 1;
    int16_t score = 0;
    std::array<int16_t, LevelCount> bestScore{};
    std::array<BestScoreChange, LevelCount> bestScoreChanged{};
    int16_t savedLastLevel = 0;  // the "LastLevel" the settings file holds, as far as this run knows
    std::string endChoice;  // "AGAIN", "NEXT", "JUMP", "QUIT"; empty until the first end of a level
    int16_t jumpLevel = 0;  // 0 for cancel, else 1..25
    uint32_t levelStarts = 0;  // tells a par report for an earlier board from the board in play
    ParReport par;
    HintPlan hintPlan;

    // The board as the level in play started (its code is copied from this), where it came
    // from, and for today's board its date and the best score stored for that date.
    Board startBoard;
    BoardOrigin startOrigin = BoardOrigin::Random;
    CalendarDate dailyDate;
    int16_t dailyBest = 0;
    bool dailyBestToSave = false;  // a new best of dailyDate's board the file has not taken yet

    // Sound switch, tile pictures and program paths.
    bool soundOn = true;
    bool colourSafe = false;  // visited tiles drawn to stand apart without telling red from green
    std::string appDir;   // ends in "/"
    std::string iniFile;  // the settings file
    std::string dataDir;  // where the pictures and wave files are read from, ends in "/"

    LevelFlow flow;
    // Where the level flow saves a level start, a new best and a reset the moment they happen;
    // set by the load (LoadGameSettings). Null: nothing is saved before the unload.
    Z_INI* ini = nullptr;
};

// Held while a dialog or message box is open, whether the game asked for it or the front end
// opened one of its own (the About box): a modal window's event loop goes on delivering the
// walk timer's ticks, and none of them may move the Thing under it.
class DialogOpen {
public:
    explicit DialogOpen(Game& g) : g_(g) { ++g_.dialogsOpen; }
    ~DialogOpen() { --g_.dialogsOpen; }
    DialogOpen(const DialogOpen&) = delete;
    DialogOpen& operator=(const DialogOpen&) = delete;

private:
    Game& g_;
};

// The game's side of a question put through the screen: the dialog counts as open from this call
// until its answer, and then(g, answer) runs with the answer, once; a second answer does
// nothing. The screen drops what it still holds when the game goes.
uint32_t PutQuestion(Game& g);
bool TakeAnswer(Game& g, uint32_t question);  // false: answered already

template <typename... Value, typename Then>
Answer<Value...> WhenAnswered(Game& g, Then then) {
    return [&g, question = PutQuestion(g), then = std::move(then)](Value... value) {
        if (TakeAnswer(g, question)) then(g, std::move(value)...);
    };
}

// An OK message box; the game goes on once it is closed, with `then` when one is given.
void ShowMessageThen(Game& g, const std::string& text, std::function<void(Game&)> then = {});

// Ask the screen for a sound when sound is on.
void PlaySound(Game& g, Sound sound);

// Set the walk timer and tell the screen.
void SetWalkTimer(Game& g, int16_t intervalMs, bool enabled);

// A state that should never occur, handed to the level flow (see LevelFlow).
void TrapError(Game& g, const std::string& tag, const std::string& text, bool fatal);

}  // namespace tumbix
