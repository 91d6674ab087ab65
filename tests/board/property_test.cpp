// SPDX-License-Identifier: MIT
// Random play on random boards of every level: after every click and every walk tick the board,
// the Thing, the score and every planned route must still make sense.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <random>

#include "board/generator.h"
#include "board/planner.h"
#include "board/sliding.h"
#include "board/thing.h"
#include "engine_fixture.h"

namespace tumbix::testing {
namespace {

// The track of each code, written out here rather than taken from the engine, so that a wrong
// entry in the engine's table or a planner that walks a link only one side has shows up.
std::string OwnLinks(TileCode code) {
    switch (code) {
        case 'A': case 'Q': return "udlr";
        case 'B': case 'R': return "udr";
        case 'C': case 'S': return "udl";
        case 'D': case 'T': return "ulr";
        case 'E': case 'U': return "dlr";
        case 'F': case 'V': return "ud";
        case 'G': case 'W': case 'M': case 'N': case 'O': case 'P':
        case ']': case '^': case '_': case '`': return "lr";
        case 'I': case 'Y': return "ur";
        case 'J': case 'Z': return "ul";
        case 'K': case '[': return "dr";
        case 'L': case '\\': return "dl";
        default: return "";  // blocker, gap
    }
}

char Opposite(char move) {
    switch (move) {
        case 'u': return 'd';
        case 'd': return 'u';
        case 'l': return 'r';
        case 'r': return 'l';
        default: return '?';
    }
}

Cell Step(Cell at, char move) {
    switch (move) {
        case 'u': --at.row; break;
        case 'd': ++at.row; break;
        case 'l': --at.col; break;
        case 'r': ++at.col; break;
        default: break;
    }
    return at;
}

bool HasLink(const Board& board, Cell at, char move) {
    return OwnLinks(board(at.col, at.row)).find(move) != std::string::npos;
}

// A link exists in the pruned grid when both cells hold it.
bool Joined(const Board& board, Cell at, char move) {
    Cell next = Step(at, move);
    return OnBoard(next.col, next.row) && HasLink(board, at, move) &&
           HasLink(board, next, Opposite(move));
}

bool IsVisited(TileCode code) { return code >= 'Q' && code <= '`' && code != GapCode; }

// What a code becomes once the Thing has entered it.
TileCode Entered(TileCode code) {
    if (code >= 'A' && code <= 'L') return static_cast<TileCode>(code + 16);
    if (code >= 'M' && code <= 'P') return 'W';
    return code;
}

int EntryScore(TileCode code) {
    if (code >= 'A' && code <= 'L') return 5;
    if (code >= 'M' && code <= 'P') return 10 + (code - 'M') * 5;
    return 0;
}

std::string Sorted(std::string codes) {
    std::sort(codes.begin(), codes.end());
    return codes;
}

std::string SortedEntered(std::string codes) {
    for (char& c : codes) c = Entered(c);
    return Sorted(codes);
}

class RandomPlay {
public:
    explicit RandomPlay(uint64_t seed) : boardRng_(seed), clicks_(static_cast<uint32_t>(seed)) {
        screen_.onEndOfLevel = [this] {
            ++levelsEnded_;
            StartLevel(static_cast<int16_t>(level_ % LevelCount + 1));
        };
    }

    void StartLevel(int16_t level) {
        level_ = level;
        GenerateLevel(g(), level);
        g().score = 100;
        MoveThingTo(g(), 1, 1);
    }

    // Plays one random click and every tick of the walk it starts.
    void PlayClick() {
        const std::string before = g().board.Text();
        const Cell thing{g().thingCol, g().thingRow};
        const int16_t score = g().score;
        const int ended = levelsEnded_;
        screen_.log.clear();
        screen_.sounds.clear();

        int16_t index = static_cast<int16_t>(Pick(CellCount));
        int roll = Pick(100);
        bool onThing = roll >= 92;
        int16_t button = roll < 45   ? LeftButton
                         : roll < 86 ? RightButton
                         : roll < 92 ? MiddleButton
                                     : (roll < 96 ? LeftButton : (roll < 99 ? RightButton : MiddleButton));
        // Most clicks anywhere are refused; aim some slides along the gap's row or column and
        // send the Thing to the goal now and then, so that slides and level ends are frequent.
        if (button == LeftButton && !onThing && Pick(2) == 0) index = InLineWithGap(before);
        if (button == RightButton && !onThing && Pick(4) == 0) index = CellCount - 1;
        Cell clicked = onThing ? thing : CellFromIndex(index);
        std::string what = std::string(onThing ? "thing" : "cell ") +
                           (onThing ? "" : std::to_string(index)) + " button " +
                           std::to_string(button) + " on " + before + " thing " +
                           std::to_string(CellIndex(thing.col, thing.row));
        SCOPED_TRACE(what);

        if (onThing) {
            ClickThing(g(), button);
        } else {
            ClickCell(g(), index, button);
        }
        CheckInvariants();
        if (levelsEnded_ != ended) return;  // a fresh board is in play

        const std::string after = g().board.Text();
        if (button == MiddleButton || (onThing && button == RightButton)) {
            EXPECT_EQ(after, before);
            EXPECT_EQ(g().score, score);
            EXPECT_EQ(g().thingCol, thing.col);
            EXPECT_EQ(g().thingRow, thing.row);
            EXPECT_FALSE(g().walkTimer.enabled);
            EXPECT_EQ(screen_.sounds, (button == MiddleButton ? std::vector<int>{}
                                                                : std::vector<int>{0}));
        } else if (button == LeftButton) {
            CheckSlide(before, after, thing, clicked, score);
        } else {
            CheckRoute(before, thing, clicked, score);
            if (g().walkTimer.enabled) RunWalk(clicked);
        }
    }

    int slides = 0, refusedSlides = 0, walks = 0, refusedRoutes = 0, ticks = 0;
    int levelsEnded() const { return levelsEnded_; }

private:
    Game& g() { return game_; }
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(clicks_); }

    int16_t InLineWithGap(const std::string& text) {
        Cell gap = CellFromIndex(static_cast<int16_t>(text.find(GapCode)));
        Cell c = gap;
        if (Pick(2) == 0) {
            c.col = static_cast<int16_t>(Pick(BoardCols) + 1);
        } else {
            c.row = static_cast<int16_t>(Pick(BoardRows) + 1);
        }
        return CellIndex(c.col, c.row);
    }

    void CheckInvariants() {
        const std::string text = g().board.Text();
        ASSERT_EQ(std::count(text.begin(), text.end(), GapCode), 1) << text;
        ASSERT_TRUE(OnBoard(g().thingCol, g().thingRow));
        EXPECT_TRUE(IsVisited(g().board(g().thingCol, g().thingRow)))
            << "Thing on " << g().board(g().thingCol, g().thingRow) << " in " << text;
        EXPECT_GE(g().score, 0);
        EXPECT_LE(g().score, 380);
        for (char c : text) ASSERT_TRUE(IsTileCode(c)) << text;
    }

    // A slide only moves codes: the same multiset, the gap in the clicked cell, the Thing
    // carried at most one cell, and one point less.
    void CheckSlide(const std::string& before, const std::string& after, Cell thing, Cell clicked,
                    int16_t score) {
        EXPECT_EQ(Sorted(after), Sorted(before));
        EXPECT_EQ(SortedEntered(after), SortedEntered(before));
        if (after == before) {
            ++refusedSlides;
            EXPECT_EQ(g().score, score);
            EXPECT_EQ(screen_.sounds, std::vector<int>{0});
            return;
        }
        ++slides;
        EXPECT_EQ(g().board(clicked.col, clicked.row), GapCode);
        EXPECT_EQ(g().score, std::max(0, score - 1));
        int moved = std::abs(g().thingCol - thing.col) + std::abs(g().thingRow - thing.row);
        EXPECT_LE(moved, 1);
        EXPECT_EQ(g().board(g().thingCol, g().thingRow), before[static_cast<size_t>(
                                                             CellIndex(thing.col, thing.row))]);
        // Cells off the clicked row and column keep their codes.
        for (int16_t i = 0; i < CellCount; ++i) {
            Cell c = CellFromIndex(i);
            if (c.col != clicked.col && c.row != clicked.row) {
                EXPECT_EQ(after[static_cast<size_t>(i)], before[static_cast<size_t>(i)]) << i;
            }
        }
    }

    // Planning changes nothing but the route; a route found is a chain of links that both of
    // their cells hold, from the Thing's cell to the clicked one.
    void CheckRoute(const std::string& before, Cell thing, Cell target, int16_t score) {
        EXPECT_EQ(g().board.Text(), before);
        EXPECT_EQ(g().score, score);
        EXPECT_EQ(g().thingCol, thing.col);
        EXPECT_EQ(g().thingRow, thing.row);
        if (!g().walkTimer.enabled) {
            ++refusedRoutes;
            EXPECT_EQ(screen_.sounds, std::vector<int>{0});
            if (g().board(target.col, target.row) != GapCode) {
                EXPECT_EQ(g().thingPath, "");
            }
            return;
        }
        ++walks;
        const std::string& route = g().thingPath;
        ASSERT_FALSE(route.empty());
        Cell at = thing;
        for (char move : route) {
            ASSERT_TRUE(Joined(g().board, at, move))
                << "route " << route << " uses " << move << " from (" << at.col << "," << at.row
                << ")";
            at = Step(at, move);
        }
        EXPECT_EQ(at, target) << "route " << route;
        EXPECT_TRUE(screen_.sounds.empty());
    }

    // Ticks the walk to its end: each tick moves one cell along the route and changes only the
    // cell entered, from unvisited to visited. Now and then a click in the middle of the walk
    // must be ignored.
    void RunWalk(Cell target) {
        const std::string route = g().thingPath;
        const int ended = levelsEnded_;
        size_t taken = 0;
        while (g().walkTimer.enabled) {
            ASSERT_LT(taken, route.size()) << "walk outlives its route " << route;
            if (Pick(20) == 0) ClickDuringWalk();

            const std::string before = g().board.Text();
            const int16_t score = g().score;
            Cell next = Step({g().thingCol, g().thingRow}, route[taken]);
            screen_.sounds.clear();
            WalkStep(g());
            ++taken;
            ++ticks;
            CheckInvariants();
            if (levelsEnded_ != ended) {
                EXPECT_FALSE(g().walkTimer.enabled);
                return;
            }
            ASSERT_EQ(g().thingCol, next.col) << "route " << route << " tick " << taken;
            ASSERT_EQ(g().thingRow, next.row) << "route " << route << " tick " << taken;
            const std::string after = g().board.Text();
            size_t entered = static_cast<size_t>(CellIndex(next.col, next.row));
            for (size_t i = 0; i < after.size(); ++i) {
                EXPECT_EQ(after[i], i == entered ? Entered(before[i]) : before[i]) << "cell " << i;
            }
            EXPECT_EQ(SortedEntered(after), SortedEntered(before));
            EXPECT_EQ(g().score, std::min(380, score + EntryScore(before[entered])));
            EXPECT_EQ(screen_.sounds.size(), 1u);
        }
        EXPECT_EQ(taken, route.size());
        EXPECT_EQ(g().thingCol, target.col);
        EXPECT_EQ(g().thingRow, target.row);
    }

    void ClickDuringWalk() {
        const std::string before = g().board.Text();
        const std::string path = g().thingPath;
        const int16_t score = g().score;
        screen_.sounds.clear();
        int16_t button = Pick(2) == 0 ? LeftButton : RightButton;
        if (Pick(2) == 0) {
            ClickThing(g(), button);
        } else {
            ClickCell(g(), static_cast<int16_t>(Pick(CellCount)), button);
        }
        EXPECT_EQ(g().board.Text(), before);
        EXPECT_EQ(g().thingPath, path);
        EXPECT_EQ(g().score, score);
        EXPECT_TRUE(screen_.sounds.empty());
    }

    RecordingScreen screen_;
    GameRandom boardRng_;
    Game game_{screen_, boardRng_};
    std::mt19937 clicks_;
    int16_t level_ = 1;
    int levelsEnded_ = 0;
};

TEST(RandomPlayTest, ClicksAndWalksOnBoardsOfEveryLevelKeepTheGameSound) {
    int slides = 0, refusedSlides = 0, walks = 0, refusedRoutes = 0, ticks = 0, ended = 0;
    for (uint64_t seed = 1; seed <= 250; ++seed) {
        RandomPlay play(seed);
        play.StartLevel(static_cast<int16_t>((seed - 1) % LevelCount + 1));
        for (int click = 0; click < 200; ++click) {
            play.PlayClick();
            if (::testing::Test::HasFatalFailure()) return;
        }
        slides += play.slides;
        refusedSlides += play.refusedSlides;
        walks += play.walks;
        refusedRoutes += play.refusedRoutes;
        ticks += play.ticks;
        ended += play.levelsEnded();
    }
    // The play must have reached every kind of event often enough to mean something.
    std::cout << "slides " << slides << " refused " << refusedSlides << ", walks " << walks
              << " refused " << refusedRoutes << ", ticks " << ticks << ", levels ended " << ended
              << "\n";
    EXPECT_GT(slides, 5000);
    EXPECT_GT(refusedSlides, 2000);
    EXPECT_GT(walks, 500);
    EXPECT_GT(refusedRoutes, 2000);
    EXPECT_GT(ticks, 2000);
    EXPECT_GT(ended, 10);
}

}  // namespace
}  // namespace tumbix::testing
