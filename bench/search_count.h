// A counting copy of the route search, so a benchmark can say how many attempts and steps a
// request costs; the benchmark checks that it finds the same route as the engine's planner.
#pragma once

#include <array>
#include <cctype>
#include <string>

#include "board/board.h"

namespace tumbix::bench {

// Walks a board greedily from the Thing's cell toward a target and tallies the work. PrunedGrid
// first keeps the links that both neighbours share, then CountSearch edits that grid as it goes.
// Capitals mark links used in the current attempt, and "x" marks a closed cell. A dead end closes
// links for good, clears the marks and starts again from the Thing's cell.
struct SearchCount {
    std::string route;  // empty when refused
    int attempts = 0;   // attempts begun, the last one included
    int steps = 0;      // links taken over all attempts
};

inline Cell Toward(Cell at, char link) {
    switch (link) {
        case 'u': --at.row; break;
        case 'd': ++at.row; break;
        case 'l': --at.col; break;
        case 'r': ++at.col; break;
        default: break;
    }
    return at;
}

inline char Answer(char link) {
    switch (link) {
        case 'u': return 'd';
        case 'd': return 'u';
        case 'l': return 'r';
        default: return 'l';
    }
}

// The pruned link strings of a board, indexed by cell index; "x" for no link.
inline std::array<std::string, CellCount> PrunedGrid(const Board& board) {
    std::array<std::string, CellCount> raw;
    for (int16_t i = 0; i < CellCount; ++i) raw[static_cast<size_t>(i)] = TileLinks(board.AtIndex(i));
    std::array<std::string, CellCount> pruned;
    for (int16_t i = 0; i < CellCount; ++i) {
        Cell c = CellFromIndex(i);
        std::string kept;
        for (char link : raw[static_cast<size_t>(i)]) {
            Cell n = Toward(c, link);
            // The bounds test must come before the lookup, since an edge link leads to a cell with
            // no index. Testing against raw, not pruned, keeps the result independent of cell
            // order.
            if (link != 'x' && OnBoard(n.col, n.row) &&
                raw[static_cast<size_t>(CellIndex(n.col, n.row))].find(Answer(link)) != std::string::npos) {
                kept += link;
            }
        }
        pruned[static_cast<size_t>(i)] = kept.empty() ? "x" : kept;
    }
    return pruned;
}

inline SearchCount CountSearch(const Board& board, Cell thing, Cell target) {
    std::array<std::string, CellCount> grid = PrunedGrid(board);
    auto at = [&grid](Cell c) -> std::string& { return grid[static_cast<size_t>(CellIndex(c.col, c.row))]; };
    SearchCount count;
    count.attempts = 1;
    Cell cur = thing;
    // Every failed attempt closes a cell or removes a link, so the loop ends.
    while (at(thing) != "x") {
        const std::string s = at(cur);
        std::string candidates;
        if (target.col > cur.col) candidates += 'r';
        if (target.col < cur.col) candidates += 'l';
        if (target.row > cur.row) candidates += 'd';
        if (target.row < cur.row) candidates += 'u';
        // With the target to the right and below, the order is "rdudlr"; repeated letters do no
        // harm because the first free link wins.
        candidates += "udlr";
        size_t pos = std::string::npos;
        char exit = 0;
        for (char c : candidates) {
            pos = s.find(c);
            if (pos != std::string::npos) {
                exit = c;
                break;
            }
        }
        Cell left = cur;
        if (exit != 0) {
            ++count.steps;
            count.route += exit;
            at(cur)[pos] = static_cast<char>(std::toupper(exit));
            cur = Toward(cur, exit);
            // A cell closed earlier is "x" and has no link back, though a neighbour may still lead
            // into it.
            size_t back = at(cur).find(Answer(exit));
            if (back != std::string::npos) at(cur)[back] = static_cast<char>(std::toupper(at(cur)[back]));
            if (cur == target) return count;
            // Used links count towards the size, so a single character means only the way in, or a
            // closed cell.
            if (at(cur).size() > 1) continue;
        }
        at(cur) = "x";
        // With no free link in the cell, only that cell closes and the one before it keeps its
        // letter.
        if (exit != 0) {
            std::string rest = DeleteChars(s, static_cast<int>(pos) + 1, 1);
            at(left) = rest.empty() ? "x" : rest;
        }
        for (std::string& links : grid) {
            for (char& c : links) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        count.route.clear();
        cur = thing;
        // A refusal counts this last restart too: one link into a dead end gives 2 attempts and 1
        // step.
        ++count.attempts;
    }
    count.route.clear();
    return count;
}

}  // namespace tumbix::bench
