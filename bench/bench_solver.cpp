// SPDX-License-Identifier: MIT
// The solver against the greedy player over a fixed set of boards of every level: the share of
// boards brought to the goal, the mean score, the mean gap to the score bound and the time per
// board, each board played by every contender in turn so that machine load falls on all alike.
//   bench_solver [BOARDS_PER_LEVEL [BUDGET_MS ...]]   (defaults: 4 boards, budgets 100 and 1000;
//   options of the other benchmarks, which ./scripts/bench passes to all, are ignored)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/greedy_player.h"
#include "board/game.h"
#include "board/generator.h"
#include "board/quiet_screen.h"
#include "board/solver.h"

namespace {

using namespace tumbix;
using Clock = std::chrono::steady_clock;

struct Tally {
    std::string name;
    int solved = 0;
    long scoreSum = 0;  // over solved boards
    long gapSum = 0;    // over solved boards
    int checked = 0;    // lines whose replay gave the claimed score
    std::vector<double> ms;
};

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void Count(Tally& t, const Position& start, const Line& line, double ms) {
    t.ms.push_back(ms);
    const auto replay = ReplayLine(start, line.clicks);
    if (replay && replay->score == line.score && replay->goal == line.goal) ++t.checked;
    if (!line.goal) return;
    ++t.solved;
    t.scoreSum += line.score;
    t.gapSum += ScoreBound(start) - line.score;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> numbers;
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] != '-') numbers.push_back(std::max(1, std::atoi(argv[i])));
    }
    const int perLevel = numbers.empty() ? 4 : numbers[0];
    std::vector<int> budgets(numbers.size() > 1 ? numbers.begin() + 1 : numbers.end(), numbers.end());
    if (budgets.empty()) budgets = {100, 1000};

    QuietScreen screen;
    std::vector<Position> boards;
    for (int16_t level = 1; level <= LevelCount; ++level) {
        for (int i = 0; i < perLevel; ++i) {
            GameRandom rng(static_cast<uint64_t>(level) * 1000 + static_cast<uint64_t>(i));
            Game g(screen, rng);
            GenerateLevel(g, level);
            g.score = 100;
            boards.push_back(PositionOf(g));
        }
    }

    std::vector<Tally> tallies(1 + budgets.size());
    tallies[0].name = "greedy";
    for (size_t b = 0; b < budgets.size(); ++b) tallies[b + 1].name = "solver " + std::to_string(budgets[b]) + " ms";
    long greedySolvedBySolver = 0, greedySolved = 0;
    long bothGreedySum = 0, bothSolverSum = 0;  // on the boards both bring to the goal
    for (const Position& start : boards) {
        auto t0 = Clock::now();
        const Line greedy = bench::PlayGreedy(start);
        Count(tallies[0], start, greedy, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        bool solverSolved = false;
        int16_t solverScore = 0;
        for (size_t b = 0; b < budgets.size(); ++b) {
            t0 = Clock::now();
            const SolveResult r = Solve(start, std::chrono::milliseconds(budgets[b]));
            Count(tallies[b + 1], start, r.line, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            if (b + 1 == budgets.size()) {
                solverSolved = r.line.goal;
                solverScore = r.line.score;
            }
        }
        if (greedy.goal) {
            ++greedySolved;
            if (solverSolved) {
                ++greedySolvedBySolver;
                bothGreedySum += greedy.score;
                bothSolverSum += solverScore;
            }
        }
    }

    std::printf("%zu boards (%d of each level), bound = score + every tile still to enter\n",
                boards.size(), perLevel);
    std::printf("%-16s %8s %11s %13s %15s %9s\n", "player", "solved", "mean score", "mean gap",
                "median ms/board", "replayed");
    for (const Tally& t : tallies) {
        const double n = std::max(1, t.solved);
        std::printf("%-16s %7.1f%% %11.1f %13.1f %15.1f %5d/%zu\n", t.name.c_str(),
                    100.0 * t.solved / static_cast<double>(boards.size()), t.scoreSum / n,
                    t.gapSum / n, Median(t.ms), t.checked, boards.size());
    }
    std::printf("boards the greedy player solves that the largest budget also solves: %ld of %ld\n",
                greedySolvedBySolver, greedySolved);
    if (greedySolvedBySolver > 0) {
        std::printf("on those boards: mean score greedy %.1f, solver %.1f\n",
                    bothGreedySum / static_cast<double>(greedySolvedBySolver),
                    bothSolverSum / static_cast<double>(greedySolvedBySolver));
    }
    return 0;
}
