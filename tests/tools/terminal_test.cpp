// SPDX-License-Identifier: MIT
// tumbix-terminal, the smallest front end, played as a player would: a level played to its end
// through it scores what the engine scores for the same board.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <fstream>
#include <sstream>
#include <string>

#include "board/planner.h"
#include "board/thing.h"
#include "levels/level_control.h"
#include "tests/support/recording_screen.h"

namespace tumbix::testing {
namespace {

// The terminal's output for the given input, with the board of level 1 drawn from seed.
std::string Play(uint64_t seed, const std::string& input) {
    char name[] = "/tmp/tumbix-terminal-test-XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) return "";
    std::FILE* in = fdopen(fd, "w");
    std::fputs(input.c_str(), in);
    std::fclose(in);
    const std::string command = std::string(TUMBIX_TERMINAL) + " --seed " + std::to_string(seed) +
                                " < " + name + " 2>&1";
    std::string out;
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        pclose(pipe);
    }
    std::remove(name);
    return out;
}

// The first seed whose level-1 board lets the Thing walk straight to the goal, and the score
// the engine gives that walk.
struct Walkable {
    uint64_t seed = 0;
    int16_t score = 0;
};

Walkable FindWalkableBoard() {
    for (uint64_t seed = 1; seed < 2000; ++seed) {
        RecordingScreen screen;
        GameRandom rng(seed);
        Game g(screen, rng);
        StartLevel(g, 1);
        SendThingTo(g, CellIndex(BoardCols, BoardRows));
        if (!g.walkTimer.enabled) continue;
        while (g.walkTimer.enabled) WalkStep(g);
        if (g.thingCol == BoardCols && g.thingRow == BoardRows) return {seed, g.score};
    }
    return {};
}

TEST(Terminal, PlaysALevelToItsEnd) {
    const Walkable board = FindWalkableBoard();
    ASSERT_NE(board.seed, 0u) << "no seed gives a board with a free route to the goal";
    const std::string out = Play(board.seed, "r 8 6\nquit\n");
    EXPECT_NE(out.find("Level 1   Score 100"), std::string::npos) << out;
    EXPECT_NE(out.find(" 1  @"), std::string::npos) << out;  // the Thing on its start cell
    EXPECT_NE(out.find("End of Level 1: score " + std::to_string(board.score) + ","),
              std::string::npos)
        << out;
    // Quit ends the program: no board is drawn after the end-of-level answer.
    EXPECT_EQ(out.find("> ", out.find("again, next, jump or quit?")), std::string::npos) << out;
}

TEST(Terminal, AnswersTheGameAndPassesOnMoves) {
    const Walkable board = FindWalkableBoard();
    ASSERT_NE(board.seed, 0u);
    // The end-of-level box takes Again, which starts level 1 afresh; the jump dialog takes a
    // level; q quits.
    const std::string out = Play(board.seed, "r 8 6\nagain\nj\n7\nq\n");
    EXPECT_NE(out.find("again, next, jump or quit?"), std::string::npos) << out;
    EXPECT_NE(out.find("Jump to level"), std::string::npos) << out;
    EXPECT_NE(out.find("Level 7   Score 100"), std::string::npos) << out;
}

}  // namespace
}  // namespace tumbix::testing
