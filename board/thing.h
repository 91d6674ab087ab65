// SPDX-License-Identifier: MIT
// The Thing: putting it on a cell, the score, the goal test and the timed walk along a route.
#pragma once

#include "game.h"

namespace tumbix {

void MoveThingTo(Game& g, int16_t col, int16_t row);
void AddToScore(Game& g, int16_t delta);
bool CheckLevelDone(Game& g);
void StartThingWalk(Game& g);
void WalkStep(Game& g);

}  // namespace tumbix
