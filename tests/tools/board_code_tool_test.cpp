// SPDX-License-Identifier: MIT
// tumbix-engine's board codes and today's board, run as other programs run it, and compared with
// the core the game itself links.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "board/board_code.h"
#include "board/daily_board.h"
#include "tool_run.h"

namespace {

// Runs the today, code, board and generate modes as separate program calls and checks their exit
// status and both output streams. One day's answer is compared with what the linked core draws for
// that date, generated boards are turned into codes and back, and bad arguments must give status 2
// with an exact message. Output is cut at white space, so the tests reach level, board and code by
// position.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

TEST(board_code_tool, today_is_the_cores_board_and_changes_with_the_date) {
    const ToolRun run = RunTool({"today", "2026-12-21"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> words = Words(run.out);
    ASSERT_EQ(words.size(), 3u) << run.out;
    const tumbix::DailyBoard core = tumbix::DrawDailyBoard({2026, 12, 21});
    EXPECT_EQ(words[0], std::to_string(core.level));
    EXPECT_EQ(words[1], core.board.Text());
    EXPECT_EQ(words[2], *tumbix::BoardCode(core.level, core.board));

    const ToolRun next = RunTool({"today", "2026-12-22"});
    ASSERT_EQ(next.status, 0) << next.err;
    // Index 1 is the board text, so the two days may share a level and still pass. at() throws on
    // a shorter line instead of reading past the end.
    EXPECT_NE(Words(next.out).at(1), words[1]);
}

TEST(board_code_tool, code_and_board_round_trip_generated_boards) {
    // The lowest, a middle and the highest level, 20 boards each; the fixed seed 4242 makes a
    // failure repeatable.
    for (const char* level : {"1", "13", "25"}) {
        const ToolRun generated = RunTool({"generate", level, "20", "4242"});
        ASSERT_EQ(generated.status, 0) << generated.err;
        for (const std::string& board : Lines(generated.out)) {
            const ToolRun code = RunTool({"code", board, level});
            ASSERT_EQ(code.status, 0) << board << ": " << code.err;
            ASSERT_EQ(Lines(code.out).size(), 1u);
            const ToolRun back = RunTool({"board", Lines(code.out)[0]});
            ASSERT_EQ(back.status, 0) << back.err;
            // The level must come back out of the code too. It is printed before the board,
            // although the code mode takes the board first.
            EXPECT_EQ(back.out, std::string(level) + " " + board + "\n");
        }
    }
}

TEST(board_code_tool, bad_codes_boards_and_dates_are_refused_with_status_two) {
    const std::string board = Words(RunTool({"today", "2026-12-21"}).out).at(1);
    std::string twoGaps = board;
    // The search skips X, so it cannot land on the gap that is already there and leave the board
    // with one gap. Starting at 1 leaves the first cell alone.
    twoGaps[twoGaps.find_first_not_of("XQRSTUVWYZ[]", 1)] = 'X';
    struct Row {
        std::vector<std::string> args;
        std::string error;  // the whole line on standard error
    };
    // Rows break one thing each: substr(1) drops one of the 48 codes, and 2026 is not a leap year.
    const std::vector<Row> rows = {
        {{"board", "7-0000"},
         "tumbix-engine: board: A board code has 40 letters and digits after the dash; this one "
         "has 4.\n"},
        {{"board", "seven"}, "tumbix-engine: board: A board code starts with its level, 1 to 25, and a dash.\n"},
        {{"board"}, "tumbix-engine: board: missing argument: usage is \"board CODE\"\n"},
        {{"code", twoGaps, "14"}, "tumbix-engine: code: The board has 2 gaps; a board has exactly one.\n"},
        {{"code", board, "26"}, "tumbix-engine: code: level 26 is outside 1 to 25\n"},
        {{"code", board.substr(1), "14"}, "tumbix-engine: code: board has 47 codes, expected 48\n"},
        {{"code", board}, "tumbix-engine: code: missing argument: usage is \"code BOARD LEVEL\"\n"},
        {{"today", "2026-02-29"},
         "tumbix-engine: today: date \"2026-02-29\" is not a day written YYYY-MM-DD\n"},
        {{"today", "2026-12-21", "x"}, "tumbix-engine: today: extra argument: usage is \"today DATE\"\n"},
    };
    for (const Row& r : rows) {
        const ToolRun run = RunTool(r.args);
        EXPECT_EQ(run.status, 2) << r.error;
        EXPECT_EQ(run.err, r.error);
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
