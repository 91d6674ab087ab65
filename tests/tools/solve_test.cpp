// SPDX-License-Identifier: MIT
// `tumbix-engine solve` from the outside: its output is a play script that replays to the score
// it prints, and bad input is refused with status 2 and one line on standard error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/tool_run.h"

namespace {

// Rows of eight codes from the top, blockers elsewhere.
std::string Board(const std::vector<std::string>& rows) {
    // Starting from 48 blockers means a caller spells out just the cells that matter; short, empty
    // or absent rows need no padding.
    std::string text(48, 'H');
    // Callers keep to six rows of at most eight codes: a ninth code would land in the next row,
    // and a seventh row would write past the end of the text.
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) {
            // A space leaves the blocker in place, so "X      J" sets columns 1 and 8 of its row
            // and nothing between. Row 6, column 8 is r = 5, c = 7, which gives index 47.
            if (rows[r][c] != ' ') text[r * 8 + c] = rows[r][c];
        }
    }
    return text;
}

// One open route: along the top row from (1,1), then down column 8 to (8,6). The gap sits at
// (1,6), index 40, off that route; the refusal cases below rely on this position.
const std::string OneWalk =
    Board({"WGGGGGGC", "       F", "       F", "       F", "       F", "X      J"});

// The 47 in the expected move is the zero-based index of cell (8,6). The whole output is compared,
// so the order of the closing lines is fixed here too: score, goal, bound.
TEST(solve, PrintsTheLineAsAPlayScript) {
    const ToolRun run = RunTool({"solve", OneWalk, "--budget-ms", "100"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "right 47\nwalk\nscore 160\ngoal yes\nbound 160\n");
    EXPECT_EQ(run.err, "");
}

TEST(solve, OutputReplaysInPlayToItsScore) {
    // The options and boardLine must describe the same start, or the replay would begin from
    // another position than the solver did. With no options that start is cell (1,1) with a score
    // of 100.
    struct Case {
        std::string board;
        std::vector<std::string> options;
        std::string boardLine;  // what `play` starts from
    };
    const ToolRun generated = RunTool({"generate", "9", "1", "7"});
    ASSERT_EQ(generated.status, 0);
    // The board is the first 48 characters of the generator's output; whatever follows is dropped.
    const std::string random = generated.out.substr(0, 48);
    const Case cases[] = {
        {random, {}, "board " + random + " 1 1 100"},
        // A slide carries the Thing from (7,6) onto the goal at once; the score was already 0.
        {Board({"", "", "", "", "", "      WX"}), {"--thing", "7", "6", "--score", "0"},
         "board " + Board({"", "", "", "", "", "      WX"}) + " 7 6 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boardLine);
        std::vector<std::string> args = {"solve", c.board, "--budget-ms", "300"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const ToolRun solved = RunTool(args);
        ASSERT_EQ(solved.status, 0) << solved.err;
        // A slow build may run out of time before it reaches the goal; the line still replays.
        const std::vector<std::string> lines = Lines(solved.out);
        // Guards the indexing from the end below: with fewer than three lines the unsigned
        // subtraction would wrap round.
        ASSERT_GE(lines.size(), 3u);
        // The closing lines are found from the end because the number of moves before them varies:
        // bound is last, goal second to last, score third to last.
        const bool goal = lines[lines.size() - 2] == "goal yes";
        const std::string& scoreLine = lines[lines.size() - 3];
        // Searching backwards from position 0 can match at the start alone, so this is a prefix
        // test.
        ASSERT_EQ(scoreLine.rfind("score ", 0), 0u) << solved.out;
        const std::string score = scoreLine.substr(6);
        // The score, goal and bound lines are checks in play: a wrong claim fails the replay.
        const ToolRun replay = RunTool({"play"}, c.boardLine + "\n" + solved.out);
        EXPECT_EQ(replay.status, 0) << replay.err;
        EXPECT_EQ(replay.err, "");
        // Both directions are checked: the end-of-level line with this score must appear when the
        // solver claims the goal, and must be absent when it does not. The newline in the search
        // text keeps score 10 from matching 100.
        EXPECT_EQ(replay.out.find("end-of-level 1 " + score + "\n") != std::string::npos, goal) << replay.out;
    }
}

TEST(solve, PlayChecksTheClosingLines) {
    const std::string start = "board " + OneWalk + " 1 1 100\n";
    struct Case {
        std::string script;
        std::string message;
    };
    const Case cases[] = {
        {start + "right 47\nwalk\nscore 159\n", "tumbix-engine: play: line 4: the score is 160, not 159\n"},
        {start + "goal yes\n", "tumbix-engine: play: line 2: the Thing does not stand on the goal\n"},
        {start + "right 47\nwalk\ngoal no\n", "tumbix-engine: play: line 4: the Thing stands on the goal\n"},
        {start + "bound 99\n", "tumbix-engine: play: line 2: the score 100 is above the bound 99\n"},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunTool({"play"}, c.script);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, c.message);
    }
}

TEST(solve, RefusesBadInputWithOneLine) {
    // Replacing the first code keeps the length at 48, so the input gets past the length check and
    // is refused for its gaps.
    const std::string twoGaps = "X" + OneWalk.substr(1);
    std::string noGap = OneWalk;
    // Index 40 is (1,6), the board's one gap.
    noGap[40] = 'H';
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Cell (1,6) is the gap of OneWalk and (2,2) one of its filled-in blockers, so both are on the
    // board yet refused as places for the Thing.
    const Case cases[] = {
        {{"solve"}, "missing argument: usage is \"solve BOARD [--thing COL ROW] [--score S] [--budget-ms N]\""},
        {{"solve", OneWalk.substr(1)}, "board has 47 codes, expected 48"},
        {{"solve", OneWalk + "A"}, "board has 49 codes, expected 48"},
        {{"solve", "a" + OneWalk.substr(1)}, "board code 1 \"a\" is not a tile code (\"A\" to \"`\")"},
        {{"solve", twoGaps}, "board has 2 gaps (\"X\"), expected one"},
        {{"solve", noGap}, "board has no gap (\"X\")"},
        {{"solve", OneWalk, "--thing", "9", "1"}, "thing cell (9,1) is off the board (columns 1 to 8, rows 1 to 6)"},
        {{"solve", OneWalk, "--thing", "1", "0"}, "thing cell (1,0) is off the board (columns 1 to 8, rows 1 to 6)"},
        {{"solve", OneWalk, "--thing", "1"}, "--thing needs a column and a row"},
        {{"solve", OneWalk, "--thing", "1", "6"}, "thing cell (1,6) holds the gap, not a tile the Thing can stand on"},
        {{"solve", OneWalk, "--thing", "2", "2"}, "thing cell (2,2) holds a blocker, not a tile the Thing can stand on"},
        {{"solve", OneWalk, "--score", "-1"}, "score -1 is outside 0 to 32767"},
        {{"solve", OneWalk, "--score", "ten"}, "score \"ten\" is not a whole number"},
        {{"solve", OneWalk, "--budget-ms", "0"}, "budget 0 is outside 1 to 600000"},
        {{"solve", OneWalk, "--budget-ms"}, "--budget-ms needs a number"},
        {{"solve", OneWalk, "--score", "5", "--score", "6"}, "--score given twice"},
        {{"solve", OneWalk, "--fast"}, "unknown option \"--fast\""},
        {{"solve", OneWalk, "again"}, "extra argument \"again\": usage is \"solve BOARD [--thing COL ROW] [--score S] [--budget-ms N]\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const ToolRun run = RunTool(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        // The table leaves out the common prefix and the newline. Comparing the full text also
        // proves that nothing else reaches standard error.
        EXPECT_EQ(run.err, "tumbix-engine: solve: " + c.message + "\n");
    }
}

}  // namespace
