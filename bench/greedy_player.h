// SPDX-License-Identifier: MIT
// A plain greedy player to measure the solver against: it takes every tile the Thing can reach,
// steps onto the goal as soon as it can, and otherwise makes the one slide that gains most now.
#pragma once

#include "board/solver.h"

namespace tumbix::bench {

Line PlayGreedy(const Position& start);

}  // namespace tumbix::bench
