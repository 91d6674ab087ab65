// SPDX-License-Identifier: MIT
// The tutorial's worked examples as data: the pages draw these boards, and a test plays each
// move through the engine, so a page never shows a move the game would not make.
#pragma once

#include <string>
#include <vector>

namespace tumbix::tutorial {

// A move on a few cells from a board's top-left: the Thing on (thingCol, thingRow) of rows
// (1-based; the page draws rows, with lead put before the first row's cells in play, the cell
// the Thing comes from), a click, and what follows.
struct WorkedExample {
    const char* what;
    std::vector<std::string> rows;  // as the page draws them
    const char* lead;               // cells before the first row that the page leaves out
    int thingCol;                   // in the cells played, lead included; 0: the page shows no
    int thingRow;                   // Thing, and the test puts it apart, at (1,6)
    char button;                    // 'l' a left click, 'r' a right click
    int clickCol;
    int clickRow;
    std::vector<std::string> after;  // the cells played afterwards, lead left out; {} unchanged
    int thingColAfter;
    int thingRowAfter;
    const char* route;  // the walk, "" for a slide or a refusal
    int points;         // what the move adds to the score
    bool refused;
};

// Page 2: a left click slides the run between the clicked tile and the gap, the Thing riding.
inline const WorkedExample SlideRun{"the slide of page 2", {"GAVEX"}, "", 3, 1, 'l', 1, 1,
                                    {"XGAVE"}, 4, 1, "", -1, false};
// Page 3: the Thing finds its way round the corner to the clicked cell.
inline const WorkedExample SendRound{"the walk of page 3", {"]GEHF", "AHIGJ"}, "", 1, 1, 'r', 5, 2,
                                     {"]WUHF", "AHYWZ"}, 5, 2, "rrdrr", 25, false};
// Page 3: refused, the upright tile has no track on the Thing's side, the gap none at all.
inline const WorkedExample RefusedUpright{"the upright tile of page 3", {"]FX"}, "", 1, 1, 'r', 2, 1,
                                          {}, 1, 1, "", 0, true};
inline const WorkedExample RefusedGap{"the gap of page 3", {"]FX"}, "", 1, 1, 'r', 3, 1, {}, 1, 1,
                                      "", 0, true};
// Page 4: what a move scores.
inline const WorkedExample ScoreSlide{"the slide of page 4", {"GFX"}, "", 0, 0, 'l', 1, 1, {"XGF"},
                                      1, 6, "", -1, false};
inline const WorkedExample ScoreNewTile{"the new tile of page 4", {"G"}, "Q", 1, 1, 'r', 2, 1, {"W"},
                                        2, 1, "r", 5, false};
inline const WorkedExample ScoreBonus{"the bonus tiles of page 4", {"MNOP"}, "Q", 1, 1, 'r', 5, 1,
                                      {"WWWW"}, 5, 1, "rrrr", 70, false};
inline const WorkedExample ScoreVisited{"the visited tiles of page 4", {"QW"}, "", 1, 1, 'r', 2, 1,
                                        {}, 2, 1, "r", 0, false};

inline const WorkedExample* const WorkedExamples[] = {&SlideRun,     &SendRound,  &RefusedUpright,
                                                      &RefusedGap,   &ScoreSlide, &ScoreNewTile,
                                                      &ScoreBonus,   &ScoreVisited};

}  // namespace tumbix::tutorial
