// The route search that sends the Thing along connected track to a clicked cell.
#pragma once

#include "game.h"

namespace tumbix {

void SendThingTo(Game& g, int16_t index);
void BuildLinkGrid(Game& g);
bool PruneCellLinks(Game& g, int16_t col, int16_t row);
bool PruneAllLinks(Game& g);
bool PlanThingPath(Game& g);

}  // namespace tumbix
