// SPDX-License-Identifier: MIT
// The route search that sends the Thing along connected track to a clicked cell.
#pragma once

#include "game.h"

namespace tumbix {

void SendThingTo(Game& g, int16_t index);
void BuildLinkGrid(Game& g);
bool PruneCellLinks(Game& g, int16_t col, int16_t row);
bool PruneAllLinks(Game& g);
// How much a search did: attempts begun (the last one included) and links taken over all of
// them. Only benchmarks ask for it.
struct PlanEffort {
    int attempts = 0;
    int steps = 0;
};

bool PlanThingPath(Game& g, PlanEffort* effort = nullptr);

}  // namespace tumbix
