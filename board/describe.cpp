// SPDX-License-Identifier: MIT
// Cells and labels in words: the kind of tile, where its track leads, whether it is visited,
// and whether the Thing stands there.
#include "describe.h"

#include <string_view>
#include <vector>

namespace tumbix {

namespace {

// "a", "a and b", "a, b and c".
std::string JoinWords(const std::vector<std::string_view>& words) {
    std::string text;
    for (size_t i = 0; i < words.size(); ++i) {
        if (i > 0) text += (i + 1 == words.size()) ? " and " : ", ";
        text += words[i];
    }
    return text;
}

std::string TrackWords(const std::string& links) {
    std::vector<std::string_view> words;
    // Reading order of the arms, top to bottom and left to right, rather than the links' order.
    for (const auto& [letter, word] : {std::pair{'u', "up"}, std::pair{'l', "left"},
                                       std::pair{'r', "right"}, std::pair{'d', "down"}}) {
        if (links.find(letter) != std::string::npos) words.push_back(word);
    }
    return JoinWords(words);
}

// The kind of track a link string makes: two ends in line are a straight, two at a right angle
// a corner.
std::string_view TrackKind(const std::string& links) {
    switch (links.size()) {
        case 4: return "cross";
        case 3: return "T-junction";
        default: return (links == "ud" || links == "lr") ? "straight" : "corner";
    }
}

}  // namespace

std::string CellPlaceText(int16_t col, int16_t row) {
    return "Column " + NumText(col) + ", row " + NumText(row);
}

std::string DescribeCell(const Game& g, int16_t col, int16_t row) {
    const TileCode code = g.board(col, row);
    std::string text = CellPlaceText(col, row) + ": ";
    const char* links = TileLinks(code);
    if (code == GapCode) {
        text += "gap";
    } else if (links == nullptr) {
        text += "nothing";  // a board not yet generated
    } else if (std::string_view(links) == "x") {
        text += "blocker";
    } else {
        const int16_t bonus = BonusValue(code);
        text += bonus > 0 ? "bonus " + NumText(bonus) : std::string(TrackKind(links));
        text += ", " + TrackWords(links);
        text += code >= 'Q' ? ", visited" : ", not visited";
    }
    if (col == g.thingCol && row == g.thingRow) text += ", the Thing is here";
    return text;
}

std::string DescribeLabel(Label label, const std::string& caption) {
    switch (label) {
        case Label::Difficulty: return "Level " + caption;
        case Label::Score: return "Score " + caption;
        case Label::Rating: return "Rating " + caption;
    }
    return caption;
}

}  // namespace tumbix
