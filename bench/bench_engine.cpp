// SPDX-License-Identifier: MIT
// How fast the engine generates boards, slides tiles, plans routes and plays a scripted game,
// headless.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "board/game.h"
#include "board/quiet_screen.h"
#include "board/generator.h"
#include "board/planner.h"
#include "board/sliding.h"
#include "board/thing.h"

namespace {

using namespace tumbix;

// A screen that draws and plays nothing, so only the engine is measured.
class NullScreen final : public QuietScreen {
public:
    void LevelEnding(int16_t, int16_t) override { ++levelsDone; }
    int levelsDone = 0;
};

void GenerateLevelBench(benchmark::State& state) {
    NullScreen screen;
    GameRandom rng(1);
    Game g(screen, rng);
    int16_t level = static_cast<int16_t>(state.range(0));
    for (auto _ : state) {
        GenerateLevel(g, level);
        benchmark::DoNotOptimize(g.board);
    }
}
BENCHMARK(GenerateLevelBench)->Name("GenerateLevel")->Arg(1)->Arg(13)->Arg(25);

void SendThingToBench(benchmark::State& state) {
    NullScreen screen;
    GameRandom rng(2);
    Game g(screen, rng);
    std::vector<std::string> boards;
    for (int i = 0; i < 64; ++i) {
        GenerateLevel(g, static_cast<int16_t>(i % LevelCount + 1));
        boards.push_back(g.board.Text());
    }
    size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string& text = boards[next++ % boards.size()];
        for (int16_t i = 0; i < CellCount; ++i) {
            Cell c = CellFromIndex(i);
            g.board(c.col, c.row) = text[static_cast<size_t>(i)];
        }
        g.thingCol = 1;
        g.thingRow = 1;
        state.ResumeTiming();
        for (int16_t target = 0; target < CellCount; ++target) {
            SetWalkTimer(g, 0, false);
            SendThingTo(g, target);
            benchmark::DoNotOptimize(g.thingPath);
        }
    }
    state.SetItemsProcessed(state.iterations() * CellCount);
}
BENCHMARK(SendThingToBench)->Name("SendThingTo/AllTargetsOfRandomBoards");

void LoadBoard(Game& g, const std::string& text) {
    for (int16_t i = 0; i < CellCount; ++i) {
        Cell c = CellFromIndex(i);
        g.board(c.col, c.row) = text[static_cast<size_t>(i)];
    }
}

// Boards of every level in turn, drawn once before the timing starts.
std::vector<std::string> RandomBoards(uint64_t seed, int count) {
    NullScreen screen;
    GameRandom rng(seed);
    Game g(screen, rng);
    std::vector<std::string> boards;
    for (int i = 0; i < count; ++i) {
        GenerateLevel(g, static_cast<int16_t>(i % LevelCount + 1));
        boards.push_back(g.board.Text());
    }
    return boards;
}

// The longest slide: seven tiles of row 3, the gap going from one end to the other and back.
// The Thing stands in row 1, out of the run, so no step ends the level.
void SlideSevenTilesBench(benchmark::State& state) {
    NullScreen screen;
    GameRandom rng(4);
    Game g(screen, rng);
    std::string text = RandomBoards(4, 1).front();
    std::swap(text[text.find(GapCode)], text[static_cast<size_t>(CellIndex(8, 3))]);
    LoadBoard(g, text);
    g.thingCol = 1;
    g.thingRow = 1;
    g.score = 100;
    int16_t ends[2] = {CellIndex(1, 3), CellIndex(8, 3)};
    size_t next = 0;
    for (auto _ : state) {
        SlideTiles(g, ends[next++ & 1]);
        benchmark::DoNotOptimize(g.board);
    }
    if (g.board(1, 3) != GapCode && g.board(8, 3) != GapCode) state.SkipWithError("the gap left row 3");
    state.SetItemsProcessed(state.iterations() * 7);  // tiles moved
}
BENCHMARK(SlideSevenTilesBench)->Name("SlideTiles/SevenTiles");

// A left click on a random cell of a random board, as play makes them: about two clicks in
// three find no gap in line and are refused.
void SlideRandomClicksBench(benchmark::State& state) {
    NullScreen screen;
    GameRandom rng(5);
    Game g(screen, rng);
    std::vector<std::string> boards = RandomBoards(5, 64);
    std::vector<int16_t> clicks;
    for (int i = 0; i < 4096; ++i) clicks.push_back(static_cast<int16_t>(rng.Draw() * CellCount));
    size_t next = 0;
    for (auto _ : state) {
        if ((next & 63) == 0) {
            state.PauseTiming();
            LoadBoard(g, boards[(next >> 6) % boards.size()]);
            g.thingCol = 1;
            g.thingRow = 1;
            g.score = 100;
            state.ResumeTiming();
        }
        SlideTiles(g, clicks[next++ % clicks.size()]);
        benchmark::DoNotOptimize(g.board);
    }
}
BENCHMARK(SlideRandomClicksBench)->Name("SlideTiles/RandomClicks");

// Runs the planner on a pruned grid restored before every call; the restore (48 short string
// copies) is timed with it and measured alone by PlanThingPath/GridRestoreOnly.
struct PlanRequest {
    std::string board;
    Cell thing, target;
};

void RunPlanRequests(benchmark::State& state, const std::vector<PlanRequest>& requests, bool plan) {
    NullScreen screen;
    GameRandom rng(6);
    Game g(screen, rng);
    std::vector<LinkGrid> grids;
    int64_t attempts = 0, steps = 0;
    for (const PlanRequest& r : requests) {
        LoadBoard(g, r.board);
        BuildLinkGrid(g);
        PruneAllLinks(g);
        grids.push_back(g.linkGrid);
        g.thingCol = r.thing.col;
        g.thingRow = r.thing.row;
        g.targetCol = r.target.col;
        g.targetRow = r.target.row;
        PlanEffort effort;
        PlanThingPath(g, &effort);
        attempts += effort.attempts;
        steps += effort.steps;
    }
    size_t next = 0;
    for (auto _ : state) {
        size_t i = next++ % requests.size();
        const PlanRequest& r = requests[i];
        g.linkGrid = grids[i];
        g.thingCol = r.thing.col;
        g.thingRow = r.thing.row;
        g.targetCol = r.target.col;
        g.targetRow = r.target.row;
        if (plan) benchmark::DoNotOptimize(PlanThingPath(g));
        benchmark::DoNotOptimize(g.linkGrid);
    }
    if (!plan) return;
    double n = static_cast<double>(requests.size());
    state.counters["attempts"] = static_cast<double>(attempts) / n;  // per request
    state.counters["steps"] = static_cast<double>(steps) / n;
}

// A typical request: random boards of every level, the Thing on a random cell, a random
// target that is not the gap (those never reach the planner).
std::vector<PlanRequest> TypicalRequests() {
    std::vector<PlanRequest> requests;
    GameRandom rng(7);
    for (const std::string& board : RandomBoards(7, 250)) {
        for (int i = 0; i < 4; ++i) {
            Cell thing = CellFromIndex(static_cast<int16_t>(rng.Draw() * CellCount));
            Cell target = CellFromIndex(static_cast<int16_t>(rng.Draw() * CellCount));
            if (board[static_cast<size_t>(CellIndex(target.col, target.row))] == GapCode) continue;
            if (board[static_cast<size_t>(CellIndex(thing.col, thing.row))] == GapCode) continue;
            requests.push_back({board, thing, target});
        }
    }
    return requests;
}

void PlanTypicalBench(benchmark::State& state) { RunPlanRequests(state, TypicalRequests(), true); }
BENCHMARK(PlanTypicalBench)->Name("PlanThingPath/Typical");

void GridRestoreBench(benchmark::State& state) { RunPlanRequests(state, TypicalRequests(), false); }
BENCHMARK(GridRestoreBench)->Name("PlanThingPath/GridRestoreOnly");

// The most expensive request found. The search restarts from the Thing's cell after every
// dead end, so a request costs about (attempts) x (steps per attempt), and a target that is
// refused makes it close every letter it can reach before giving up at the Thing's cell. Loops
// of crosses keep every attempt long: the walk pulled toward the target circles through them
// until it stands in a cell with no free link, and such an ending closes that one cell without
// taking a letter from the cell it came from, so many attempts follow. Candidates measured
// with the planner's own effort counts (attempts / steps): a board of crosses with a blocker as
// the target, the Thing in a corner: (1,1) to (7,6) 86 / 720, (1,1) to (8,5) 92 / 810, (8,6) to (1,1) 94 / 885;
// every placement of one blocker, the gap and the Thing on a board of crosses: at most 64 / 1319,
// with the Thing on (3,2), the blocker on (6,4) and the gap on (5,2); that board improved by a
// random search over the codes of the cells and the two cells of the request: the board below,
// the worst of all, refused after 85 attempts and 1534 steps (two runs of the
// random search from different seeds both ended at 85 / 1534).
void PlanWorstBench(benchmark::State& state) {
    const std::string worst = "EGAAAEAC" "BEAAXBAA" "AAAAAAAC" "AAAACHAC" "CAAAAAAF" "DDAAAADD";
    RunPlanRequests(state, {{worst, {3, 2}, {6, 4}}}, true);
}
BENCHMARK(PlanWorstBench)->Name("PlanThingPath/MostExpensive");

// A whole game of scripted clicks: left and right clicks on drawn cells, every walk ticked to
// its end, until the Thing reaches the goal or the script runs out.
void ScriptedGameBench(benchmark::State& state) {
    NullScreen screen;
    GameRandom rng(3);
    Game g(screen, rng);
    int64_t clicks = 0;
    for (auto _ : state) {
        GenerateLevel(g, 5);
        g.score = 100;
        MoveThingTo(g, 1, 1);
        int done = screen.levelsDone;
        for (int i = 0; i < 2000 && screen.levelsDone == done; ++i) {
            int16_t cell = static_cast<int16_t>(rng.Draw() * CellCount);
            ClickCell(g, cell, rng.Draw() < 0.6f ? LeftButton : RightButton);
            while (g.walkTimer.enabled) WalkStep(g);
            ++clicks;
        }
    }
    state.counters["clicks"] = benchmark::Counter(static_cast<double>(clicks), benchmark::Counter::kIsRate);
}
BENCHMARK(ScriptedGameBench)->Name("ScriptedGame");

}  // namespace
