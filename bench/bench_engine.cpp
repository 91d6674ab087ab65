// How fast the engine generates boards, plans routes and plays a scripted game, headless.
#include <benchmark/benchmark.h>

#include <vector>

#include "board/game.h"
#include "board/generator.h"
#include "board/planner.h"
#include "board/sliding.h"
#include "board/thing.h"

namespace {

using namespace tumbix;

// A screen that draws and plays nothing, so only the engine is measured.
class NullScreen final : public Screen {
public:
    void ShowTile(int16_t, int16_t, int16_t) override {}
    void HideThing() override {}
    void ShowThing() override {}
    void PlaceThing(int16_t) override {}
    void SetLabel(Label, const std::string&) override {}
    void AddListLine(const std::string&) override {}
    void ReplaceListLine(int16_t, const std::string&) override {}
    void SelectListLine(int16_t) override {}
    void PlaySound(int16_t) override {}
    void SetSoundCheck(bool) override {}
    void SetWalkTimer(int16_t, bool) override {}
    void RunEndOfLevel() override { ++levelsDone; }
    std::optional<std::string> ShowEndOfLevelDialog(const EndOfLevelReport&) override { return {}; }
    std::optional<int16_t> ShowJumpDialog(int16_t) override { return {}; }
    void CloseMainWindow() override {}
    void ShowMessage(const std::string&) override {}
    bool AskYesNo(const std::string&) override { return false; }
    void TrappedError(const std::string&, const std::string&, bool) override {}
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
        g.ThingCol = 1;
        g.ThingRow = 1;
        state.ResumeTiming();
        for (int16_t target = 0; target < CellCount; ++target) {
            SetWalkTimer(g, 0, false);
            SendThingTo(g, target);
            benchmark::DoNotOptimize(g.ThingPath);
        }
    }
    state.SetItemsProcessed(state.iterations() * CellCount);
}
BENCHMARK(SendThingToBench)->Name("SendThingTo/AllTargetsOfRandomBoards");

// A whole game of scripted clicks: left and right clicks on drawn cells, every walk ticked to
// its end, until the Thing reaches the goal or the script runs out.
void ScriptedGameBench(benchmark::State& state) {
    NullScreen screen;
    GameRandom rng(3);
    Game g(screen, rng);
    int64_t clicks = 0;
    for (auto _ : state) {
        GenerateLevel(g, 5);
        g.Score = 100;
        MoveThingTo(g, 1, 1);
        int done = screen.levelsDone;
        for (int i = 0; i < 2000 && screen.levelsDone == done; ++i) {
            int16_t cell = static_cast<int16_t>(rng.Draw() * CellCount);
            imgTile_MouseUp(g, cell, rng.Draw() < 0.6f ? LeftButton : RightButton);
            while (g.tmrMoveThing.Enabled) tmrMoveThing_Timer(g);
            ++clicks;
        }
    }
    state.counters["clicks"] = benchmark::Counter(static_cast<double>(clicks), benchmark::Counter::kIsRate);
}
BENCHMARK(ScriptedGameBench)->Name("ScriptedGame");

}  // namespace
