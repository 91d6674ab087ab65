// SPDX-License-Identifier: MIT
// Reading the tool's arguments and script words: numbers, cells and 48-code boards, each
// checked in full, with a message that names what is wrong.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/board.h"

namespace tumbix::engine {

// A value read from outside, or the reason it was refused.
template <class T>
struct Parsed {
    std::optional<T> value;
    std::string error;
    explicit operator bool() const { return value.has_value(); }
    const T& operator*() const { return *value; }
};

template <class T>
Parsed<T> Refuse(std::string error) {
    return Parsed<T>{std::nullopt, std::move(error)};
}

// Outside text as a message shows it: quoted, control and non-ASCII bytes as \xNN, and cut
// short, so that a refusal stays one readable line whatever was sent.
std::string Quoted(const std::string& text);

// A decimal integer (optional "-", digits only) within min..max; what names it in a message.
Parsed<int64_t> ParseInteger(const std::string& text, const std::string& what, int64_t min,
                             int64_t max);
// A decimal unsigned 64-bit number, digits only.
Parsed<uint64_t> ParseUnsigned64(const std::string& text, const std::string& what);
// 48 tile codes in cell-index order.
Parsed<std::string> ParseBoardText(const std::string& text);
// A column and a row on the board.
Parsed<Cell> ParseCell(const std::string& colText, const std::string& rowText,
                       const std::string& what);

// The words of a line, split at blanks and tabs (a trailing carriage return is a blank).
std::vector<std::string> SplitWords(const std::string& line);

}  // namespace tumbix::engine
