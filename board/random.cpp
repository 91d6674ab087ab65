// SPDX-License-Identifier: MIT
// The game's random numbers: xoroshiro128+ with clock readings (or a counter) mixed in.
#include "random.h"

#include <chrono>

namespace tumbix {

namespace {

uint64_t SplitMix64(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

uint64_t ClockNanoseconds() {
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

}  // namespace

GameRandom::GameRandom() {
    uint64_t wall = static_cast<uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count());
    state_[0] = SplitMix64(wall);
    state_[1] = SplitMix64(state_[0] ^ ClockNanoseconds());
    if ((state_[0] | state_[1]) == 0) state_[1] = 1;
}

GameRandom::GameRandom(uint64_t seed) : seeded_(true) {
    state_[0] = SplitMix64(seed);
    state_[1] = SplitMix64(state_[0]);
    if ((state_[0] | state_[1]) == 0) state_[1] = 1;
}

void GameRandom::ReseedFromClock() {
    // Mixed in, never assigned: re-seeds microseconds apart (or from the same clock tick) must
    // still lead to independent draws, and a seeded generator must replay exactly.
    uint64_t reading = seeded_ ? ++counter_ : ClockNanoseconds();
    state_[0] ^= SplitMix64(reading);
    state_[1] ^= SplitMix64(reading ^ 0xD1B54A32D192ED03ull);
    if ((state_[0] | state_[1]) == 0) state_[1] = 1;
    Next();
    Next();
}

float GameRandom::Draw() {
    // 24 bits fill a float's mantissa exactly, so the result is never rounded up to 1.0.
    return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f);
}

uint64_t GameRandom::Next() {
    uint64_t s0 = state_[0];
    uint64_t s1 = state_[1];
    uint64_t result = s0 + s1;
    s1 ^= s0;
    state_[0] = Rotl(s0, 24) ^ s1 ^ (s1 << 16);
    state_[1] = Rotl(s1, 37);
    return result;
}

}  // namespace tumbix
