// SPDX-License-Identifier: MIT
// The letter pool, the start-cell rule under scripted draws, properties of random boards, and
// the game's random generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "board/generator.h"
#include "board/random.h"
#include "engine_fixture.h"

namespace tumbix::testing {
namespace {

std::map<char, int> Counts(const std::string& letters) {
    std::map<char, int> counts;
    for (char c : letters) ++counts[c];
    return counts;
}

// The draw that gives position p of a 48-letter pool.
float DrawFor(int p) { return (static_cast<float>(p) - 0.5f) / 48.0f; }

TEST(LetterPoolTest, CountsAndOrderByLevel) {
    struct Row { int16_t level; int a, h, f; };
    for (Row r : {Row{1, 13, 1, 16}, Row{10, 8, 3, 24}, Row{25, 1, 6, 35}, Row{26, 0, 6, 37}}) {
        ScriptedRandom rng({0.0f});
        std::string pool = BuildLetterPool(r.level, rng);
        std::string expected = std::string(r.a, 'A') + std::string(r.h, 'H') + "XMNOP" +
                               std::string(r.a, 'B') + std::string(r.f, 'C');
        EXPECT_EQ(pool, expected) << "level " << r.level;
        // One re-seed before every filler draw, and no other draw.
        EXPECT_EQ(rng.reseeds, r.f);
        EXPECT_EQ(rng.drawsTaken, r.f);
    }
}

TEST(LetterPoolTest, FillerDrawsPickTheFirstEightLetters) {
    // Level 25 has 35 fillers; the last draws repeat 0.999, which must still be "K", never "L".
    ScriptedRandom rng({0.0f, 0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 0.999f});
    std::string pool = BuildLetterPool(25, rng);
    EXPECT_EQ(pool.substr(13, 9), "CDEFGIJKK");
    EXPECT_EQ(pool.find('L'), std::string::npos);
}

struct StartCase {
    const char* name;
    int16_t level;
    float fillerDraw;
    int startPosition;  // in the complete pool
    TileCode startCode;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class StartCellTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartCellTest, RuleGivesVisitedStartAndTakesOneLetter) {
    const StartCase& c = GetParam();
    ScriptedRandom poolRng({c.fillerDraw});
    std::string pool = BuildLetterPool(c.level, poolRng);
    int fillers = poolRng.drawsTaken;

    std::vector<float> draws(static_cast<size_t>(fillers), c.fillerDraw);
    draws.push_back(DrawFor(c.startPosition));
    TestGame t;
    t.rng = ScriptedRandom(draws);
    GenerateLevel(t.g, c.level);

    EXPECT_EQ(t.g.board(1, 1), c.startCode);
    EXPECT_EQ(t.rng.reseeds, fillers);  // none before the cell draws
    // Board = pool less the one letter removed for (1,1), plus the start code.
    std::map<char, int> board = Counts(t.g.board.Text());
    --board[c.startCode];
    std::map<char, int> poolCounts = Counts(pool);
    int removed = 0;
    for (auto& [letter, n] : poolCounts) {
        int left = n - board[letter];
        EXPECT_GE(left, 0) << letter;
        removed += left;
    }
    EXPECT_EQ(removed, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, StartCellTest,
    ::testing::Values(
        StartCase{"CrossBecomesVisited", 1, 0.0f, 1, 'Q'},
        StartCase{"BonusMovesFourOnToB", 1, 0.0f, 17, 'R'},
        StartCase{"LastBonusMovesFourOnToB", 1, 0.0f, 19, 'R'},
        StartCase{"GapGivesVisitedM", 1, 0.0f, 15, ']'},
        StartCase{"BlockerGivesVisitedK", 1, 0.0f, 14, '['},
        StartCase{"FillerJGivesVisitedK", 1, 0.8f, 40, '['},
        StartCase{"FillerEBecomesVisited", 1, 0.3f, 40, 'U'},
        StartCase{"Level25BonusLandsOnFiller", 25, 0.0f, 10, 'S'},
        StartCase{"Level20BonusLandsOnFillerJ", 20, 0.8f, 13, 'Z'}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StartCellTest, DrawnGapLeavesNoMAndTheGapElsewhere) {
    TestGame t;
    std::vector<float> draws(16, 0.0f);
    draws.push_back(DrawFor(15));
    draws.push_back(0.5f);
    t.rng = ScriptedRandom(draws);
    GenerateLevel(t.g, 1);
    std::string text = t.g.board.Text();
    EXPECT_EQ(text[0], ']');
    EXPECT_EQ(std::count(text.begin(), text.end(), 'M'), 0);
    EXPECT_EQ(std::count(text.begin(), text.end(), 'X'), 1);
}

TEST(GenerateLevelTest, FillsColumnByColumnThroughSetTile) {
    TestGame t;
    GenerateLevel(t.g, 1);  // every draw is 0: each cell takes the pool's first letter
    // Column 1 from the top, then column 2: cell indices 0, 8, 16, ... then 1, 9, ...
    ASSERT_EQ(t.screen.log.size(), 48u);
    EXPECT_EQ(t.screen.log[0], "tile 0 Q");  // visited cross
    EXPECT_EQ(t.screen.log[1], "tile 8 A");
    EXPECT_EQ(t.screen.log[6], "tile 1 A");
    // Row 1 collects the first letter left when each column starts.
    EXPECT_EQ(t.g.board.Text().substr(0, 8), "QAAPBBCC");
}

TEST(GenerateLevelTest, RandomBoardsKeepTheirInvariants) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        for (int16_t level = 1; level <= LevelCount; ++level) {
            GameRandom poolRng(seed * 100 + static_cast<uint64_t>(level));
            GameRandom boardRng(seed * 100 + static_cast<uint64_t>(level));
            std::string pool = BuildLetterPool(level, poolRng);
            RecordingScreen screen;
            Game g(screen, boardRng);
            GenerateLevel(g, level);
            std::string text = g.board.Text();
            SCOPED_TRACE("seed " + std::to_string(seed) + " level " + std::to_string(level) +
                         " " + text);

            ASSERT_EQ(text.size(), 48u);
            EXPECT_EQ(std::count(text.begin(), text.end(), 'X'), 1);
            EXPECT_EQ(text.find('L'), std::string::npos);
            TileCode start = text[0];
            EXPECT_GE(start, 'Q');
            EXPECT_NE(start, 'X');
            for (size_t i = 1; i < text.size(); ++i) {
                EXPECT_TRUE(text[i] <= 'P' || text[i] == 'X') << "cell " << i;
            }
            std::map<char, int> board = Counts(text);
            --board[start];
            int removed = 0;
            for (auto& [letter, n] : Counts(pool)) {
                EXPECT_GE(n - board[letter], 0) << letter;
                removed += n - board[letter];
            }
            EXPECT_EQ(removed, 1);
        }
    }
}

TEST(GameRandomTest, SeededGeneratorReplaysAndStaysBelowOne) {
    GameRandom a(12345), b(12345), other(54321);
    bool differs = false;
    for (int i = 0; i < 20000; ++i) {
        if (i % 7 == 0) {
            a.ReseedFromClock();
            b.ReseedFromClock();
            other.ReseedFromClock();
        }
        float x = a.Draw();
        ASSERT_EQ(x, b.Draw());
        ASSERT_GE(x, 0.0f);
        ASSERT_LT(x, 1.0f);
        if (other.Draw() != x) differs = true;
    }
    EXPECT_TRUE(differs);
}

TEST(GameRandomTest, SameSeedSameBoard) {
    RecordingScreen s1, s2;
    GameRandom r1(99), r2(99);
    Game g1(s1, r1), g2(s2, r2);
    GenerateLevel(g1, 12);
    GenerateLevel(g2, 12);
    EXPECT_EQ(g1.board.Text(), g2.board.Text());
}

TEST(GameRandomTest, ClockReseedsMicrosecondsApartStillVaryTheFillers) {
    // The 35 re-seeds of a level-25 pool come within microseconds; a generator that replaced
    // its state with a coarse clock value would draw the same filler again and again.
    GameRandom rng;
    std::set<std::string> pools;
    for (int board = 0; board < 5; ++board) {
        std::string fillers = BuildLetterPool(25, rng).substr(13);
        std::set<char> letters(fillers.begin(), fillers.end());
        EXPECT_GT(letters.size(), 3u) << fillers;
        pools.insert(fillers);
    }
    EXPECT_EQ(pools.size(), 5u);
}

}  // namespace
}  // namespace tumbix::testing
