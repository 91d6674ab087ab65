// SPDX-License-Identifier: MIT
// Tile codes, the 8 x 6 board and the small cell and text helpers that the whole engine shares.
// Plain data and arithmetic: nothing here reaches the screen.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tumbix {

// "A" to "P" unvisited, the code plus 16 visited, "X" the gap; "A" (65) to the grave accent (96).
using TileCode = char;

inline constexpr int16_t BoardCols = 8;
inline constexpr int16_t BoardRows = 6;
inline constexpr int16_t CellCount = 48;
inline constexpr TileCode GapCode = 'X';
inline constexpr TileCode FirstCode = 'A';
inline constexpr TileCode LastCode = '`';

struct Cell {
    int16_t col = 0;
    int16_t row = 0;
    bool operator==(const Cell&) const = default;
};

bool OnBoard(int16_t col, int16_t row);
bool IsTileCode(char c);

// The board, addressed (col, row) with col 1..8 and row 1..6, stored column-fastest so that the
// position in storage is the cell index. Every access tests the range: an access off the board
// is a programming fault and throws std::out_of_range (on the page, stops the module: fault.h).
class Board {
public:
    TileCode& operator()(int16_t col, int16_t row);
    TileCode operator()(int16_t col, int16_t row) const;
    TileCode AtIndex(int16_t index) const;

    // The 48 codes in cell-index order, the form the engine tool reads and prints.
    std::string Text() const;

private:
    std::array<TileCode, CellCount> cells_{};
};

// (row - 1) * 8 + col - 1, and its inverse on 0..47.
int16_t CellIndex(int16_t col, int16_t row);
Cell CellFromIndex(int16_t index);

// The track links of a code, "u", "d", "l", "r" in that order, or "x" for no track;
// nullptr for a character that is not a tile code.
const char* TileLinks(TileCode code);

// The points a bonus tile "M" to "P" gives when the Thing enters it (10, 15, 20, 25); 0 for any
// other code.
int16_t BonusValue(TileCode code);

// The text with count characters removed from the 1-based position pos; unchanged when
// count <= 0, pos < 1 or pos lies beyond the end.
std::string DeleteChars(const std::string& text, int pos, int count);

// The decimal text of a 16-bit number, "-" in front when negative, no blanks.
std::string NumText(int16_t n);

}  // namespace tumbix
