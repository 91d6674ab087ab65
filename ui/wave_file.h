// SPDX-License-Identifier: MIT
// The game's wave files as the sound channels read them: the format from the header, checked
// for sense, and the samples decoded into the form the sound output mixes. Decoding is bounded
// by the work it does, whatever the file claims, and an effect's length is that of the samples
// it decodes to, so the game times an effect as long as it is heard.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/sound_output.h"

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
inline constexpr std::size_t MaxEffectFrames = std::size_t(MaxEffectSeconds) * SoundOutputRate;
// The formats we play: more channels than a surround file has, or a rate no sound is sampled at,
// make no effect of ours.
inline constexpr uint16_t MaxWaveChannels = 8;
inline constexpr uint32_t MinWaveRate = 1000;
inline constexpr uint32_t MaxWaveRate = 384000;
// The most samples (frames times channels) read from one file: a longer one plays as its
// first this many.
inline constexpr std::size_t MaxWaveSamplesRead = std::size_t(1) << 24;

// Nothing when the bytes are no PCM wave file we can play: an unknown width, too many
// channels, a rate outside the range, or a byte rate or block size that disagrees with the
// channels, width and rate.
std::optional<WaveData> ParseWave(std::string_view bytes);

// The frames DecodeWave gives for the wave at `rate`, at most maxFrames; found without decoding.
std::size_t DecodedFrames(const WaveData& wave, int rate, std::size_t maxFrames = MaxEffectFrames);

// The length of `frames` at the output's rate in milliseconds, rounded up; nothing for none.
std::optional<int> EffectLengthMs(std::size_t frames);

// The effect's length: that of its samples as decoded for the output.
std::optional<int> WaveLengthMs(const WaveData& wave);
// The same for a file, read whole without blocking; nothing when it is missing or no wave file.
std::optional<int> WaveLengthMs(const std::string& path);

// What a decoding touched: the file's samples read and the frames written.
struct DecodeWork {
    std::size_t samplesRead = 0;
    std::size_t framesWritten = 0;
};

// The samples as mono 16-bit at `rate` per second (channels averaged, other rates resampled
// linearly), DecodedFrames of them. Each frame of the file read is read once, and at most
// MaxWaveSamplesRead samples are, so the work is bounded whatever the header says.
std::vector<int16_t> DecodeWave(const WaveData& wave, int rate,
                                std::size_t maxFrames = MaxEffectFrames,
                                DecodeWork* work = nullptr);

}  // namespace tumbix::ui
