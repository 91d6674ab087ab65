// SPDX-License-Identifier: MIT
// The level generator's random numbers, behind an interface so that tests can script the draws
// and the engine tool can replay a board from a seed.
#pragma once

#include <cstdint>

namespace tumbix {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Mix the clock (or, when seeded, a counter) into the existing state.
    virtual void ReseedFromClock() = 0;
    // A number uniform in [0, 1), single precision.
    virtual float Draw() = 0;
};

// The game's generator. A re-seed mixes a high-resolution clock reading into the state instead
// of replacing it, so the many re-seeds of one board, which come within microseconds of each
// other, still give independent draws. Constructed with a seed, it mixes a counter instead of
// the clock, and the same seed gives the same sequence.
class GameRandom final : public RandomSource {
public:
    GameRandom();                       // clock-driven, as the game runs
    explicit GameRandom(uint64_t seed);  // reproducible
    void ReseedFromClock() override;
    float Draw() override;

private:
    uint64_t Next();
    uint64_t state_[2]{};
    bool seeded_ = false;
    uint64_t counter_ = 0;
};

}  // namespace tumbix
