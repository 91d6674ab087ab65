// SPDX-License-Identifier: MIT
// The random level generator: a pool of 48 letters whose mix depends on the level.
#pragma once

#include <string>

#include "game.h"

namespace tumbix {

// How many letters of each kind a level's pool holds: "A" crosses, "B" junctions, "H" blockers,
// and fillers drawn from "CDEFGIJK"; the gap and the four bonus tiles come once each besides.
struct PoolCounts {
    int crosses = 0;
    int junctions = 0;
    int blockers = 0;
    int fillers = 0;
};
PoolCounts LevelPoolCounts(int16_t level);

// The pool before the cells are drawn (re-seeds and draws the fillers).
std::string BuildLetterPool(int16_t level, RandomSource& rng);

// A fresh board for the level: the pool's letters drawn into the cells column by column.
Board DrawBoard(int16_t level, RandomSource& rng);

// Fill all 48 cells through SetTile.
void GenerateLevel(Game& g, int16_t level);

// Write a whole board through SetTile, in the order the generator fills the cells.
void PutBoardInPlay(Game& g, const Board& board);

}  // namespace tumbix
