// SPDX-License-Identifier: MIT
// The route search: pruning, the worked example and its edge cases, the fatal reports, and
// properties of every route found on random boards.
#include <gtest/gtest.h>

#include <map>

#include "board/generator.h"
#include "board/planner.h"
#include "engine_fixture.h"

namespace tumbix::testing {
namespace {

// Tests the route search from its link grid up to the started walk, on small hand-drawn boards and
// then on generated ones. BuildLinkGrid turns tile codes into link strings, PruneAllLinks drops
// links that no neighbour answers, and PlanThingPath searches what is left for a string of u, d, l
// and r moves; the order matters, as each step reads the grid left by the one before. SendThingTo
// runs the whole chain and either starts the walk timer or plays the refusal sound. The boards
// below are shared by several tests and are never changed.
const std::string Worked = Layout({"KC", "BF", "IGJ"});
const std::string Ring = Layout({"KC", "IJ"});
// The track does lead from (1,1) to (2,3), by r d r d l, yet the search refuses it; the
// ReachableButRefused case holds it to that.
const std::string Refusing = Layout({"EE", "BAC", "HGA"});
const std::string Ring6 = Layout({"KL", "FF", "IJ"});
// 'Z' links up and left, both off the board at (1,1), so pruning leaves the Thing's cell with no
// way out.
const std::string PrunedStart = Layout({"ZG"});
// The gap is placed at (1,1) so that Layout does not write its default gap over the J at (8,6).
const std::string PastGoal = Layout({"X", "", "", "", "       F", "      GJ"});

std::vector<std::string> PrunedLinks(TestGame& t, const std::string& board) {
    t.Load(board);
    BuildLinkGrid(t.g);
    EXPECT_TRUE(PruneAllLinks(t.g));
    std::vector<std::string> links;
    for (int16_t i = 0; i < CellCount; ++i) {
        Cell c = CellFromIndex(i);
        links.push_back(t.g.linkGrid(c.col, c.row));
    }
    return links;
}

TEST(PruneTest, KeepsOnlyLinksANeighbourAnswers) {
    // Cells missing from the map are expected to be "x". In Worked, the F at index 9 starts as
    // "ud" but the G below has no "u", so only "u" stays.
    struct Row { const std::string* board; std::map<int, std::string> links; };
    for (const Row& r :
         {Row{&Worked, {{0, "dr"}, {1, "dl"}, {8, "ud"}, {9, "u"}, {16, "ur"}, {17, "lr"}, {18, "l"}}},
          Row{&Refusing,
              {{0, "dr"}, {1, "dl"}, {8, "ur"}, {9, "ulr"}, {10, "dl"}, {17, "r"}, {18, "ul"}}}}) {
        TestGame t;
        std::vector<std::string> links = PrunedLinks(t, *r.board);
        for (int i = 0; i < CellCount; ++i) {
            auto expected = r.links.count(i) ? r.links.at(i) : std::string("x");
            EXPECT_EQ(links[static_cast<size_t>(i)], expected) << "cell " << i;
        }
        // Dropping an unanswered link cannot leave another link unanswered, because the neighbour
        // had none pointing back. A second pass therefore finds nothing and returns false.
        EXPECT_FALSE(PruneAllLinks(t.g));  // one pass is enough
    }
}

// The board hands a trapped error up to the level flow; a test's report returns.
TEST(PruneTest, UnknownLetterIsReportedAndDropped) {
    TestGame t;
    std::vector<std::string> trapped;
    t.g.flow.trapped = [&](Game&, const std::string& tag, const std::string& text, bool fatal) {
        trapped.push_back(tag + " " + text + (fatal ? " fatal" : ""));
    };
    t.Load(Worked);
    BuildLinkGrid(t.g);
    // Written after BuildLinkGrid, which would overwrite it. The report quotes the string as it
    // was before the letter is dropped, hence "dqr" and not "dr".
    t.g.linkGrid(1, 1) = "dqr";
    EXPECT_TRUE(PruneCellLinks(t.g, 1, 1));
    EXPECT_EQ(trapped, (std::vector<std::string>{"RP-3-2 [q] dqr fatal"}));
    EXPECT_TRUE(t.screen.log.empty());
    EXPECT_EQ(t.g.linkGrid(1, 1), "dr");
    EXPECT_FALSE(PruneCellLinks(t.g, 1, 1));
}

TEST(PruneTest, UnknownCodeIsReportedAndHasNoTrack) {
    TestGame t;
    t.Load(Worked);
    t.g.board(2, 1) = 'a';
    t.PutThing(1, 1);
    SendThingTo(t.g, CellIndex(1, 3));
    // With no level flow to hand it to, the board shows it plainly and asks for the end.
    EXPECT_EQ(t.screen.log[0], "message STP a");
    EXPECT_EQ(t.screen.log[1], "end-program");
    EXPECT_EQ(t.g.linkGrid(2, 1), "x");
    // The search carries on after the report: the unknown tile counts as trackless, and the way
    // down column 1 does not need it.
    EXPECT_EQ(t.g.thingPath, "dd");
}

struct RouteCase {
    const char* name;
    const std::string* board;
    Cell thing, target;
    const char* route;  // "" when refused
};

void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

class RouteTest : public ::testing::TestWithParam<RouteCase> {};

TEST_P(RouteTest, SendThingTo) {
    const RouteCase& c = GetParam();
    TestGame t;
    t.Load(*c.board);
    t.PutThing(c.thing.col, c.thing.row);
    t.g.score = 77;
    SendThingTo(t.g, CellIndex(c.target.col, c.target.row));
    EXPECT_EQ(t.g.thingPath, c.route);
    // The target is stored even when the move is refused, including the gap case, which stops
    // before planning.
    EXPECT_EQ(t.g.targetCol, c.target.col);
    EXPECT_EQ(t.g.targetRow, c.target.row);
    // An empty route string marks a case that must be refused with sound 0 and no timer.
    if (*c.route) {
        EXPECT_TRUE(t.g.walkTimer.enabled);
        EXPECT_EQ(t.g.walkTimer.interval, 10);
        EXPECT_TRUE(t.screen.sounds.empty());
    } else {
        EXPECT_FALSE(t.g.walkTimer.enabled);
        EXPECT_EQ(t.screen.sounds, (std::vector<int>{0}));
    }
    // Planning moves nothing: the walk does.
    EXPECT_EQ(t.g.board.Text(), *c.board);
    EXPECT_EQ(t.g.thingCol, c.thing.col);
    EXPECT_EQ(t.g.thingRow, c.thing.row);
    EXPECT_EQ(t.g.score, 77);
}

// Several cases fix which way is tried first when more than one would do. On Ring6 from (1,1) to
// (2,3), "ddr" is as short as "rdd", but the horizontal move wins. From (1,2) to (2,2) on Worked,
// the goal can be entered only from above, so the route is "urd".
INSTANTIATE_TEST_SUITE_P(
    Cases, RouteTest,
    ::testing::Values(
        RouteCase{"WorkedExample", &Worked, {1, 1}, {3, 3}, "ddrr"},
        RouteCase{"DeadEndTargetIsReached", &Worked, {1, 1}, {2, 2}, "rd"},
        RouteCase{"SameColumnGoesDownFirst", &Worked, {1, 1}, {1, 3}, "dd"},
        RouteCase{"SameRowFallsBackToUp", &Worked, {1, 2}, {2, 2}, "urd"},
        RouteCase{"GapIsRefusedAtOnce", &Worked, {1, 1}, {8, 6}, ""},
        RouteCase{"BlockerIsRefused", &Worked, {1, 1}, {5, 5}, ""},
        RouteCase{"OwnCellWithoutLoopIsRefused", &Worked, {1, 1}, {1, 1}, ""},
        RouteCase{"OwnCellAroundTheRing", &Ring, {1, 1}, {1, 1}, "drul"},
        RouteCase{"TowardTheTargetVerticallyBeforeUp", &Ring6, {1, 2}, {1, 3}, "d"},
        RouteCase{"HorizontalBeforeVertical", &Ring6, {1, 1}, {2, 3}, "rdd"},
        RouteCase{"FarCornerOfTheLoop", &Refusing, {1, 1}, {3, 3}, "rdrd"},
        RouteCase{"ReachableButRefused", &Refusing, {1, 1}, {2, 3}, ""},
        RouteCase{"ThingCellPrunedAway", &PrunedStart, {1, 1}, {2, 1}, ""},
        RouteCase{"RoutePassesTheGoal", &PastGoal, {8, 5}, {7, 6}, "dl"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RouteTest, GapTargetSkipsThePlanning) {
    TestGame t;
    t.Load(Worked);
    // No real link string looks like this, so it survives only if the grid was not rebuilt.
    t.g.linkGrid(1, 1) = "untouched";
    SendThingTo(t.g, 47);
    EXPECT_EQ(t.g.linkGrid(1, 1), "untouched");
}

// The worked example takes three attempts: r d into the dead end, r into the next one, then
// d d r r to the target.
TEST(RouteTest, EffortOfTheWorkedExample) {
    TestGame t;
    t.Load(Worked);
    t.PutThing(1, 1);
    // PlanThingPath is called directly here, so the test must set the target and prepare the grid,
    // which SendThingTo otherwise does.
    t.g.targetCol = 3;
    t.g.targetRow = 3;
    BuildLinkGrid(t.g);
    PruneAllLinks(t.g);
    PlanEffort effort;
    ASSERT_TRUE(PlanThingPath(t.g, &effort));
    EXPECT_EQ(effort.attempts, 3);
    // Steps add up over all attempts, failed ones included: 2 + 1 + 4 = 7.
    EXPECT_EQ(effort.steps, 7);
}

// Gives the link the entered cell must have for a move to be answered: going up enters through the
// "d" end. Any letter other than u, d or l falls to the default, so callers must rule out unknown
// moves first.
char Matching(char move) {
    switch (move) {
        case 'u': return 'd';
        case 'd': return 'u';
        case 'l': return 'r';
        default: return 'l';
    }
}

TEST(RouteTest, EveryRouteOnRandomBoardsFollowsPrunedLinks) {
    int found = 0, refused = 0;
    for (uint64_t seed = 1; seed <= 150; ++seed) {
        RecordingScreen screen;
        GameRandom rng(seed);
        Game g(screen, rng);
        int16_t level = static_cast<int16_t>(seed % LevelCount + 1);
        GenerateLevel(g, level);
        BuildLinkGrid(g);
        PruneAllLinks(g);
        // A copy, because SendThingTo works on g.linkGrid again for every target, and the moves
        // are checked against the links as pruned here.
        const LinkGrid pruned = g.linkGrid;

        // The second start varies with the seed and may be a blocker or the gap, where no route
        // can begin.
        for (int16_t thingIndex : {int16_t{0}, static_cast<int16_t>(seed % 48)}) {
            Cell thing = CellFromIndex(thingIndex);
            for (int16_t target = 0; target < CellCount; ++target) {
                // One game serves all targets of a board, so the position, timer, path and sounds
                // are reset each time. The board itself needs no reset, since planning moves no
                // tile.
                g.thingCol = thing.col;
                g.thingRow = thing.row;
                SetWalkTimer(g, 0, false);
                g.thingPath = "stale";
                screen.sounds.clear();
                SendThingTo(g, target);
                SCOPED_TRACE(g.board.Text() + " thing " + std::to_string(thingIndex) +
                             " target " + std::to_string(target) + " route " + g.thingPath);
                if (!g.walkTimer.enabled) {
                    ++refused;
                    // The gap is refused before any planning, so nothing is rewritten.
                    bool gap = g.board.AtIndex(target) == GapCode;
                    EXPECT_EQ(g.thingPath, gap ? "stale" : "");
                    EXPECT_EQ(screen.sounds, (std::vector<int>{0}));
                    continue;
                }
                ++found;
                Cell at = thing;
                std::map<int16_t, int> visits;
                for (char move : g.thingPath) {
                    ASSERT_NE(pruned(at.col, at.row).find(move), std::string::npos);
                    switch (move) {
                        case 'u': --at.row; break;
                        case 'd': ++at.row; break;
                        case 'l': --at.col; break;
                        case 'r': ++at.col; break;
                        default: FAIL() << "move " << move;
                    }
                    ASSERT_TRUE(OnBoard(at.col, at.row));
                    ASSERT_NE(pruned(at.col, at.row).find(Matching(move)), std::string::npos);
                    // Counted after the move, so the starting cell has no visit until the route
                    // comes back to it.
                    ++visits[CellIndex(at.col, at.row)];
                }
                EXPECT_EQ(CellIndex(at.col, at.row), target);
                for (auto [cell, n] : visits) {
                    // A second pass only through a cross, or back through the Thing's cell.
                    if (n > 1 && cell != thingIndex) {
                        Cell c = CellFromIndex(cell);
                        EXPECT_EQ(pruned(c.col, c.row), "udlr") << "cell " << cell;
                    }
                }
            }
        }
    }
    // There are 150 * 2 * 48 = 14400 searches; these floors stop the test from passing when nearly
    // all of them end the same way.
    EXPECT_GT(found, 1000);
    EXPECT_GT(refused, 1000);
}

}  // namespace
}  // namespace tumbix::testing
