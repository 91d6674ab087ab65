// SPDX-License-Identifier: MIT
// Tile codes, the board and the cell and text helpers shared by the whole engine.
#include "board.h"

#include <stdexcept>

#include "board/fault.h"

namespace tumbix {

namespace {

// The link strings of "A" to the grave accent, in code order.
constexpr const char* LinkTable[32] = {
    "udlr", "udr", "udl", "ulr", "dlr", "ud", "lr", "x",  // A B C D E F G H
    "ur",   "ul",  "dr",  "dl",  "lr",  "lr", "lr", "lr", // I J K L M N O P
    "udlr", "udr", "udl", "ulr", "dlr", "ud", "lr", "x",  // Q R S T U V W X
    "ur",   "ul",  "dr",  "dl",  "lr",  "lr", "lr", "lr", // Y Z [ \ ] ^ _ `
};

int16_t StorageIndex(int16_t col, int16_t row) {
    if (!OnBoard(col, row)) {
        Fault<std::out_of_range>("board cell (" + std::to_string(col) + "," + std::to_string(row) +
                                 ") is off the board");
    }
    return CellIndex(col, row);
}

// Division that rounds toward minus infinity, as the game's floor() does.
int FloorDiv(int a, int b) {
    int q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

bool OnBoard(int16_t col, int16_t row) {
    return col >= 1 && col <= BoardCols && row >= 1 && row <= BoardRows;
}

bool IsTileCode(char c) { return c >= FirstCode && c <= LastCode; }

TileCode& Board::operator()(int16_t col, int16_t row) { return cells_[StorageIndex(col, row)]; }

TileCode Board::operator()(int16_t col, int16_t row) const {
    return cells_[StorageIndex(col, row)];
}

TileCode Board::AtIndex(int16_t index) const {
    if (index < 0 || index >= CellCount) {
        Fault<std::out_of_range>("cell index " + std::to_string(index) + " is off the board");
    }
    return cells_[index];
}

std::string Board::Text() const { return std::string(cells_.begin(), cells_.end()); }

int16_t CellIndex(int16_t col, int16_t row) {
    return static_cast<int16_t>((row - 1) * BoardCols + col - 1);
}

Cell CellFromIndex(int16_t index) {
    Cell cell;
    cell.row = static_cast<int16_t>(FloorDiv(index, BoardCols) + 1);
    cell.col = static_cast<int16_t>(index - (cell.row - 1) * BoardCols + 1);
    return cell;
}

const char* TileLinks(TileCode code) {
    if (!IsTileCode(code)) return nullptr;
    return LinkTable[code - FirstCode];
}

int16_t BonusValue(TileCode code) {
    return (code >= 'M' && code <= 'P') ? static_cast<int16_t>(10 + (code - 'M') * 5) : int16_t{0};
}

std::string DeleteChars(const std::string& text, int pos, int count) {
    if (count <= 0 || pos < 1 || pos > static_cast<int>(text.size())) return text;
    std::string result = text.substr(0, pos - 1);
    // A count running past the end removes the rest of the text.
    size_t after = static_cast<size_t>(pos - 1) + static_cast<size_t>(count);
    if (after < text.size()) result += text.substr(after);
    return result;
}

std::string NumText(int16_t n) { return std::to_string(n); }

}  // namespace tumbix
