// SPDX-License-Identifier: MIT
// The board and the value labels in words, for screen readers: every front end reads the same
// text, so a player hears the same game whichever window shows it.
#pragma once

#include <cstdint>
#include <string>

#include "game.h"
#include "screen.h"

namespace tumbix {

// "Column 3, row 2".
std::string CellPlaceText(int16_t col, int16_t row);

// What a cell holds, after its place: "Column 3, row 2: corner, right and down, visited",
// "Column 5, row 1: bonus 15, left and right, not visited", "Column 8, row 6: gap", and
// ", the Thing is here" on the Thing's cell. Track ends are named in reading order (up, left,
// right, down), as the arms meet the cell's edges from the top.
std::string DescribeCell(const Game& g, int16_t col, int16_t row);

// A value label as it should be heard: "Level 4", "Score 117", "Rating Expert".
std::string DescribeLabel(Label label, const std::string& caption);

}  // namespace tumbix
