// SPDX-License-Identifier: MIT
// The solver: searches lines of clicks from a position and returns the best-scoring one it found,
// playing every click through the game's own mouse handler, route search and walk, so that a
// line always replays in the game to the score it claims.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "board.h"

namespace tumbix {

struct Game;

// What the solver plays from: the codes in cell-index order, the Thing's cell and the score.
struct Position {
    std::array<TileCode, CellCount> cells{};
    int16_t thingCol = 1;
    int16_t thingRow = 1;
    int16_t score = 100;
};

Position PositionOf(const Game& g);

// A mouse-up on a cell: LeftButton slides, RightButton sends the Thing (see sliding.h).
struct Click {
    int16_t cell = 0;
    int16_t button = 0;
    bool operator==(const Click&) const = default;
};

struct Line {
    std::vector<Click> clicks;
    int16_t score = 0;  // the score once the last click (and its walk) is done
    bool goal = false;  // the last click ends the level
};

// The most any line can score from the position: the score plus every tile still to be entered.
// Slides only cost, so no line goes above it.
int16_t ScoreBound(const Position& p);

// The solver counts its work in clicks tried through the game; a time budget becomes a number of
// clicks at a rate measured on the development machine, so that the same board and budget give
// the same line on every run and under any load.
int64_t WorkForBudget(std::chrono::milliseconds budget);

// An anytime search that can run in slices: each Run does a share of the work and the best line
// so far can be read between slices. Deterministic for a position and an amount of work; the
// clock only ever stops it early, when the time spent inside Run passes the time limit.
class Solver {
public:
    Solver(const Position& start, int64_t work, std::chrono::milliseconds timeLimit);
    ~Solver();
    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;

    // Does up to `units` more work (fewer when the work or the time runs out); true once finished.
    bool Run(int64_t units);
    bool Finished() const;
    // Finished because the time limit came before the work was done: then the result may differ
    // from run to run.
    bool CutShort() const;
    // Every line was followed to its end within the search's limits before the work ran out.
    bool Exhausted() const;
    int64_t WorkDone() const;

    // The best line to the goal if one was found, else the best-scoring line without it (empty
    // when no click gains anything).
    const Line& Best() const;

private:
    struct Search;
    std::unique_ptr<Search> search_;
};

struct SolveResult {
    Line line;
    int16_t bound = 0;
    bool cutShort = false;
    int64_t work = 0;
};

// The whole search at once, within the budget (its work, and the budget as the time limit).
SolveResult Solve(const Position& start, std::chrono::milliseconds budget);
// The same with a time limit of its own, for callers that want the budget's answer on a busy
// machine too and can wait a little longer for it.
SolveResult Solve(const Position& start, std::chrono::milliseconds budget,
                  std::chrono::milliseconds timeLimit);

// Plays the clicks through the game's code from the position, each walk to its end; the line as
// the game scores it, or nothing when a click is refused or comes after the end of the level.
// Used to check lines and by players that are not the solver.
struct Replayed {
    Position end;
    int16_t score = 0;
    bool goal = false;
};
std::optional<Replayed> ReplayLine(const Position& start, const std::vector<Click>& clicks);

}  // namespace tumbix
