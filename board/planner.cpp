// SPDX-License-Identifier: MIT
// The route search behind a right click: the board's links, pruned to those a neighbour answers,
// then a greedy depth-first walk toward the target that closes dead ends and starts again.
#include "planner.h"

#include <cctype>

#include "thing.h"

namespace tumbix {

namespace {

char Matching(char link) {
    switch (link) {
        case 'u': return 'd';
        case 'd': return 'u';
        case 'l': return 'r';
        case 'r': return 'l';
        default: return '\0';
    }
}

Cell Neighbour(int16_t col, int16_t row, char link) {
    switch (link) {
        case 'u': return {col, static_cast<int16_t>(row - 1)};
        case 'd': return {col, static_cast<int16_t>(row + 1)};
        case 'l': return {static_cast<int16_t>(col - 1), row};
        case 'r': return {static_cast<int16_t>(col + 1), row};
        default: return {col, row};
    }
}

// A cell with no link. Assigned as a string, not a literal: GCC 12 warns falsely (-Wrestrict)
// on assigning a literal to a string in these loops.
const std::string NoLinks = "x";

bool Has(const std::string& links, char letter) {
    return links.find(letter) != std::string::npos;
}

}  // namespace

void SendThingTo(Game& g, int16_t index) {
    Cell target = CellFromIndex(index);
    g.targetCol = target.col;
    g.targetRow = target.row;
    if (g.board(g.targetCol, g.targetRow) == GapCode) {
        PlaySound(g, Sound::Refused);
        return;
    }
    BuildLinkGrid(g);
    PruneAllLinks(g);
    if (PlanThingPath(g)) {
        StartThingWalk(g);
    } else {
        PlaySound(g, Sound::Refused);
    }
}

void BuildLinkGrid(Game& g) {
    for (int16_t col = 1; col <= BoardCols; ++col) {
        for (int16_t row = 1; row <= BoardRows; ++row) {
            TileCode code = g.board(col, row);
            const char* links = TileLinks(code);
            if (links == nullptr) {
                TrapError(g, "STP", std::string(1, code), true);
                links = "x";  // only reached when the report returns, as a test screen's does
            }
            g.linkGrid(col, row) = std::string(links);
        }
    }
}

bool PruneCellLinks(Game& g, int16_t col, int16_t row) {
    std::string& links = g.linkGrid(col, row);
    if (links == "x") return false;
    int p = 1;
    int n = static_cast<int>(links.size());
    bool changed = false;
    while (p <= n) {
        char letter = links[static_cast<size_t>(p - 1)];
        bool remove = false;
        switch (letter) {
            case 'u': remove = row == 1 || !Has(g.linkGrid(col, row - 1), 'd'); break;
            case 'd': remove = row == BoardRows || !Has(g.linkGrid(col, row + 1), 'u'); break;
            case 'l': remove = col == 1 || !Has(g.linkGrid(col - 1, row), 'r'); break;
            case 'r': remove = col == BoardCols || !Has(g.linkGrid(col + 1, row), 'l'); break;
            default: {
                std::string tag = "RP-";
                tag += NumText(static_cast<int16_t>(n));
                tag += '-';
                tag += NumText(static_cast<int16_t>(p));
                std::string text = "[";
                text += letter;
                text += "] ";
                text += links;
                TrapError(g, tag, text, true);
                remove = true;  // a returning report leaves a grid the search can use
                break;
            }
        }
        if (remove) {
            links = DeleteChars(links, p, 1);
            if (links.empty()) links = NoLinks;
            --n;
            changed = true;
            // p stays: the letter that moved up to p is examined next.
        } else {
            ++p;
        }
    }
    return changed;
}

bool PruneAllLinks(Game& g) {
    bool changed = false;
    for (int16_t col = 1; col <= BoardCols; ++col) {
        for (int16_t row = 1; row <= BoardRows; ++row) {
            if (PruneCellLinks(g, col, row)) changed = true;
        }
    }
    return changed;
}

bool PlanThingPath(Game& g, PlanEffort* effort) {
    PlanEffort counted;
    PlanEffort& work = effort ? *effort : counted;
    work = PlanEffort{1, 0};
    g.thingPath.clear();
    bool found = false;
    int16_t col = g.thingCol;
    int16_t row = g.thingRow;

    while (true) {
        // Give up only when the Thing's own cell is closed: every attempt starts there.
        if (g.linkGrid(g.thingCol, g.thingRow) == "x" || found) return found;

        const std::string S = g.linkGrid(col, row);
        char candidates[6];
        int count = 0;
        if (g.targetCol > col) candidates[count++] = 'r';
        if (g.targetCol < col) candidates[count++] = 'l';
        if (g.targetRow > row) candidates[count++] = 'd';
        if (g.targetRow < row) candidates[count++] = 'u';
        for (char c : {'u', 'd', 'l', 'r'}) candidates[count++] = c;

        char exit = '\0';
        size_t pos = std::string::npos;
        for (int i = 0; i < count && pos == std::string::npos; ++i) {
            pos = S.find(candidates[i]);
            if (pos != std::string::npos) exit = candidates[i];
        }

        int16_t leftCol = col;
        int16_t leftRow = row;
        bool tookLetter = false;
        if (exit == '\0') {
            g.linkGrid(col, row) = NoLinks;  // no free link left here
        } else {
            tookLetter = true;
            ++work.steps;
            g.thingPath += exit;
            g.linkGrid(col, row)[pos] = static_cast<char>(std::toupper(exit));
            Cell next = Neighbour(col, row, exit);
            col = next.col;
            row = next.row;
            std::string& entered = g.linkGrid(col, row);
            size_t back = entered.find(Matching(exit));
            if (back != std::string::npos) entered[back] = static_cast<char>(std::toupper(entered[back]));

            // The target test comes first, so a target with a single link is reached.
            if (col == g.targetCol && row == g.targetRow) {
                found = true;
                continue;
            }
            if (g.linkGrid(col, row).size() > 1) continue;
        }

        // A dead end: close it and take the link that led in away at both ends. The cell just
        // left gets its links from before this step's marking, less the exit, so the search
        // cannot come back the same way; then every mark of the attempt is cleared.
        g.linkGrid(col, row) = NoLinks;
        if (tookLetter) {
            std::string rest = DeleteChars(S, static_cast<int>(pos) + 1, 1);
            g.linkGrid(leftCol, leftRow) = rest.empty() ? NoLinks : rest;
        }
        for (int16_t c = 1; c <= BoardCols; ++c) {
            for (int16_t r = 1; r <= BoardRows; ++r) {
                for (char& letter : g.linkGrid(c, r)) {
                    letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
                }
            }
        }
        g.thingPath.clear();
        col = g.thingCol;
        row = g.thingRow;
        ++work.attempts;
    }
}

}  // namespace tumbix
