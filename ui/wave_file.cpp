// SPDX-License-Identifier: MIT
// Reading and decoding the wave files of the sound channels, straight from the file's bytes.
#include "ui/wave_file.h"

#include <algorithm>
#include <cstring>

#include "settings/data_file.h"

namespace tumbix::ui {
namespace {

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
    bool formatSeen = false;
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
            const uint16_t bits = wave.bitsPerSample;
            if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return std::nullopt;
            if (wave.channels == 0 || wave.channels > MaxWaveChannels) return std::nullopt;
            if (wave.sampleRate < MinWaveRate || wave.sampleRate > MaxWaveRate) return std::nullopt;
            // A header whose sizes disagree would be timed by one and played by another.
            if (wave.blockAlign != wave.channels * (bits / 8) ||
                wave.byteRate != uint64_t(wave.sampleRate) * wave.blockAlign) {
                return std::nullopt;
            }
            formatSeen = true;
        } else if (std::memcmp(b + at, "data", 4) == 0) {
            if (!formatSeen) return std::nullopt;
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

namespace {

// The frames of the file that are read: those it holds, at most MaxWaveSamplesRead samples.
std::size_t FramesRead(const WaveData& wave) {
    if (wave.blockAlign == 0 || wave.channels == 0) return 0;
    return std::min(wave.data.size() / wave.blockAlign, MaxWaveSamplesRead / wave.channels);
}

}  // namespace

std::size_t DecodedFrames(const WaveData& wave, int rate, std::size_t maxFrames) {
    if (rate <= 0 || wave.sampleRate == 0) return 0;
    const uint64_t frames = uint64_t(FramesRead(wave)) * uint64_t(rate) / wave.sampleRate;
    return std::size_t(std::min<uint64_t>(frames, maxFrames));
}

std::optional<int> EffectLengthMs(std::size_t frames) {
    // At most ten minutes of frames, far inside the timer's int milliseconds.
    const uint64_t ms = (uint64_t(frames) * 1000 + SoundOutputRate - 1) / SoundOutputRate;
    if (ms == 0) return std::nullopt;
    return static_cast<int>(std::min<uint64_t>(ms, MaxWaveLengthMs));
}

std::optional<int> WaveLengthMs(const WaveData& wave) {
    return EffectLengthMs(DecodedFrames(wave, SoundOutputRate));
}

std::optional<int> WaveLengthMs(const std::string& path) {
    // Read whole and without blocking: a pipe or a device in the file's place is no wave file.
    const std::optional<std::string> bytes = ReadDataFile(path);
    if (!bytes) return std::nullopt;
    const std::optional<WaveData> wave = ParseWave(*bytes);
    if (!wave) return std::nullopt;
    return WaveLengthMs(*wave);
}

std::vector<int16_t> DecodeWave(const WaveData& wave, int rate, std::size_t maxFrames,
                                DecodeWork* work) {
    const uint16_t bits = wave.bitsPerSample;
    const std::size_t sampleBytes = bits / 8;
    // ParseWave has checked the format; a hand-made one is checked again here.
    if ((bits != 8 && bits != 16 && bits != 24 && bits != 32) || wave.channels == 0 ||
        wave.blockAlign < sampleBytes * wave.channels) {
        return {};
    }
    const std::size_t frames = FramesRead(wave);
    std::vector<int16_t> out(DecodedFrames(wave, rate, maxFrames));
    if (frames == 0 || out.empty()) return {};
    const auto* base = reinterpret_cast<const unsigned char*>(wave.data.data());
    std::size_t samplesRead = 0;
    auto mono = [&](std::size_t frame) {
        const unsigned char* p = base + frame * wave.blockAlign;
        int64_t sum = 0;
        for (uint16_t c = 0; c < wave.channels; ++c) sum += SampleAt(p + c * sampleBytes, bits);
        samplesRead += wave.channels;
        return double(sum) / wave.channels;
    };

    // Output frame i lies at input position i * sampleRate / rate; between two input frames it
    // is the line joining them. The positions only grow, so the two frames at hand are kept and
    // each input frame is read once, however many output frames fall between two of them.
    std::size_t leftFrame = SIZE_MAX, rightFrame = SIZE_MAX;
    double leftValue = 0, rightValue = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const uint64_t scaled = uint64_t(i) * wave.sampleRate;
        const std::size_t left = std::min(std::size_t(scaled / uint64_t(rate)), frames - 1);
        const std::size_t right = std::min(left + 1, frames - 1);
        if (left != leftFrame) {
            leftValue = left == rightFrame ? rightValue : mono(left);
            leftFrame = left;
        }
        if (right != rightFrame) {
            rightValue = right == leftFrame ? leftValue : mono(right);
            rightFrame = right;
        }
        const double t = double(scaled % uint64_t(rate)) / rate;
        const double v = leftValue * (1 - t) + rightValue * t;
        out[i] = int16_t(std::clamp(v, -32768.0, 32767.0));
    }
    if (work) *work = {samplesRead, out.size()};
    return out;
}

}  // namespace tumbix::ui
