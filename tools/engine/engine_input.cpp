// SPDX-License-Identifier: MIT
// Strict readers for the tool's input: every refusal says what was wrong, nothing is guessed.
#include "engine_input.h"

#include <charconv>

namespace tumbix::engine {

namespace {

// Counts bytes of the input, not of the message: an escaped byte takes four characters, so 40
// bytes can show as 160.
constexpr size_t ShownLength = 40;

// Judges the form only, never the size. The length must exceed the sign's, so "" and "-" fail;
// "-5" passes, "+5" and " 5" do not. ParseCell relies on this to tell a malformed number from one
// that is merely out of range.
bool IsIntegerText(const std::string& text) {
    size_t first = (!text.empty() && text[0] == '-') ? 1 : 0;
    return text.size() > first && text.find_first_not_of("0123456789", first) == std::string::npos;
}

// A number as typed, cut short like any echoed text.
std::string Number(const std::string& text) {
    return text.size() <= ShownLength ? text : Quoted(text);
}

}  // namespace

std::string Quoted(const std::string& text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string shown = "\"";
    for (size_t i = 0; i < text.size() && i < ShownLength; ++i) {
        // Without the unsigned type a byte such as 0xE9 could be negative, and c >> 4 would index
        // before the start of hex. Here it gives 14 and 9, shown as \xE9.
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F) {
            shown += static_cast<char>(c);
        } else {
            shown += "\\x";
            shown += hex[c >> 4];
            shown += hex[c & 15];
        }
    }
    shown += "\"";
    // The full length is told only when something was cut: 41 bytes show the first 40 and "(41
    // characters)".
    if (text.size() > ShownLength) shown += " (" + std::to_string(text.size()) + " characters)";
    return shown;
}

Parsed<int64_t> ParseInteger(const std::string& text, const std::string& what, int64_t min,
                             int64_t max) {
    bool digitsOnly = IsIntegerText(text);
    int64_t value = 0;
    if (digitsOnly) {
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        digitsOnly = ec == std::errc() && end == text.data() + text.size();
        // Digits too many for int64_t also clear digitsOnly, so this must come before the check
        // below, which would call them "not a whole number".
        if (ec == std::errc::result_out_of_range) {
            return Refuse<int64_t>(what + " " + Number(text) + " is outside " +
                                   std::to_string(min) + " to " + std::to_string(max));
        }
    }
    if (!digitsOnly) return Refuse<int64_t>(what + " " + Quoted(text) + " is not a whole number");
    if (value < min || value > max) {
        return Refuse<int64_t>(what + " " + Number(text) + " is outside " + std::to_string(min) +
                               " to " + std::to_string(max));
    }
    return Parsed<int64_t>{value, {}};
}

Parsed<uint64_t> ParseUnsigned64(const std::string& text, const std::string& what) {
    // from_chars alone would stop at the "x" of "12x" and report success, so the form is checked
    // first. This also refuses "-1" and the empty text.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
        return Refuse<uint64_t>(what + " " + Quoted(text) + " is not a non-negative whole number");
    }
    uint64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Only digits get this far, so overflow is the one failure left: 18446744073709551615 is
    // accepted, one more is refused.
    if (ec != std::errc() || end != text.data() + text.size()) {
        return Refuse<uint64_t>(what + " " + Quoted(text) + " is too large");
    }
    return Parsed<uint64_t>{value, {}};
}

Parsed<std::string> ParseBoardText(const std::string& text) {
    if (text.size() != static_cast<size_t>(CellCount)) {
        return Refuse<std::string>("board has " + std::to_string(text.size()) +
                                   " codes, expected 48");
    }
    for (size_t i = 0; i < text.size(); ++i) {
        // Stops at the first bad code and counts positions from 1, so text[0] is reported as code
        // 1.
        if (!IsTileCode(text[i])) {
            return Refuse<std::string>("board code " + std::to_string(i + 1) + " " +
                                       Quoted(std::string(1, text[i])) +
                                       " is not a tile code (\"A\" to \"`\")");
        }
    }
    return Parsed<std::string>{text, {}};
}

Parsed<Cell> ParseCell(const std::string& colText, const std::string& rowText,
                       const std::string& what) {
    // Any whole number is a cell of some board; only the ones on ours are accepted.
    const std::string offBoard = what + " cell (" + Number(colText) + "," + Number(rowText) +
                                 ") is off the board (columns 1 to 8, rows 1 to 6)";
    auto col = ParseInteger(colText, what + " column", 1, BoardCols);
    // A malformed number gets its own message, but a whole number out of range waits until the row
    // is read: "9" and "x" complain of the row, "9" and "3" of the cell (9,3).
    if (!col && !IsIntegerText(colText)) return Refuse<Cell>(col.error);
    auto row = ParseInteger(rowText, what + " row", 1, BoardRows);
    if (!row && !IsIntegerText(rowText)) return Refuse<Cell>(row.error);
    // Both texts are known to be whole numbers here, so offBoard, which leaves short text
    // unquoted, shows nothing but digits and signs.
    if (!col || !row) return Refuse<Cell>(offBoard);
    Cell cell{static_cast<int16_t>(*col), static_cast<int16_t>(*row)};
    return Parsed<Cell>{cell, {}};
}

std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    for (char c : line) {
        if (c == ' ' || c == '\t' || c == '\r') {
            // Runs of blanks yield no empty words: "a  b" gives two.
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    // A last word with no blank after it is still pending when the loop ends.
    if (!word.empty()) words.push_back(word);
    return words;
}

}  // namespace tumbix::engine
