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

std::string BuildLetterPool(int16_t level, RandomSource& rng) {
    // Counts below zero (levels no caller passes) give no letters of that kind.
    int a = std::max(0, FloorDiv(27 - level, 2));
    int h = std::max(0, FloorDiv(level, 5) + 1);
    int f = std::max(0, 48 - (2 * a + h + 5));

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

void GenerateLevel(Game& g, int16_t level) {
    std::string pool = BuildLetterPool(level, g.rng);
    for (int16_t col = 1; col <= BoardCols; ++col) {
        for (int16_t row = 1; row <= BoardRows; ++row) {
            int p = DrawPosition(g.rng.Draw(), static_cast<int>(pool.size()));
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
            SetTile(g, code, col, row);
            pool = DeleteChars(pool, std::min(p, static_cast<int>(pool.size())), 1);
        }
    }
}

}  // namespace tumbix
