// SPDX-License-Identifier: MIT
// Helper of the sound-server tests: reads a recording of the sink's monitor (raw mono 16-bit
// samples) and checks it against the effects the game was made to play, named in order. The
// recording must hold exactly one sound per request, in that order, each its effect at full
// length and its own level. Nothing here depends on when the sounds came: the spacing of a
// walk's steps is printed as a figure (./scripts/walk-steps measures the walk's timing).
// Usage: audio_probe check RECORDING WAVE_DIR RATE EFFECT...
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

std::vector<int16_t> ReadSamples(const std::string& path, std::size_t skip) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    std::vector<int16_t> out;
    for (std::size_t i = skip; i + 1 < bytes.size(); i += 2)
        out.push_back(static_cast<int16_t>(uint8_t(bytes[i]) | uint8_t(bytes[i + 1]) << 8));
    return out;
}

// The samples of a mono 16-bit PCM wave file at the given rate; nothing for any other file.
std::optional<std::vector<int16_t>> ReadWave(const std::string& path, int rate) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), {});
    auto le32 = [&](std::size_t at) {
        return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
               uint32_t(b[at + 3]) << 24;
    };
    if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) != 0) return std::nullopt;
    bool formatOk = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = le32(at + 4);
        if (std::memcmp(&b[at], "fmt ", 4) == 0 && at + 24 <= b.size())
            formatOk = b[at + 8] == 1 && b[at + 10] == 1 && le32(at + 12) == uint32_t(rate) &&
                       b[at + 22] == 16;
        if (std::memcmp(&b[at], "data", 4) == 0) {
            if (!formatOk) return std::nullopt;
            return ReadSamples(path, at + 8);
        }
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

// One sound: from the first to the last sample above the threshold, with no stretch of more
// than the hold time below it in between (a low buzz crosses zero every few milliseconds).
struct Sound {
    std::size_t first = 0, last = 0;
    int peak = 0;
};

std::vector<Sound> Sounds(const std::vector<int16_t>& s, int threshold, std::size_t hold) {
    std::vector<Sound> out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const int level = std::abs(int(s[i]));
        if (level <= threshold) continue;
        if (out.empty() || i - out.back().last > hold) out.push_back({i, i, 0});
        out.back().last = i;
        out.back().peak = std::max(out.back().peak, level);
    }
    return out;
}

struct Effect {
    std::string name;
    std::vector<int16_t> samples;
    Sound own;
};

// The effects asked for, in order, by file name; the recording must hold one sound for each.
int Check(const std::string& recording, const std::string& waveDir, int rate,
          const std::vector<std::string>& asked) {
    std::vector<Effect> effects;
    std::vector<std::size_t> wanted;
    for (const std::string& name : asked) {
        auto known = std::find_if(effects.begin(), effects.end(),
                                  [&](const Effect& e) { return e.name == name; });
        if (known == effects.end()) {
            effects.push_back({name, {}, {}});
            known = effects.end() - 1;
        }
        wanted.push_back(std::size_t(known - effects.begin()));
    }
    int quietest = 32767;
    for (Effect& e : effects) {
        std::optional<std::vector<int16_t>> samples = ReadWave(waveDir + "/" + e.name, rate);
        if (!samples || samples->empty()) {
            std::fprintf(stderr, "%s is not a mono 16-bit wave file at %d per second\n",
                         e.name.c_str(), rate);
            return 2;
        }
        e.samples = std::move(*samples);
        int peak = 0;
        for (int16_t v : e.samples) peak = std::max(peak, std::abs(int(v)));
        quietest = std::min(quietest, peak);
    }
    // A tenth of the quietest effect's peak: far above the noise of a null sink (none) and of
    // resampling, far below every effect's body.
    const int threshold = std::max(quietest / 10, 100);
    const std::size_t hold = std::size_t(rate) * 20 / 1000;
    for (Effect& e : effects) {
        const std::vector<Sound> own = Sounds(e.samples, threshold, hold);
        if (own.size() != 1) {
            std::fprintf(stderr, "%s is not one sound at this threshold\n", e.name.c_str());
            return 2;
        }
        e.own = own[0];
    }

    const std::vector<int16_t> heard = ReadSamples(recording, 0);
    const std::vector<Sound> sounds = Sounds(heard, threshold, hold);
    const double msPer = 1000.0 / rate;
    auto ms = [&](std::size_t samples) { return double(samples) * msPer; };
    auto length = [&](const Sound& s) { return ms(s.last - s.first + 1); };

    std::printf("recorded %.0f ms, %zu sounds (%zu asked for):\n", ms(heard.size()), sounds.size(),
                wanted.size());
    bool ok = sounds.size() == wanted.size();
    // The spacing of the sounds of one effect that follow one another (a walk's steps): a
    // figure only, since a loaded machine may move any of them.
    std::vector<double> spacing;
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        const Sound& s = sounds[i];
        std::printf("  %2zu at %8.1f ms  loud %5.1f ms  peak %5d", i, ms(s.first), length(s),
                    s.peak);
        if (i > 0) std::printf("  %6.1f ms after the one before", ms(s.first - sounds[i - 1].first));
        if (i >= wanted.size()) {
            std::printf("  (not asked for)\n");
            continue;
        }
        const Effect& e = effects[wanted[i]];
        const double want = length(e.own);
        const bool lengthOk = std::abs(length(s) - want) <= 10;
        const double level = double(s.peak) / e.own.peak;
        const bool levelOk = level > 0.5 && level < 2.0;
        std::printf("  %s (its own: %.1f ms, peak %d)", e.name.c_str(), want, e.own.peak);
        if (!lengthOk) std::printf("  WRONG LENGTH");
        if (!levelOk) std::printf("  WRONG LEVEL");
        ok = ok && lengthOk && levelOk;
        if (i > 0 && wanted[i] == wanted[i - 1] && ms(s.first - sounds[i - 1].first) < 1000)
            spacing.push_back(ms(s.first - sounds[i - 1].first));
        std::printf("\n");
    }
    if (!spacing.empty()) {
        std::sort(spacing.begin(), spacing.end());
        std::printf("sounds of one effect in a row: %zu gaps, median %.1f ms, from %.1f to %.1f ms"
                    " (a figure, not a test)\n",
                    spacing.size(), spacing[spacing.size() / 2], spacing.front(), spacing.back());
    }
    if (sounds.size() != wanted.size())
        std::printf("the recording holds %zu sounds where %zu were asked for\n", sounds.size(),
                    wanted.size());
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "check" && argc >= 6) {
        return Check(argv[2], argv[3], std::atoi(argv[4]),
                     std::vector<std::string>(argv + 5, argv + argc));
    }
    std::fprintf(stderr, "usage: %s check RECORDING WAVE_DIR RATE EFFECT...\n", argv[0]);
    return 2;
}
