// SPDX-License-Identifier: MIT
// The game's wave files as the sound channels read them: the length of an effect from its own
// header, and its samples decoded once, in memory, into the form the sound output mixes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tumbix::ui {

// A PCM wave file's format and its samples; `data` holds only what the file really has,
// whatever its header claims.
struct WaveData {
    uint16_t channels = 0;
    uint16_t bitsPerSample = 0;
    uint16_t blockAlign = 0;
    uint32_t sampleRate = 0;
    uint32_t byteRate = 0;
    std::string_view data;  // a view into the bytes parsed, which must outlive it
};

// No effect of ours is longer than this; a longer file counts and plays as its first ten minutes.
inline constexpr int MaxEffectSeconds = 10 * 60;

// Nothing when the bytes are no PCM wave file.
std::optional<WaveData> ParseWave(std::string_view bytes);

// The effect's length in milliseconds from the header's byte rate and the samples present, at
// most ten minutes; nothing for an effect of no length.
std::optional<int> WaveLengthMs(const WaveData& wave);
// The same for a file, read whole without blocking; nothing when it is missing or no wave file.
std::optional<int> WaveLengthMs(const std::string& path);

// The samples as mono 16-bit at `rate` per second (channels averaged, other rates resampled
// linearly), at most maxFrames of them; empty when the format is not one we can play.
std::vector<int16_t> DecodeWave(const WaveData& wave, int rate, std::size_t maxFrames);

}  // namespace tumbix::ui
