// SPDX-License-Identifier: MIT
// The random level generator: a pool of 48 letters whose mix depends on the level, drawn
// into the cells column by column, with a start cell the Thing can always stand on.
#include "generator.h"

#include <algorithm>
#include <cmath>

#include "tiles.h"

namespace tumbix {

namespace {

const std::string FillerLetters = "CDEFGIJKL";

int FloorDiv(int a, int b) {
    int q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// floor(r * n) + 1, kept inside 1..n even for a draw that is not below 1.
int DrawPosition(float r, int n) {
    int p = static_cast<int>(std::floor(static_cast<double>(r) * n)) + 1;
    return std::clamp(p, 1, std::max(n, 1));
}

// The letter at a 1-based position; a position past the end reads the last letter, which only
// a level far outside 1..25 can ask for.
char LetterAt(const std::string& pool, int p) {
    return pool[static_cast<size_t>(std::clamp(p, 1, static_cast<int>(pool.size())) - 1)];
}

}  // namespace

PoolCounts LevelPoolCounts(int16_t level) {
    // Counts below zero (levels no caller passes) give no letters of that kind.
    PoolCounts counts;
    counts.crosses = std::max(0, FloorDiv(27 - level, 2));
    counts.junctions = counts.crosses;
    counts.blockers = std::max(0, FloorDiv(level, 5) + 1);
    counts.fillers = std::max(0, 48 - (2 * counts.crosses + counts.blockers + 5));
    return counts;
}

std::string BuildLetterPool(int16_t level, RandomSource& rng) {
    const PoolCounts counts = LevelPoolCounts(level);
    const int a = counts.crosses;
    const int h = counts.blockers;
    const int f = counts.fillers;

    std::string pool;
    pool.append(static_cast<size_t>(a), 'A');
    pool.append(static_cast<size_t>(h), 'H');
    pool += "XMNOP";
    pool.append(static_cast<size_t>(a), 'B');
    for (int i = 0; i < f; ++i) {
        rng.ReseedFromClock();
        float r = rng.Draw();
        pool += LetterAt(FillerLetters, std::min(DrawPosition(r, 8), 8));
    }
    return pool;
}

Board DrawBoard(int16_t level, RandomSource& rng) {
    Board board;
    std::string pool = BuildLetterPool(level, rng);
    for (int16_t col = 1; col <= BoardCols; ++col) {
        for (int16_t row = 1; row <= BoardRows; ++row) {
            int p = DrawPosition(rng.Draw(), static_cast<int>(pool.size()));
            TileCode code = LetterAt(pool, p);
            if (col == 1 && row == 1) {
                // The Thing starts here: never on a bonus, the gap or a blocker, and always on
                // a visited tile so that its first placing scores nothing.
                if (code >= 'M' && code <= 'P') {
                    p += 4;
                    code = LetterAt(pool, p);
                } else if (code == GapCode) {
                    p += 1;
                    code = LetterAt(pool, p);
                } else if (code == 'J' || code == 'H') {
                    code = 'K';
                }
                code = static_cast<TileCode>(code + 16);
            }
            board(col, row) = code;
            pool = DeleteChars(pool, std::min(p, static_cast<int>(pool.size())), 1);
        }
    }
    return board;
}

void GenerateLevel(Game& g, int16_t level) { PutBoardInPlay(g, DrawBoard(level, g.rng)); }

void PutBoardInPlay(Game& g, const Board& board) {
    // Column by column, the order the cells are drawn in.
    for (int16_t col = 1; col <= BoardCols; ++col) {
        for (int16_t row = 1; row <= BoardRows; ++row) SetTile(g, board(col, row), col, row);
    }
}

}  // namespace tumbix
