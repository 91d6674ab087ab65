// SPDX-License-Identifier: MIT
// The five sound effects, synthesized from code so that the build makes the wave files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tumbix {

inline constexpr int SoundSampleRate = 22050;

struct SoundEffect {
    std::string fileName;          // "ERROR.WAV", ...
    std::vector<int16_t> samples;  // mono, SoundSampleRate per second
};

// In channel order: refusal, tile moved, Thing moved, end of level, bonus.
std::vector<SoundEffect> SynthesizeSoundEffects();

}  // namespace tumbix
