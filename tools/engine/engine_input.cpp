// Strict readers for the tool's input: every refusal says what was wrong, nothing is guessed.
#include "engine_input.h"

#include <charconv>

namespace tumbix::engine {

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

Parsed<int64_t> ParseInteger(const std::string& text, const std::string& what, int64_t min,
                             int64_t max) {
    bool digitsOnly = !text.empty();
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (!((c >= '0' && c <= '9') || (c == '-' && i == 0 && text.size() > 1))) digitsOnly = false;
    }
    int64_t value = 0;
    if (digitsOnly) {
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        digitsOnly = ec == std::errc() && end == text.data() + text.size();
        if (ec == std::errc::result_out_of_range) {
            return Refuse<int64_t>(what + " " + text + " is outside " + std::to_string(min) +
                                   " to " + std::to_string(max));
        }
    }
    if (!digitsOnly) return Refuse<int64_t>(what + " " + Quoted(text) + " is not a whole number");
    if (value < min || value > max) {
        return Refuse<int64_t>(what + " " + text + " is outside " + std::to_string(min) + " to " +
                               std::to_string(max));
    }
    return Parsed<int64_t>{value, {}};
}

Parsed<uint64_t> ParseUnsigned64(const std::string& text, const std::string& what) {
    std::string refusal = what + " " + Quoted(text) + " is not a decimal unsigned 64-bit number";
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
        return Refuse<uint64_t>(refusal);
    }
    uint64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return Refuse<uint64_t>(refusal);
    return Parsed<uint64_t>{value, {}};
}

Parsed<std::string> ParseBoardText(const std::string& text) {
    if (text.size() != static_cast<size_t>(CellCount)) {
        return Refuse<std::string>("board has " + std::to_string(text.size()) +
                                   " codes, expected 48");
    }
    for (size_t i = 0; i < text.size(); ++i) {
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
    auto col = ParseInteger(colText, what + " column", INT64_MIN, INT64_MAX);
    if (!col) return Refuse<Cell>(col.error);
    auto row = ParseInteger(rowText, what + " row", INT64_MIN, INT64_MAX);
    if (!row) return Refuse<Cell>(row.error);
    if (*col < 1 || *col > BoardCols || *row < 1 || *row > BoardRows) {
        return Refuse<Cell>(what + " cell (" + colText + "," + rowText +
                            ") is off the board (columns 1 to 8, rows 1 to 6)");
    }
    Cell cell{static_cast<int16_t>(*col), static_cast<int16_t>(*row)};
    return Parsed<Cell>{cell, {}};
}

std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    for (char c : line) {
        if (c == ' ' || c == '\t' || c == '\r') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

}  // namespace tumbix::engine
