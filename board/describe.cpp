// SPDX-License-Identifier: MIT
// Cells and labels in words: the kind of tile, where its track leads, whether it is visited,
// and whether the Thing stands there.
#include "describe.h"

#include <string_view>
#include <vector>

#include "text/words.h"

namespace tumbix {

namespace {

// "a", "a and b", "a, b and c".
std::string JoinWords(const std::vector<std::string>& words) {
    std::string text;
    for (size_t i = 0; i < words.size(); ++i) {
        if (i == 0) {
            text = words[i];
        } else {
            const char* join = (i + 1 == words.size()) ? TUMBIX_TEXT("Board", "%1 and %2")
                                                       : TUMBIX_TEXT("Board", "%1, %2");
            text = Fill(Tr("Board", join), {text, words[i]});
        }
    }
    return text;
}

std::string TrackWords(const std::string& links) {
    std::vector<std::string> words;
    // Reading order of the arms, top to bottom and left to right, rather than the links' order.
    for (const auto& [letter, word] :
         {std::pair{'u', TUMBIX_TEXT("Board", "up")}, std::pair{'l', TUMBIX_TEXT("Board", "left")},
          std::pair{'r', TUMBIX_TEXT("Board", "right")},
          std::pair{'d', TUMBIX_TEXT("Board", "down")}}) {
        if (links.find(letter) != std::string::npos) words.push_back(Tr("Board", word));
    }
    return JoinWords(words);
}

// The kind of track a link string makes: two ends in line are a straight, two at a right angle
// a corner.
std::string TrackKind(const std::string& links) {
    switch (links.size()) {
        case 4: return Tr("Board", "cross");
        case 3: return Tr("Board", "T-junction");
        default:
            return (links == "ud" || links == "lr") ? Tr("Board", "straight")
                                                    : Tr("Board", "corner");
    }
}

}  // namespace

std::string CellPlaceText(int16_t col, int16_t row) {
    return Fill(Tr("Board", "Column %1, row %2"), {NumText(col), NumText(row)});
}

std::string DescribeCell(const Game& g, int16_t col, int16_t row) {
    const TileCode code = g.board(col, row);
    const char* links = TileLinks(code);
    std::string what;
    if (code == GapCode) {
        what = Tr("Board", "gap");
    } else if (links == nullptr) {
        what = Tr("Board", "nothing");  // a board not yet generated
    } else if (std::string_view(links) == "x") {
        what = Tr("Board", "blocker");
    } else {
        const int16_t bonus = BonusValue(code);
        const std::string kind =
            bonus > 0 ? Fill(Tr("Board", "bonus %1"), {NumText(bonus)}) : TrackKind(links);
        what = Fill(code >= 'Q' ? Tr("Board", "%1, %2, visited") : Tr("Board", "%1, %2, not visited"),
                    {kind, TrackWords(links)});
    }
    std::string text = Fill(Tr("Board", "%1: %2"), {CellPlaceText(col, row), what});
    if (col == g.thingCol && row == g.thingRow)
        text = Fill(Tr("Board", "%1, the Thing is here"), {text});
    return text;
}

std::string DescribeLabel(Label label, const std::string& caption) {
    switch (label) {
        case Label::Difficulty: return Fill(Tr("Board", "Level %1"), {caption});
        case Label::Score: return Fill(Tr("Board", "Score %1"), {caption});
        case Label::Rating: return Fill(Tr("Board", "Rating %1"), {caption});
    }
    return caption;
}

}  // namespace tumbix
