// SPDX-License-Identifier: MIT
// Synthesizes the five effects: each is a sum of simple voices shaped by envelopes, then
// faded at both ends and brought to one loudness, so no effect clicks or clips.
#include "assets/sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tumbix {
namespace {

using Buffer = std::vector<double>;

constexpr double Rate = SoundSampleRate;
constexpr double TwoPi = 2.0 * std::numbers::pi;

Buffer Silence(double seconds) { return Buffer(static_cast<std::size_t>(seconds * Rate), 0.0); }

double Time(std::size_t i) { return static_cast<double>(i) / Rate; }

// Adds a damped sine from start (seconds): amplitude * e^(-t/decay).
void AddPing(Buffer& b, double start, double freq, double amplitude, double decay) {
    double phase = 0;
    for (std::size_t i = static_cast<std::size_t>(start * Rate); i < b.size(); ++i) {
        const double t = Time(i) - start;
        b[i] += amplitude * std::exp(-t / decay) * std::sin(phase);
        phase += TwoPi * freq / Rate;
    }
}

// Adds a note of a few harmonics with a short attack, a gentle fall and a release.
void AddNote(Buffer& b, double start, double length, double freq, double amplitude,
             const std::vector<double>& harmonics, double vibrato = 0, double release = 0.04) {
    const double attack = 0.008;
    const std::size_t first = static_cast<std::size_t>(start * Rate);
    const std::size_t last = std::min(b.size(), static_cast<std::size_t>((start + length + release) * Rate));
    double phase = 0;
    for (std::size_t i = first; i < last; ++i) {
        const double t = Time(i) - start;
        double env = t < attack ? t / attack : 0.75 + 0.25 * std::exp(-(t - attack) / 0.05);
        if (t > length) {
            const double x = std::min(1.0, (t - length) / release);
            env *= (1.0 - x) * (1.0 - x);  // falls away quickly, then lingers
        }
        double v = 0;
        for (std::size_t k = 0; k < harmonics.size(); ++k)
            v += harmonics[k] * std::sin(static_cast<double>(k + 1) * phase);
        b[i] += amplitude * env * v;
        const double wobble = 1.0 + vibrato * std::sin(TwoPi * 5.5 * t) * std::min(1.0, t / 0.15);
        phase += TwoPi * freq * wobble / Rate;
    }
}

// Deterministic noise for the knock's attack.
class Noise {
public:
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 4294967295.0 * 2.0 - 1.0;
    }

private:
    uint32_t state_ = 0x9E3779B9u;
};

// Fades both ends (linear, in seconds) and scales the peak to the given fraction of full scale.
std::vector<int16_t> Finish(Buffer b, double fadeIn, double fadeOut, double peak) {
    const std::size_t in = static_cast<std::size_t>(fadeIn * Rate), out = static_cast<std::size_t>(fadeOut * Rate);
    for (std::size_t i = 0; i < in && i < b.size(); ++i) b[i] *= static_cast<double>(i) / static_cast<double>(in);
    for (std::size_t i = 0; i < out && i < b.size(); ++i)
        b[b.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(out);
    double top = 0;
    for (double v : b) top = std::max(top, std::abs(v));
    const double scale = top > 0 ? peak * 32767.0 / top : 0;
    std::vector<int16_t> samples(b.size());
    for (std::size_t i = 0; i < b.size(); ++i)
        samples[i] = static_cast<int16_t>(std::lround(b[i] * scale));
    return samples;
}

constexpr double Loud = 0.5;  // -6 dBFS

// A dull, low buzz: two detuned sawtooth-like tones, their upper harmonics kept weak.
std::vector<int16_t> ErrorBuzz() {
    Buffer b = Silence(0.22);
    for (double freq : {98.0, 103.5}) {
        double phase = 0;
        for (std::size_t i = 0; i < b.size(); ++i) {
            double v = 0;
            for (int k = 1; k <= 9; ++k) v += std::sin(k * phase) / std::pow(k, 1.6);
            b[i] += v;
            phase += TwoPi * freq / Rate;
        }
    }
    return Finish(std::move(b), 0.006, 0.05, Loud);
}

// A wooden knock: a burst of dull noise over a few quickly damped low partials.
std::vector<int16_t> TileKnock() {
    Buffer b = Silence(0.055);
    AddPing(b, 0, 410, 1.0, 0.012);
    AddPing(b, 0, 1090, 0.55, 0.006);
    AddPing(b, 0, 2270, 0.25, 0.003);
    Noise noise;
    double smooth = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        smooth += 0.35 * (noise.Next() - smooth);
        b[i] += 0.6 * smooth * std::exp(-Time(i) / 0.004);
    }
    return Finish(std::move(b), 0.001, 0.008, Loud);
}

// A light, soft step: a short gliding sine under a smooth bell-shaped envelope.
std::vector<int16_t> ThingStep() {
    Buffer b = Silence(0.045);
    double phase = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(b.size() - 1);
        const double env = 0.5 - 0.5 * std::cos(TwoPi * x);
        b[i] = env * (std::sin(phase) + 0.2 * std::sin(2 * phase));
        phase += TwoPi * (760.0 - 220.0 * x) / Rate;
    }
    return Finish(std::move(b), 0.002, 0.004, 0.4);
}

// A short rising fanfare: four quick notes up a major chord, then the octave held.
std::vector<int16_t> Fanfare() {
    Buffer b = Silence(1.25);
    const std::vector<double> brass = {1.0, 0.6, 0.45, 0.3, 0.18, 0.1};
    const double notes[4] = {392.0, 523.25, 659.26, 783.99};
    for (int n = 0; n < 4; ++n) AddNote(b, 0.11 * n, 0.09, notes[n], 1.0, brass);
    AddNote(b, 0.44, 0.42, 1046.5, 1.0, brass, 0.004, 0.36);
    return Finish(std::move(b), 0.003, 0.03, Loud);
}

// A bright chime: two high bell strikes a fifth apart.
std::vector<int16_t> BonusChime() {
    Buffer b = Silence(0.42);
    for (auto [start, freq] : {std::pair{0.0, 1318.5}, {0.07, 1975.5}}) {
        AddPing(b, start, freq, 1.0, 0.12);
        AddPing(b, start, freq * 2.0, 0.35, 0.05);
        AddPing(b, start, freq * 3.01, 0.15, 0.025);
    }
    return Finish(std::move(b), 0.002, 0.06, Loud);
}

}  // namespace

std::vector<SoundEffect> SynthesizeSoundEffects() {
    return {
        {"ERROR.WAV", ErrorBuzz()},  {"MVTILE.WAV", TileKnock()}, {"MVTHING.WAV", ThingStep()},
        {"EOPUZ.WAV", Fanfare()},    {"BONUS.WAV", BonusChime()},
    };
}

}  // namespace tumbix
