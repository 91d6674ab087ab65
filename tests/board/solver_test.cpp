// SPDX-License-Identifier: MIT
// The solver on small boards whose best line is known by hand, its lines replayed click by click
// through the game's own handlers on random boards of every level, and its determinism.
#include <gtest/gtest.h>

#include <chrono>

#include "board/generator.h"
#include "board/random.h"
#include "board/sliding.h"
#include "board/solver.h"
#include "board/thing.h"
#include "tests/board/engine_fixture.h"

namespace tumbix {
namespace {

using testing::Layout;
using testing::TestGame;
using namespace std::chrono_literals;

Position At(const std::string& codes, int16_t col, int16_t row, int16_t score = 100) {
    Position p;
    std::copy(codes.begin(), codes.end(), p.cells.begin());
    p.thingCol = col;
    p.thingRow = row;
    p.score = score;
    return p;
}

// Plenty of work for a small board, and a time limit no test machine reaches.
Line SolveFully(const Position& p, int64_t work = 200000) {
    Solver solver(p, work, 60s);
    while (!solver.Run(INT64_MAX)) {
    }
    EXPECT_FALSE(solver.CutShort());
    return solver.Best();
}

// Plays a line on a game of its own, as a player would: each click through the mouse handler,
// each route tick by tick; the level must end on the last click and on no other.
struct Played {
    int16_t score = 0;
    bool ended = false;
    std::string fault;
};

Played PlayInGame(const Position& p, const Line& line) {
    TestGame t;
    std::string codes(p.cells.begin(), p.cells.end());
    t.Load(codes);
    t.PutThing(p.thingCol, p.thingRow);
    t.g.score = p.score;
    Played played;
    int endings = 0;
    t.screen.onEndOfLevel = [&] { ++endings; };
    for (size_t i = 0; i < line.clicks.size(); ++i) {
        if (endings > 0) {
            played.fault = "a click after the end of the level";
            break;
        }
        const Click c = line.clicks[i];
        const size_t soundsBefore = t.screen.sounds.size();
        ClickCell(t.g, c.cell, c.button);
        for (int ticks = 0; t.g.walkTimer.enabled && ticks < 1000; ++ticks) WalkStep(t.g);
        const bool refused = t.screen.sounds.size() > soundsBefore && t.screen.sounds[soundsBefore] == 0;
        if (refused) {
            played.fault = "click " + std::to_string(i) + " refused";
            break;
        }
    }
    played.score = t.g.score;
    played.ended = endings == 1;
    if (endings > 1) played.fault = "the level ended more than once";
    return played;
}

struct HandCase {
    const char* name;
    std::string codes;
    int16_t col, row;
    int16_t score;  // the best score by hand
    int slides;     // left clicks in the best line, or -1 for any number
    int16_t bound;
};

TEST(solver, FindsTheBestLineOnBoardsSolvedByHand) {
    const HandCase cases[] = {
        // Track from the Thing along the top row and down the last column: one walk takes all
        // twelve tiles and ends there.
        {"one walk",
         Layout({"WGGGGGGC", "       F", "       F", "       F", "       F", "X      J"}), 1, 1, 160, 0,
         160},
        // The last column misses a piece that sits beside the gap: one slide for 1 point opens
        // the way to twelve tiles.
        {"one slide opens the way",
         Layout({"WGGGGGGC", "       F", "       F", "      FX", "       F", "       J"}), 1, 1, 159, 1,
         160},
        // A dead-end branch holds the 25 bonus: going there first and back is worth 35 more
        // than walking straight to the goal.
        {"bonus first", Layout({"UGGGGGGC", "IPG    F", "       F", "       F", "       F", "X      J"}), 1,
         1, 195, 0, 195},
        // Nothing but blockers; the Thing's tile beside the gap on the goal: the slide carries
        // the Thing onto the goal, which ends the level at once.
        {"slide carries the Thing onto the goal", Layout({"", "", "", "", "", "      WX"}), 7, 6, 99, 1,
         100},
    };
    for (const HandCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Position p = At(c.codes, c.col, c.row);
        EXPECT_EQ(ScoreBound(p), c.bound);
        const Line line = SolveFully(p);
        EXPECT_TRUE(line.goal);
        EXPECT_EQ(line.score, c.score);
        int slides = 0;
        for (const Click& click : line.clicks) slides += click.button == LeftButton;
        if (c.slides >= 0) {
            EXPECT_EQ(slides, c.slides);
        }
        const Played played = PlayInGame(p, line);
        EXPECT_EQ(played.fault, "");
        EXPECT_EQ(played.score, c.score);
        EXPECT_TRUE(played.ended);
    }
}

TEST(solver, OneWalkIsOneClick) {
    const Line line = SolveFully(
        At(Layout({"WGGGGGGC", "       F", "       F", "       F", "       F", "X      J"}), 1, 1));
    ASSERT_EQ(line.clicks.size(), 1u);
    EXPECT_EQ(line.clicks[0], (Click{47, RightButton}));
}

// With only blockers, the Thing reaches the goal only by being carried, one slide at a time.
// A small budget finds no such line and returns the best it has, which is no click at all; a
// large one carries the Thing the whole way.
TEST(solver, WithoutAWayToTheGoalReturnsTheBestLineFound) {
    const Position p = At(Layout({"QX"}), 1, 1);
    const Line tight = SolveFully(p, 40);
    EXPECT_FALSE(tight.goal);
    EXPECT_TRUE(tight.clicks.empty());
    EXPECT_EQ(tight.score, 100);

    const Line ample = SolveFully(p);
    ASSERT_TRUE(ample.goal);
    EXPECT_EQ(ample.score, 100 - static_cast<int>(ample.clicks.size()));
    const Played played = PlayInGame(p, ample);
    EXPECT_EQ(played.fault, "");
    EXPECT_EQ(played.score, ample.score);
    EXPECT_TRUE(played.ended);
}

TEST(solver, BoundIsTheScorePlusEveryTileStillToEnter) {
    // One unvisited cross (5), one "N" (15), visited and blocker cells worth nothing.
    const Position p = At(Layout({"QAN", "W"}), 1, 1, 40);
    EXPECT_EQ(ScoreBound(p), 40 + 5 + 15);
}

std::vector<Position> RandomBoards(int perLevel) {
    testing::RecordingScreen screen;
    std::vector<Position> boards;
    for (int16_t level = 1; level <= LevelCount; ++level) {
        for (int i = 0; i < perLevel; ++i) {
            GameRandom rng(static_cast<uint64_t>(level * 7919 + i));
            Game g(screen, rng);
            GenerateLevel(g, level);
            g.score = 100;
            boards.push_back(PositionOf(g));
        }
    }
    return boards;
}

// Every line the solver returns, on boards of every level and also from the middle of a game,
// plays in the game to the very score it claims, never above the bound.
TEST(solver, EveryLineReplaysInTheGameToItsScore) {
    int goals = 0;
    std::vector<Position> starts = RandomBoards(2);
    // Positions from the middle of a game: the Thing walked along the first line's opening.
    for (size_t i = 0; i < 10; ++i) {
        const Line line = SolveFully(starts[i * 5], 3000);
        const size_t half = line.clicks.size() / 2;
        const auto mid = ReplayLine(starts[i * 5], {line.clicks.begin(), line.clicks.begin() + half});
        ASSERT_TRUE(mid.has_value());
        if (!mid->goal) starts.push_back(mid->end);
    }
    for (const Position& p : starts) {
        const Line line = SolveFully(p, 6000);
        SCOPED_TRACE(std::string(p.cells.begin(), p.cells.end()));
        const Played played = PlayInGame(p, line);
        EXPECT_EQ(played.fault, "");
        EXPECT_EQ(played.score, line.score);
        EXPECT_EQ(played.ended, line.goal);
        EXPECT_LE(line.score, ScoreBound(p));
        goals += line.goal;
    }
    // The property says little if the lines never reach the goal.
    EXPECT_GT(goals, static_cast<int>(starts.size()) / 2);
}

TEST(solver, SameWorkGivesTheSameLineInOneRunOrInSlices) {
    const Position p = RandomBoards(1)[12];
    const Line whole = SolveFully(p, 8000);
    Solver sliced(p, 8000, 60s);
    int slices = 0;
    while (!sliced.Run(97)) ++slices;
    EXPECT_GT(slices, 10);
    EXPECT_EQ(sliced.Best().clicks, whole.clicks);
    EXPECT_EQ(sliced.Best().score, whole.score);
    EXPECT_EQ(SolveFully(p, 8000).clicks, whole.clicks);
}

TEST(solver, StopsAtItsTimeLimitAndSaysSo) {
    const Position p = RandomBoards(1)[3];
    Solver solver(p, int64_t{1} << 40, 0ms);
    EXPECT_TRUE(solver.Run(INT64_MAX));
    EXPECT_TRUE(solver.CutShort());
    // What it had is still a line of the game.
    const auto replay = ReplayLine(p, solver.Best().clicks);
    ASSERT_TRUE(replay.has_value());
    EXPECT_EQ(replay->score, solver.Best().score);
}

TEST(solver, ReplayRefusesClicksTheGameRefuses) {
    const Position p = At(Layout({"WGGGGGGC", "       F", "       F", "       F", "       F", "X      J"}), 1, 1);
    EXPECT_FALSE(ReplayLine(p, {{CellIndex(3, 3), LeftButton}}).has_value());   // no gap in line
    EXPECT_FALSE(ReplayLine(p, {{CellIndex(4, 4), RightButton}}).has_value());  // a blocker
    EXPECT_FALSE(ReplayLine(p, {{47, RightButton}, {46, RightButton}}).has_value());  // after the end
    const auto walked = ReplayLine(p, {{CellIndex(8, 3), RightButton}});
    ASSERT_TRUE(walked.has_value());
    EXPECT_EQ(walked->score, 100 + 9 * 5);
    EXPECT_FALSE(walked->goal);
}

}  // namespace
}  // namespace tumbix
