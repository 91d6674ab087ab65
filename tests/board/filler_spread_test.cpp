// SPDX-License-Identifier: MIT
// The filler letters of generated boards are spread evenly over all eight letters, with the
// game's clock-driven generator as well as with seeded ones, and the check that says so does
// reject a board whose fillers are all one letter.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ctime>
#include <numeric>
#include <optional>
#include <string>

#include "board/generator.h"
#include "board/random.h"
#include "engine_fixture.h"

namespace tumbix::testing {
namespace {

const std::string Fillers = "CDEFGIJK";

// Upper tail of the chi-square distribution: Q(df / 2, x / 2) by the series of the lower
// regularised gamma function, which is accurate enough for p-values far above 1e-12.
double ChiSquarePValue(double x, int df) {
    double a = df / 2.0;
    double y = x / 2.0;
    if (y <= 0) return 1.0;
    double term = std::exp(a * std::log(y) - y - std::lgamma(a + 1.0));
    double sum = term;
    for (int n = 1; n < 10000 && term > sum * 1e-17; ++n) {
        term *= y / (a + n);
        sum += term;
    }
    return std::max(0.0, 1.0 - sum);
}

// A significance so small that a sound generator never fails it, run after run; a broken one
// is still far below it.
constexpr double Significance = 1e-6;

// Empty when the counts look uniform; otherwise what is wrong with them.
std::optional<std::string> SpreadFault(const std::vector<long>& counts) {
    long total = 0;
    for (long n : counts) total += n;
    if (total == 0) return "no letters counted";
    for (size_t i = 0; i < counts.size(); ++i) {
        if (counts[i] == 0) return "class " + std::to_string(i) + " never appears";
    }
    double expected = static_cast<double>(total) / static_cast<double>(counts.size());
    double chi2 = 0;
    for (long n : counts) chi2 += (n - expected) * (n - expected) / expected;
    double p = ChiSquarePValue(chi2, static_cast<int>(counts.size()) - 1);
    if (p < Significance) return "chi-square " + std::to_string(chi2) + ", p " + std::to_string(p);
    return std::nullopt;
}

// The filler letters of one board. The start cell is left out: it always holds a visited code,
// and the letter it takes from the pool is picked by position, whatever the letter is, so the
// fillers left on the other 47 cells are as evenly spread as the pool's.
std::vector<long> FillerCounts(const Board& board) {
    std::vector<long> counts(Fillers.size(), 0);
    for (int16_t i = 1; i < CellCount; ++i) {
        size_t k = Fillers.find(board.AtIndex(i));
        if (k != std::string::npos) ++counts[k];
    }
    return counts;
}

struct Tally {
    std::vector<long> counts = std::vector<long>(Fillers.size(), 0);
    int oneLetterBoards = 0;  // boards whose fillers are all the same letter

    void Add(const Board& board) {
        std::vector<long> one = FillerCounts(board);
        int letters = 0;
        for (size_t k = 0; k < one.size(); ++k) {
            counts[k] += one[k];
            if (one[k] > 0) ++letters;
        }
        if (letters == 1) ++oneLetterBoards;
    }
};

// Boards of every level in turn from one generator, as a long game draws them.
Tally PlayBoards(RandomSource& rng, int boards) {
    RecordingScreen screen;
    Game g(screen, rng);
    Tally tally;
    for (int i = 0; i < boards; ++i) {
        GenerateLevel(g, static_cast<int16_t>(i % LevelCount + 1));
        tally.Add(g.board);
        screen.log.clear();
    }
    return tally;
}

TEST(FillerSpreadTest, ClockDrivenBoardsUseEveryLetterEvenly) {
    GameRandom rng;
    Tally tally = PlayBoards(rng, 2000);
    EXPECT_EQ(SpreadFault(tally.counts), std::nullopt);
    // At least 15 fillers each: one letter throughout happens about once in 10^12 boards.
    EXPECT_EQ(tally.oneLetterBoards, 0);
}

TEST(FillerSpreadTest, SeededBoardsUseEveryLetterEvenly) {
    Tally tally;
    for (uint64_t seed = 1; seed <= 2000; ++seed) {
        GameRandom rng(seed);
        RecordingScreen screen;
        Game g(screen, rng);
        GenerateLevel(g, static_cast<int16_t>(seed % LevelCount + 1));
        tally.Add(g.board);
    }
    EXPECT_EQ(SpreadFault(tally.counts), std::nullopt);
    EXPECT_EQ(tally.oneLetterBoards, 0);
}

TEST(FillerSpreadTest, ConsecutiveFillersOfAPoolAreIndependent) {
    // The re-seeds before the fillers of one pool come microseconds apart; if they fed the
    // draws the same state, neighbouring fillers would repeat far more often than one in eight.
    GameRandom rng;
    std::vector<long> pairs(Fillers.size() * Fillers.size(), 0);
    for (int i = 0; i < 1500; ++i) {
        std::string pool = BuildLetterPool(static_cast<int16_t>(i % LevelCount + 1), rng);
        std::string fillers = pool.substr(pool.rfind('B') + 1);  // the pool ends with them
        ASSERT_GE(fillers.size(), 16u);
        for (size_t k = 1; k < fillers.size(); ++k) {
            ++pairs[Fillers.find(fillers[k - 1]) * Fillers.size() + Fillers.find(fillers[k])];
        }
    }
    EXPECT_EQ(SpreadFault(pairs), std::nullopt);
}

// A generator whose re-seed throws the state away for the time of day in seconds: every
// re-seed of one board gives the same state, so every filler of a board is one letter.
class CoarseReseedRandom final : public RandomSource {
public:
    void ReseedFromClock() override { state_ = static_cast<uint32_t>(std::time(nullptr)); }
    float Draw() override {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / 16777216.0f;
    }

private:
    uint32_t state_ = 1;
};

TEST(FillerSpreadTest, OneLetterFillersFailTheCheck) {
    // Every draw 0.3: every filler is "E".
    ScriptedRandom same({0.3f});
    Tally scripted = PlayBoards(same, 200);
    EXPECT_EQ(scripted.counts[Fillers.find('E')],
              std::accumulate(scripted.counts.begin(), scripted.counts.end(), 0L));
    EXPECT_NE(SpreadFault(scripted.counts), std::nullopt);
    EXPECT_EQ(scripted.oneLetterBoards, 200);

    CoarseReseedRandom coarse;
    Tally replaced = PlayBoards(coarse, 200);
    EXPECT_NE(SpreadFault(replaced.counts), std::nullopt);
    EXPECT_EQ(replaced.oneLetterBoards, 200);

    // Every letter present but one of them twice as often is also caught.
    EXPECT_NE(SpreadFault({2000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}), std::nullopt);
    EXPECT_EQ(SpreadFault({1010, 990, 1003, 997, 1000, 1021, 979, 1000}), std::nullopt);
}

TEST(FillerSpreadTest, ChiSquarePValueMatchesTables) {
    // Critical values of the chi-square distribution from the standard tables.
    struct Row { double x; int df; double p; };
    for (Row r : {Row{14.067, 7, 0.05}, Row{24.322, 7, 0.001}, Row{3.841, 1, 0.05},
                  Row{82.529, 63, 0.05}}) {
        EXPECT_NEAR(ChiSquarePValue(r.x, r.df), r.p, r.p * 0.01) << r.x << " df " << r.df;
    }
}

}  // namespace
}  // namespace tumbix::testing
