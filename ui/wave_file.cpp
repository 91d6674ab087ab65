// SPDX-License-Identifier: MIT
// Reading and decoding the wave files of the sound channels, straight from the file's bytes.
#include "ui/wave_file.h"

#include <algorithm>
#include <cstring>

#include "settings/data_file.h"

namespace tumbix::ui {
namespace {

// Far inside the timer's int milliseconds.
constexpr uint64_t MaxWaveLengthMs = uint64_t(MaxEffectSeconds) * 1000;

uint32_t Le32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t Le16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

// One sample of the given width as a signed value scaled to 16 bits.
int32_t SampleAt(const unsigned char* p, uint16_t bits) {
    switch (bits) {
        case 8: return (int32_t(p[0]) - 128) * 256;
        case 16: return int16_t(Le16(p));
        case 24: return int32_t(uint32_t(p[0]) << 8 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 24) >> 16;
        default: return int32_t(Le32(p)) >> 16;
    }
}

}  // namespace

std::optional<WaveData> ParseWave(std::string_view bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    if (size < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0)
        return std::nullopt;

    WaveData wave;
    // Walk the chunks until the samples; a chunk of odd size is followed by one pad byte.
    std::size_t at = 12;
    for (int chunks = 0; chunks < 64 && at + 8 <= size; ++chunks) {
        const uint32_t chunkSize = Le32(b + at + 4);
        const std::size_t body = at + 8;
        if (std::memcmp(b + at, "fmt ", 4) == 0) {
            if (chunkSize < 16 || size - body < 16) return std::nullopt;
            if (Le16(b + body) != 1) return std::nullopt;  // PCM only
            wave.channels = Le16(b + body + 2);
            wave.sampleRate = Le32(b + body + 4);
            wave.byteRate = Le32(b + body + 8);
            wave.blockAlign = Le16(b + body + 12);
            wave.bitsPerSample = Le16(b + body + 14);
            if (wave.byteRate == 0) return std::nullopt;
        } else if (std::memcmp(b + at, "data", 4) == 0) {
            if (wave.byteRate == 0) return std::nullopt;
            // A header may claim more samples than the file holds: only what is there plays.
            wave.data = bytes.substr(body, std::min<uint64_t>(chunkSize, size - body));
            return wave;
        }
        const uint64_t next = uint64_t(body) + chunkSize + (chunkSize & 1);
        if (next > size) return std::nullopt;
        at = std::size_t(next);
    }
    return std::nullopt;
}

std::optional<int> WaveLengthMs(const WaveData& wave) {
    const uint64_t ms = (uint64_t(wave.data.size()) * 1000 + wave.byteRate - 1) / wave.byteRate;
    // A tiny byte rate still gives an absurd length; no effect runs that long.
    if (ms == 0) return std::nullopt;
    return static_cast<int>(std::min<uint64_t>(ms, MaxWaveLengthMs));
}

std::optional<int> WaveLengthMs(const std::string& path) {
    // Read whole and without blocking: a pipe or a device in the file's place is no wave file.
    const std::optional<std::string> bytes = ReadDataFile(path);
    if (!bytes) return std::nullopt;
    const std::optional<WaveData> wave = ParseWave(*bytes);
    if (!wave) return std::nullopt;
    return WaveLengthMs(*wave);
}

std::vector<int16_t> DecodeWave(const WaveData& wave, int rate, std::size_t maxFrames) {
    const uint16_t bits = wave.bitsPerSample;
    const bool widthOk = bits == 8 || bits == 16 || bits == 24 || bits == 32;
    const std::size_t sampleBytes = bits / 8;
    if (!widthOk || wave.channels == 0 || wave.sampleRate == 0 || rate <= 0 ||
        wave.blockAlign < sampleBytes * wave.channels) {
        return {};
    }
    const std::size_t frames = wave.data.size() / wave.blockAlign;
    if (frames == 0) return {};
    const auto* base = reinterpret_cast<const unsigned char*>(wave.data.data());
    auto mono = [&](std::size_t frame) {
        const unsigned char* p = base + frame * wave.blockAlign;
        int64_t sum = 0;
        for (uint16_t c = 0; c < wave.channels; ++c) sum += SampleAt(p + c * sampleBytes, bits);
        return double(sum) / wave.channels;
    };

    // Output frame i lies at input position i * step; between two input frames it is the line
    // joining them.
    const double step = double(wave.sampleRate) / rate;
    const uint64_t wanted = uint64_t(double(frames) / step);
    std::vector<int16_t> out(std::size_t(std::min<uint64_t>(wanted, maxFrames)));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double position = double(i) * step;
        const std::size_t left = std::min(std::size_t(position), frames - 1);
        const std::size_t right = std::min(left + 1, frames - 1);
        const double t = position - double(left);
        const double v = mono(left) * (1 - t) + mono(right) * t;
        out[i] = int16_t(std::clamp(v, -32768.0, 32767.0));
    }
    return out;
}

}  // namespace tumbix::ui
