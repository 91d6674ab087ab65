// SPDX-License-Identifier: MIT
// Board codes: every board the generator makes comes back from its code, and every kind of bad
// code or board is refused with its own message. Today's board: the date alone decides it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "board/board_code.h"
#include "board/daily_board.h"
#include "board/generator.h"
#include "board/random.h"
#include "engine_fixture.h"

namespace tumbix::testing {
namespace {

// The digits and the letters without I, L, O and U, 32 characters in all. Two tests below build on
// the missing ones: I, L and O must be read as 1, 1 and 0, and a U must be refused.
constexpr std::string_view Base32 = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// A fixed seed gives the same board on each run, so a failure can be repeated. The level is passed
// on as it is; the test of bad codes uses that to draw a board for level 26.
Board Drawn(int16_t level, uint64_t seed) {
    GameRandom rng(seed);
    return DrawBoard(level, rng);
}

// Checks the board first, then writes its code, checks the code's form and reads it back. Failed
// ASSERTs leave only this function, so a caller that loops has to look for a fatal failure itself.
void ExpectRoundTrip(int16_t level, const Board& board) {
    SCOPED_TRACE("level " + std::to_string(level) + " " + board.Text());
    const auto [fault, error] = StartBoardFault(level, board);
    ASSERT_EQ(fault, BoardCodeFault::None) << error;
    const std::optional<std::string> code = BoardCode(level, board);
    ASSERT_TRUE(code);
    const std::string prefix = std::to_string(level) + "-";
    ASSERT_EQ(code->substr(0, prefix.size()), prefix);
    // The part after the dash has 40 characters whatever the level; only the prefix grows, from
    // two characters to three at level 10.
    ASSERT_EQ(code->size(), prefix.size() + 40);
    for (char c : code->substr(prefix.size())) ASSERT_NE(Base32.find(c), std::string_view::npos) << c;
    EXPECT_TRUE(LooksLikeBoardCode(*code));
    const LevelBoard back = DecodeBoardCode(*code);
    // A LevelBoard counts as true when decoding worked; otherwise its error holds the message.
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(back.level, level);
    EXPECT_EQ(back.board.Text(), board.Text());
}

TEST(board_code, every_generated_board_round_trips) {
    // The set sorts by character code, so the string built from it at the end comes out in one
    // fixed order, with "Z" before "[" and "]".
    std::set<TileCode> starts;
    for (int16_t level = 1; level <= LevelCount; ++level) {
        for (uint64_t seed = 1; seed <= 400; ++seed) {
            // Spreads the seeds so that no two boards share one: seed 3 at level 12 gives 3012.
            // This holds while levels stay below 1000.
            const Board board = Drawn(level, seed * 1000 + static_cast<uint64_t>(level));
            starts.insert(board(1, 1));
            ExpectRoundTrip(level, board);
            // Without this, a fault in the coding would be reported again for every board still to
            // come.
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
    // Every start the rule can give came up, the rare ones ("]" from a drawn gap, "Z" from a
    // bonus at the top levels) included.
    EXPECT_EQ(std::string(starts.begin(), starts.end()), "QRSTUVWYZ[]");
}

TEST(board_code, scripted_starts_round_trip) {
    // The draw that gives position p of the full 48-letter pool.
    const auto drawFor = [](int p) { return (static_cast<float>(p) - 0.5f) / 48.0f; };
    struct Row {
        int16_t level;
        float fillerDraw;
        int startPosition;
        TileCode start;
    };
    for (const Row& r : {Row{1, 0.0f, 15, ']'}, Row{1, 0.0f, 14, '['}, Row{20, 0.8f, 13, 'Z'},
                         Row{25, 0.0f, 10, 'S'}, Row{1, 0.8f, 40, '['}}) {
        // A first run of the pool alone, only to learn how many random draws it takes at this
        // level with this filler draw.
        ScriptedRandom poolRng({r.fillerDraw});
        BuildLetterPool(r.level, poolRng);
        // The same draws are then replayed in front of the start's draw, so that the pool is built
        // alike and the next draw is the one that picks the start. For position 15 that draw is
        // 14.5 / 48, about 0.302, the middle of its slot, which keeps rounding from tipping it
        // into a neighbour.
        std::vector<float> draws(static_cast<size_t>(poolRng.drawsTaken), r.fillerDraw);
        draws.push_back(drawFor(r.startPosition));
        draws.push_back(0.37f);
        ScriptedRandom rng(draws);
        const Board board = DrawBoard(r.level, rng);
        // Confirms that the script reached the start it was written for. Without it, a shift in
        // the number of draws would leave the test passing on some more common start.
        ASSERT_EQ(board(1, 1), r.start);
        ExpectRoundTrip(r.level, board);
    }
}

TEST(board_code, decoding_forgives_case_blanks_and_look_alike_letters) {
    const Board board = Drawn(7, 77);
    const std::string code = *BoardCode(7, board);
    std::string lower = code;
    // The cast to unsigned char is required, as std::tolower is undefined for negative values
    // other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    std::string lookAlike = code;
    // Starts at 2 to leave the level and the dash, "7-", as they are.
    for (size_t i = 2; i < lookAlike.size(); ++i) {
        // The position picks the form, so that both the capital and the small letter can turn up
        // in one code.
        if (lookAlike[i] == '0') lookAlike[i] = (i % 2) ? 'O' : 'o';
        if (lookAlike[i] == '1') lookAlike[i] = (i % 2) ? 'I' : 'l';
    }
    // The blanks stand only at the ends. One inside the code is refused, as the test of bad codes
    // shows.
    for (const std::string& text : {lower, " \t" + code + "\r\n", lookAlike}) {
        const LevelBoard back = DecodeBoardCode(text);
        ASSERT_TRUE(back) << text << ": " << back.error;
        EXPECT_EQ(back.board.Text(), board.Text());
    }
}

TEST(board_code, every_single_slip_and_swap_is_refused) {
    // Level 12 gives a level of two digits, so the level's digits can be swapped too.
    const std::string code = *BoardCode(12, Drawn(12, 5));
    for (size_t i = 0; i < code.size(); ++i) {
        if (code[i] == '-') continue;
        // Positions 0 and 1 are the level, where only other digits are tried. The rest takes the
        // full alphabet, which makes 2 x 9 + 40 x 31 = 1258 slips.
        const std::string_view alphabet = i < 2 ? std::string_view("0123456789") : Base32;
        for (char c : alphabet) {
            if (c == code[i]) continue;
            std::string slip = code;
            slip[i] = c;
            const LevelBoard back = DecodeBoardCode(slip);
            // Only the refusal is checked here, not its kind, since a slip in the level can also
            // give a level that does not exist.
            ASSERT_FALSE(back) << slip;
        }
        // Two equal neighbours are passed over because swapping them leaves the code unchanged,
        // and pairs that include the dash because they would break the form instead of the check.
        if (i + 1 < code.size() && code[i + 1] != '-' && code[i] != code[i + 1]) {
            std::string swapped = code;
            std::swap(swapped[i], swapped[i + 1]);
            // This includes the swap of the level's own digits: 21 is a level too, so only the
            // check can catch it.
            EXPECT_EQ(DecodeBoardCode(swapped).fault, BoardCodeFault::Check) << swapped;
        }
    }
}

// A level-1 board that starts on a visited filler, so that changing one cell breaks one count.
Board Level1Board() {
    // The loop has no upper bound and ends only by finding such a board.
    for (uint64_t seed = 1;; ++seed) {
        GameRandom rng(seed);
        Board board = DrawBoard(1, rng);
        // These are "CDEFG" and "I", each plus 16. "[" is not accepted, as it may stand for a
        // drawn blocker and would loosen the count of "H"; nor is "]", which counts as a bonus
        // "M".
        if (std::string_view("STUVWY").find(board(1, 1)) != std::string_view::npos) return board;
    }
}

// Looks from index 1 because index 0 is the start cell (1,1), which the tests change separately.
// Gives -1 when no cell holds the code.
int16_t FirstCellHolding(const Board& board, TileCode code) {
    for (int16_t i = 1; i < CellCount; ++i) {
        if (board.AtIndex(i) == code) return i;
    }
    return -1;
}

// Takes the board by value, so the caller's board stays as it was and calls can be nested to
// change two cells.
Board With(Board board, int16_t index, TileCode code) {
    const Cell c = CellFromIndex(index);
    board(c.col, c.row) = code;
    return board;
}

// Picks a filler that is really on the board, so that the rows below can also look up a cell that
// holds it and overwrite that cell.
TileCode AFiller(const Board& board) {
    for (int16_t i = 1; i < CellCount; ++i) {
        const TileCode code = board.AtIndex(i);
        if (std::string_view("CDEFGIJK").find(code) != std::string_view::npos) return code;
    }
    return 'C';
}

TEST(board_code, each_bad_code_has_its_own_message) {
    const Board good = Level1Board();
    const std::string code = *BoardCode(1, good);
    const TileCode filler = AFiller(good);
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a lambda
    // that returns one.
    const auto at = [&](TileCode c) {
        const int16_t i = FirstCellHolding(good, c);
        EXPECT_GE(i, 0) << c;
        return i;
    };
    // Uses WriteBoardCode because BoardCode gives nothing for a faulty board. The result is a
    // well-formed code with a matching check, so the decoder gets as far as the fault in the
    // board.
    const auto written = [](int16_t level, const Board& board) {
        const std::optional<std::string> text = WriteBoardCode(level, board);
        EXPECT_TRUE(text);
        return text.value_or("");
    };
    const Board& startOnFiller = good;

    struct Row {
        const char* name;
        std::string code;
        BoardCodeFault fault;
        std::string message;  // checked in full where given
    };
    std::string badChar = code;
    badChar[10] = 'U';
    std::string slipped = code;
    // Picks the replacement by what is there, so the character always changes.
    slipped[20] = slipped[20] == 'A' ? 'B' : 'A';
    // Most board rows change one cell, trading a filler for a counted tile or the other way round,
    // as fillers have no count of their own. "Gap at start" needs two changes: the old gap is
    // filled, so there is still one gap and the start cell is what fails. "Two gaps" also loses a
    // cross yet must report the gaps, which fixes the order of those checks. In the last row "]"
    // counts as an "M", so the board has two.
    const std::vector<Row> rows = {
        {"empty", "", BoardCodeFault::Shape, "A board code starts with its level, 1 to 25, and a dash."},
        {"no dash", code.substr(2), BoardCodeFault::Shape, ""},
        {"letters for level", "x" + code.substr(1), BoardCodeFault::Shape, ""},
        {"short", code.substr(0, code.size() - 1), BoardCodeFault::Length,
         "A board code has 40 letters and digits after the dash; this one has 39."},
        {"long", code + "0", BoardCodeFault::Length, ""},
        {"bad character", badChar, BoardCodeFault::Character,
         "The board code holds \"U\", which no board code uses."},
        {"blank inside", code.substr(0, 9) + " " + code.substr(10), BoardCodeFault::Character,
         "The board code holds a character, which no board code uses."},
        {"slip", slipped, BoardCodeFault::Check,
         "The board code does not check out: a character is mistyped, or two are swapped."},
        {"level 26", written(26, Drawn(26, 3)), BoardCodeFault::Level,
         "The board code is for level 26; the levels are 1 to 25."},
        {"level 0", written(0, good), BoardCodeFault::Level, ""},
        {"visited bonus at start", written(1, With(good, 0, '^')), BoardCodeFault::TileCode,
         "Cell (1,1) holds \"^\", a tile that never lies on a board."},
        {"two gaps", written(1, With(good, at('A'), GapCode)), BoardCodeFault::Gaps,
         "The board has 2 gaps; a board has exactly one."},
        {"no gap", written(1, With(good, at(GapCode), filler)), BoardCodeFault::Gaps,
         "The board has no gap; a board has exactly one."},
        {"blocker at start", written(1, With(good, 0, 'H')), BoardCodeFault::StartCell,
         "The start cell (1,1) holds \"H\", which is not a visited tile."},
        {"gap at start", written(1, With(With(good, 0, GapCode), at(GapCode), filler)),
         BoardCodeFault::StartCell, ""},
        {"corner up-left at start, level 1", written(1, With(good, 0, 'Z')),
         BoardCodeFault::StartCell, "The start cell (1,1) holds \"Z\", which no level 1 board starts on."},
        {"a cross too few", written(1, With(startOnFiller, at('A'), filler)), BoardCodeFault::Crosses,
         ""},
        {"a junction too many", written(1, With(startOnFiller, at(filler), 'B')),
         BoardCodeFault::Junctions, ""},
        {"a blocker too many", written(1, With(startOnFiller, at(filler), 'H')),
         BoardCodeFault::Blockers,
         "Blockers (\"H\") on a level 1 board: 1; on this one: 2."},
        {"a second N", written(1, With(startOnFiller, at(filler), 'N')), BoardCodeFault::Bonuses,
         "A board has one bonus tile \"N\"; this one has 2."},
        {"no O", written(1, With(startOnFiller, at('O'), filler)), BoardCodeFault::Bonuses, ""},
        {"a start of visited M beside an M", written(1, With(good, 0, ']')), BoardCodeFault::Bonuses,
         ""},
    };
    std::map<BoardCodeFault, std::string> messages;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const LevelBoard back = DecodeBoardCode(r.code);
        EXPECT_EQ(back.fault, r.fault) << back.error;
        EXPECT_FALSE(back);
        // An empty message in a row means that only the kind of fault is checked.
        if (!r.message.empty()) {
            EXPECT_EQ(back.error, r.message);
        }
        // Does nothing when the fault is already there, so the map keeps the first message of each
        // kind.
        messages.emplace(back.fault, back.error);
    }
    // One message for each kind: none says what another says.
    std::set<std::string> distinct;
    for (const auto& [fault, message] : messages) distinct.insert(message);
    // If two kinds shared a message, the set would be smaller than the map.
    EXPECT_EQ(distinct.size(), messages.size());
    EXPECT_EQ(messages.size(), 12u);  // every kind of fault but VisitedTile, which no code holds
}

TEST(board_code, boards_no_code_can_hold_are_refused_too) {
    const Board good = Level1Board();
    struct Row {
        Board board;
        BoardCodeFault fault;
        std::string message;
    };
    // StartBoardFault is asked directly, as these boards cannot be put into a code. Indices run
    // along rows of eight: 5 is cell (6,1) and 9 is cell (2,2), as the messages say.
    const std::vector<Row> rows = {
        {With(good, 5, 'L'), BoardCodeFault::TileCode,
         "Cell (6,1) holds \"L\", a tile that never lies on a board."},
        {With(good, 9, 'W'), BoardCodeFault::VisitedTile,
         "Cell (2,2) holds \"W\", a visited tile; at the start of a level only cell (1,1) is."},
        {With(good, 0, 'A'), BoardCodeFault::StartCell,
         "The start cell (1,1) holds \"A\", which is not a visited tile."},
    };
    for (const Row& r : rows) {
        const auto [fault, message] = StartBoardFault(1, r.board);
        EXPECT_EQ(fault, r.fault) << r.board.Text();
        EXPECT_EQ(message, r.message);
        // BoardCode has to return nothing here, not a code that would decode to some other board.
        EXPECT_FALSE(BoardCode(1, r.board));
    }
}

TEST(board_code, a_blocker_drawn_first_leaves_one_fewer) {
    // "[" at the start may stand for a drawn blocker: one "H" fewer is then right, two are not.
    Board board = Level1Board();
    const int16_t blocker = FirstCellHolding(board, 'H');
    ASSERT_GE(blocker, 0);
    // The start becomes "[" and its former tile, in unvisited form, takes the blocker's cell: a
    // start of "W" puts "G" there. That way the other counts stay as they were. The arguments all
    // read the old board, since the assignment comes last.
    board = With(With(board, 0, '['), blocker, board(1, 1) - 16);
    EXPECT_EQ(StartBoardFault(1, board).first, BoardCodeFault::None);
    const LevelBoard back = DecodeBoardCode(*BoardCode(1, board));
    EXPECT_EQ(back.board.Text(), board.Text());
}

// Blanks round the code are accepted, but words in front of it are not: a code is not searched for
// inside a longer text.
TEST(board_code, clipboard_text_is_taken_for_a_code_by_its_form) {
    const std::string code = *BoardCode(3, Drawn(3, 9));
    EXPECT_TRUE(LooksLikeBoardCode(code));
    EXPECT_TRUE(LooksLikeBoardCode("  " + code + "\n"));
    EXPECT_FALSE(LooksLikeBoardCode(""));
    EXPECT_FALSE(LooksLikeBoardCode("https://example.org/"));
    EXPECT_FALSE(LooksLikeBoardCode(code.substr(0, code.size() - 1)));
    EXPECT_FALSE(LooksLikeBoardCode("Level 3 " + code));
}

TEST(daily_board, dates_read_and_write) {
    struct Row {
        const char* text;
        bool valid;
    };
    // 2000 is a leap year because 400 divides it, while 1900 is not. "2026-1-01" and "20261221"
    // show that the zeros and the dashes are required, and year 0 is refused.
    for (const Row& r : {Row{"2026-12-21", true}, Row{"2024-02-29", true}, Row{"2000-02-29", true},
                         Row{"1900-02-29", false}, Row{"2026-02-29", false}, Row{"2026-13-01", false},
                         Row{"2026-00-10", false}, Row{"2026-12-32", false}, Row{"2026-1-01", false},
                         Row{"20261221", false}, Row{"0000-01-01", false}, Row{"2026-12-2x", false}}) {
        const auto date = ParseDate(r.text);
        EXPECT_EQ(date.has_value(), r.valid) << r.text;
        if (date) {
            // Writing a date that was read must give back the same text.
            EXPECT_EQ(DateText(*date), r.text);
        }
    }
    EXPECT_EQ(DateText({7, 3, 9}), "0007-03-09");
}

TEST(daily_board, the_date_alone_decides_the_board) {
    const CalendarDate day{2026, 12, 21};
    const DailyBoard a = DrawDailyBoard(day);
    // The second drawing must not depend on anything the first one left behind, such as a random
    // generator that has moved on.
    const DailyBoard b = DrawDailyBoard(day);
    EXPECT_EQ(a.level, b.level);
    EXPECT_EQ(a.board.Text(), b.board.Text());
    // Shared with every player, so it must not change from one version to the next.
    EXPECT_EQ(*BoardCode(a.level, a.board), "14-2M9ZJ09RE69230K0181XFRASH1GAJ257CETJS4GP");

    // Neighbouring dates must not give related results, so a whole month is drawn: 31 different
    // boards and more than eight different levels.
    std::set<std::string> boards;
    std::set<int16_t> levels;
    for (int16_t d = 1; d <= 31; ++d) {
        const DailyBoard daily = DrawDailyBoard({2027, 1, d});
        levels.insert(daily.level);
        boards.insert(daily.board.Text());
        EXPECT_EQ(StartBoardFault(daily.level, daily.board).first, BoardCodeFault::None);
    }
    EXPECT_EQ(boards.size(), 31u);
    EXPECT_GT(levels.size(), 8u);
    // The set is sorted, so its first entry is the lowest level and its last the highest.
    EXPECT_GE(*levels.begin(), 1);
    EXPECT_LE(*levels.rbegin(), LevelCount);
}

}  // namespace
}  // namespace tumbix::testing
