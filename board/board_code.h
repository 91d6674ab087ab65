// SPDX-License-Identifier: MIT
// Board codes: a board at the start of its level as a short text of digits and letters that
// survives being typed, pasted into a chat or put in an address, such as "7-" and 40 more.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "board.h"

namespace tumbix {

// Why a code or a board was refused; each kind has its own message.
enum class BoardCodeFault : uint8_t {
    None,
    Shape,        // no level and dash in front
    Length,       // not 40 characters after the dash
    Character,    // a character no code uses
    Check,        // the check character does not match (a typing slip)
    Level,        // a level outside 1..25
    TileCode,     // a code that never lies on a board
    Gaps,         // not exactly one gap
    StartCell,    // (1,1) does not hold a visited tile the level can start on
    VisitedTile,  // a visited tile elsewhere than (1,1)
    Crosses,      // counts that do not fit the level
    Junctions,
    Blockers,
    Bonuses,
};

// A board as the generator leaves it for a level, or the reason a code does not give one.
struct LevelBoard {
    int16_t level = 0;
    Board board;
    BoardCodeFault fault = BoardCodeFault::None;
    std::string error;  // the message for the player; empty when fault is None
    explicit operator bool() const { return fault == BoardCodeFault::None; }
};

// The fault of a board as the start of the level: None exactly when the generator could have
// made it (the counts of the level's pool, the start cell's rule), with its message.
std::pair<BoardCodeFault, std::string> StartBoardFault(int16_t level, const Board& board);

// The code of a board at the start of its level; nothing when StartBoardFault finds a fault.
std::optional<std::string> BoardCode(int16_t level, const Board& board);

// The code text of any board whose cells fit the code (unvisited codes but "L", and at (1,1) a
// visited one, a blocker or the gap), without asking whether the generator could make it; the
// decoder then names what is wrong. Nothing for a board that does not fit.
std::optional<std::string> WriteBoardCode(int16_t level, const Board& board);

// The board a code stands for. Blanks around it are ignored, letters may be small, and "O",
// "I" and "L" are read as the digits they are easily taken for.
LevelBoard DecodeBoardCode(std::string_view code);

// Whether a text (a clipboard's, a dialog's) has the form of a code: the level, a dash and 40
// letters and digits. It may still be refused for its check or its board.
bool LooksLikeBoardCode(std::string_view text);

// 48 codes in cell-index order as a board; nothing when the text is not 48 tile codes.
std::optional<Board> BoardFromText(std::string_view text);

}  // namespace tumbix
