// SPDX-License-Identifier: MIT
// Board codes. At the start of a level every cell but (1,1) holds one of 16 unvisited codes and
// (1,1) the visited form of one of them, so a cell takes 4 bits: 48 cells and 3 spare bits make
// 39 base-32 characters, and a check character follows.
#include "board_code.h"

#include <array>
#include <cctype>
#include <utility>

#include "generator.h"
#include "text/words.h"

namespace tumbix {

namespace {

constexpr int DataChars = 39;
constexpr int CodeChars = DataChars + 1;
constexpr int DataBits = DataChars * 5;
constexpr int VisitedOffset = 16;

// The 16 codes a cell can hold at a level's start, by their 4-bit value. (1,1) is written as
// the code it had before it was marked visited.
constexpr std::array<TileCode, 16> CellSymbols = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H',
                                                  'I', 'J', 'K', 'M', 'N', 'O', 'P', 'X'};

// Digits and capitals without I, L, O and U, which are easily misread or misheard.
constexpr std::string_view Base32 = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

int CellValue(TileCode code) {
    for (size_t v = 0; v < CellSymbols.size(); ++v) {
        if (CellSymbols[v] == code) return static_cast<int>(v);
    }
    return -1;
}

int Base32Value(char c) {
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper == 'O') return 0;
    if (upper == 'I' || upper == 'L') return 1;
    const size_t at = Base32.find(upper);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Multiplication by x in GF(32) with the polynomial x^5 + x^2 + 1.
int TimesX(int v) {
    v <<= 1;
    return (v & 32) ? (v ^ 0x25) : v;
}

// Horner's rule over GF(32): one wrong symbol, or two neighbours swapped, always changes the
// result, which the check character brings to zero. The level's digits count too.
int CheckSum(std::string_view levelDigits, const std::array<int, CodeChars>& symbols, int count) {
    int sum = 1;
    for (char d : levelDigits) sum = TimesX(sum) ^ (d - '0');
    for (int i = 0; i < count; ++i) sum = TimesX(sum) ^ symbols[static_cast<size_t>(i)];
    return sum;
}

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// The level's digits and the characters after the dash, when the text has that shape.
bool Split(std::string_view text, std::string_view& digits, std::string_view& body) {
    const size_t dash = text.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash > 4) return false;
    digits = text.substr(0, dash);
    for (char d : digits) {
        if (d < '0' || d > '9') return false;
    }
    body = text.substr(dash + 1);
    return true;
}

std::string CellName(int16_t index) {
    const Cell c = CellFromIndex(index);
    return "(" + NumText(c.col) + "," + NumText(c.row) + ")";
}

std::string CodeText(TileCode code) { return std::string("\"") + code + "\""; }

// Every code the generator can leave on a board, at (1,1) or elsewhere.
bool CanLieOnBoard(TileCode code) {
    return (code >= 'A' && code <= 'K') || (code >= 'M' && code <= 'P') || code == GapCode ||
           (code >= 'Q' && code <= 'W') || code == 'Y' || code == 'Z' || code == '[' ||
           code == ']';
}

bool IsVisited(TileCode code) { return code >= 'Q' && code <= ']' && code != GapCode; }

std::pair<BoardCodeFault, std::string> Fault(BoardCodeFault fault, std::string message) {
    return {fault, std::move(message)};
}

// A character of a code or a board as a message names it: in quotes when it can be shown.
std::string Shown(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte > 32 && byte < 127) ? CodeText(c) : Tr("BoardCode", "a character");
}

std::string Num(int n) { return NumText(static_cast<int16_t>(n)); }

std::string CheckFailed() {
    return Tr("BoardCode",
              "The board code does not check out: a character is mistyped, or two are swapped.");
}

}  // namespace

std::pair<BoardCodeFault, std::string> StartBoardFault(int16_t level, const Board& board) {
    if (level < 1 || level > LevelCount) {
        return Fault(BoardCodeFault::Level,
                     Fill(Tr("BoardCode", "The board code is for level %1; the levels are 1 to 25."),
                          {NumText(level)}));
    }
    int gaps = 0;
    for (int16_t i = 0; i < CellCount; ++i) {
        const TileCode code = board.AtIndex(i);
        if (!CanLieOnBoard(code)) {
            return Fault(BoardCodeFault::TileCode,
                         Fill(Tr("BoardCode", "Cell %1 holds %2, a tile that never lies on a board."),
                              {CellName(i), Shown(code)}));
        }
        if (code == GapCode) ++gaps;
    }
    if (gaps == 0) {
        return Fault(BoardCodeFault::Gaps,
                     Tr("BoardCode", "The board has no gap; a board has exactly one."));
    }
    if (gaps > 1) {
        return Fault(BoardCodeFault::Gaps,
                     Fill(Tr("BoardCode", "The board has %1 gaps; a board has exactly one."),
                          {Num(gaps)}));
    }

    const PoolCounts pool = LevelPoolCounts(level);
    const TileCode start = board(1, 1);
    if (!IsVisited(start)) {
        return Fault(BoardCodeFault::StartCell,
                     Fill(Tr("BoardCode", "The start cell (1,1) holds %1, which is not a visited tile."),
                          {CodeText(start)}));
    }
    // A visited corner up-left only comes from a bonus drawn first at a level with fewer than
    // four junctions, whose letter four places on is then a filler.
    if (start == 'Z' && pool.junctions >= 4) {
        return Fault(BoardCodeFault::StartCell,
                     Fill(Tr("BoardCode", "The start cell (1,1) holds %1, which no level %2 board starts on."),
                          {CodeText(start), NumText(level)}));
    }
    for (int16_t i = 1; i < CellCount; ++i) {
        if (IsVisited(board.AtIndex(i))) {
            return Fault(BoardCodeFault::VisitedTile,
                         Fill(Tr("BoardCode",
                                 "Cell %1 holds %2, a visited tile; at the start of a level only "
                                 "cell (1,1) is."),
                              {CellName(i), CodeText(board.AtIndex(i))}));
        }
    }

    // Counted with (1,1) as the letter it was drawn as, every start-cell rule keeps the pool's
    // counts, except that a blocker drawn first becomes "[" and leaves one blocker fewer.
    std::array<int, 128> n{};
    for (int16_t i = 0; i < CellCount; ++i) {
        const TileCode code = i == 0 ? static_cast<TileCode>(start - VisitedOffset) : board.AtIndex(i);
        ++n[static_cast<unsigned char>(code)];
    }
    // Counts are written "Crosses ... : 13", which reads the same for one as for many.
    if (n['A'] != pool.crosses) {
        return Fault(BoardCodeFault::Crosses,
                     Fill(Tr("BoardCode",
                             "Crosses (\"A\") on a level %1 board: %2; on this one: %3."),
                          {NumText(level), Num(pool.crosses), Num(n['A'])}));
    }
    if (n['B'] != pool.junctions) {
        return Fault(BoardCodeFault::Junctions,
                     Fill(Tr("BoardCode",
                             "Junctions (\"B\") on a level %1 board: %2; on this one: %3."),
                          {NumText(level), Num(pool.junctions), Num(n['B'])}));
    }
    const bool blockerTaken = start == '[' && n['H'] == pool.blockers - 1;
    if (n['H'] != pool.blockers && !blockerTaken) {
        const std::string pattern =
            start == '['
                ? Tr("BoardCode",
                     "Blockers (\"H\") on a level %1 board: %2, or one fewer when it starts on "
                     "\"[\"; on this one: %3.")
                : Tr("BoardCode", "Blockers (\"H\") on a level %1 board: %2; on this one: %3.");
        return Fault(BoardCodeFault::Blockers,
                     Fill(pattern,
                          {NumText(level), Num(pool.blockers), Num(n['H'])}));
    }
    for (TileCode bonus : {'M', 'N', 'O', 'P'}) {
        if (n[static_cast<unsigned char>(bonus)] != 1) {
            return Fault(BoardCodeFault::Bonuses,
                         Fill(Tr("BoardCode",
                                 "A board has one bonus tile %1; this one has %2."),
                              {CodeText(bonus), Num(n[static_cast<unsigned char>(bonus)])}));
        }
    }
    return Fault(BoardCodeFault::None, "");
}

std::optional<std::string> BoardCode(int16_t level, const Board& board) {
    if (StartBoardFault(level, board).first != BoardCodeFault::None) return std::nullopt;
    return WriteBoardCode(level, board);
}

std::optional<std::string> WriteBoardCode(int16_t level, const Board& board) {
    if (level < 0) return std::nullopt;
    std::array<bool, DataBits> bits{};
    for (int16_t i = 0; i < CellCount; ++i) {
        TileCode code = board.AtIndex(i);
        if (i == 0 && code != 'H' && code != GapCode) code = static_cast<TileCode>(code - VisitedOffset);
        const int value = CellValue(code);
        if (value < 0) return std::nullopt;
        for (int b = 0; b < 4; ++b) bits[static_cast<size_t>(i * 4 + b)] = (value >> (3 - b)) & 1;
    }
    std::array<int, CodeChars> symbols{};
    for (int c = 0; c < DataChars; ++c) {
        int v = 0;
        for (int b = 0; b < 5; ++b) v = (v << 1) | (bits[static_cast<size_t>(c * 5 + b)] ? 1 : 0);
        symbols[static_cast<size_t>(c)] = v;
    }
    const std::string digits = NumText(level);
    symbols[DataChars] = TimesX(CheckSum(digits, symbols, DataChars));

    std::string code = digits + "-";
    for (int v : symbols) code += Base32[static_cast<size_t>(v)];
    return code;
}

LevelBoard DecodeBoardCode(std::string_view text) {
    LevelBoard result;
    const auto refuse = [&result](BoardCodeFault fault, std::string error) {
        result.fault = fault;
        result.error = std::move(error);
        return result;
    };

    text = Trimmed(text);
    std::string_view digits;
    std::string_view body;
    if (!Split(text, digits, body)) {
        return refuse(BoardCodeFault::Shape,
                      Tr("BoardCode", "A board code starts with its level, 1 to 25, and a dash."));
    }
    if (body.size() != CodeChars) {
        return refuse(BoardCodeFault::Length,
                      Fill(Tr("BoardCode",
                              "A board code has 40 letters and digits after the dash; this one "
                              "has %1."),
                           {std::to_string(body.size())}));
    }
    std::array<int, CodeChars> symbols{};
    for (size_t i = 0; i < body.size(); ++i) {
        symbols[i] = Base32Value(body[i]);
        if (symbols[i] < 0) {
            return refuse(BoardCodeFault::Character,
                          Fill(Tr("BoardCode", "The board code holds %1, which no board code uses."),
                               {Shown(body[i])}));
        }
    }
    if (CheckSum(digits, symbols, CodeChars) != 0) {
        return refuse(BoardCodeFault::Check, CheckFailed());
    }
    int level = 0;
    for (char d : digits) level = level * 10 + (d - '0');

    std::array<bool, DataBits> bits{};
    for (int c = 0; c < DataChars; ++c) {
        for (int b = 0; b < 5; ++b) {
            bits[static_cast<size_t>(c * 5 + b)] = (symbols[static_cast<size_t>(c)] >> (4 - b)) & 1;
        }
    }
    // The spare bits are always clear; set ones can only come from a code made by hand.
    for (int b = CellCount * 4; b < DataBits; ++b) {
        if (bits[static_cast<size_t>(b)]) {
            return refuse(BoardCodeFault::Check, CheckFailed());
        }
    }
    for (int16_t i = 0; i < CellCount; ++i) {
        int value = 0;
        for (int b = 0; b < 4; ++b) value = (value << 1) | (bits[static_cast<size_t>(i * 4 + b)] ? 1 : 0);
        TileCode code = CellSymbols[static_cast<size_t>(value)];
        // Only a track or bonus tile has a visited form; a blocker or the gap stays what it
        // is and is refused as a start below.
        if (i == 0 && code != 'H' && code != GapCode) code = static_cast<TileCode>(code + VisitedOffset);
        const Cell c = CellFromIndex(i);
        result.board(c.col, c.row) = code;
    }
    result.level = static_cast<int16_t>(level);
    auto [fault, error] = StartBoardFault(result.level, result.board);
    if (fault != BoardCodeFault::None) return refuse(fault, error);
    return result;
}

bool LooksLikeBoardCode(std::string_view text) {
    std::string_view digits;
    std::string_view body;
    if (!Split(Trimmed(text), digits, body) || body.size() != CodeChars) return false;
    for (char c : body) {
        if (Base32Value(c) < 0) return false;
    }
    return true;
}

std::optional<Board> BoardFromText(std::string_view text) {
    if (text.size() != static_cast<size_t>(CellCount)) return std::nullopt;
    Board board;
    for (int16_t i = 0; i < CellCount; ++i) {
        const char code = text[static_cast<size_t>(i)];
        if (!IsTileCode(code)) return std::nullopt;
        const Cell c = CellFromIndex(i);
        board(c.col, c.row) = code;
    }
    return board;
}

}  // namespace tumbix
