// SPDX-License-Identifier: MIT
// The software mixer of the sound module: the channels' requests come from the window thread and
// never wait; the stream's thread mixes whatever is playing into each buffer it writes.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>

#include "ui/sound_output.h"

namespace tumbix::ui {

// Where the next buffer lies in the stream, for placing timed starts: its first frame's
// number, the steady-clock time at which frame 0 went out, the frames a second, and how
// long after its request a start is heard (at least the stream's buffer, so that a start
// lands in a buffer not yet mixed). With no rate, every start goes to the buffer's start.
struct MixTiming {
    int64_t firstFrame = 0;
    int64_t frameZeroNs = 0;
    int rate = 0;
    int64_t latencyFrames = 0;
};

class Mixer {
public:
    // Window thread. Taken by the next start of the channel; a play under way keeps its samples.
    void SetEffect(int channel, EffectSamples samples) {
        if (!Valid(channel)) return;
        std::lock_guard lock(effectsMutex_);
        effects_[channel] = std::move(samples);
    }

    // Window thread: a request is one store. Each carries a new number, so the mixer sees a
    // repeated start as a new one even if it never saw the one before. A start made at atNs (a
    // steady-clock time) is placed in the stream by the time it was asked for, so that starts
    // keep the spacing they were asked with whatever the buffers' grid; without a time it
    // starts with the next buffer.
    void Start(int channel, int64_t atNs = 0) {
        if (!Valid(channel)) return;
        requestedAt_[channel].store(atNs, std::memory_order_relaxed);
        Request(channel, true);  // publishes the time with the request
    }
    void Stop(int channel) { Request(channel, false); }


    // Stream thread: whether a start has come since the last buffer was mixed. (A stop with
    // nothing to play on a sleeping stream needs no buffer.)
    bool Pending() const {
        for (int c = 0; c < SoundOutputChannels; ++c) {
            const uint32_t request = requests_[c].load();
            if (request != voices_[c].seen && (request & PlayBit)) return true;
        }
        return false;
    }

    // Stream thread: forgets every request so far and what plays, as a stream that could not
    // open must, so that none of it sounds late when a stream opens again.
    void Drop() {
        for (int c = 0; c < SoundOutputChannels; ++c)
            voices_[c] = Voice{requests_[c].load(), {}, 0, 0};
    }

    // Stream thread: mixes the next `frames` samples into out; true when any channel sounded.
    bool Mix(int16_t* out, std::size_t frames, const MixTiming& timing = MixTiming()) {
        std::fill(out, out + frames, int16_t(0));
        bool sounded = false;
        for (int c = 0; c < SoundOutputChannels; ++c) {
            Voice& voice = voices_[c];
            const uint32_t request = requests_[c].load();
            if (request != voice.seen) {
                voice.seen = request;
                voice.position = 0;
                voice.delay = 0;
                voice.samples.reset();
                if (request & PlayBit) {
                    voice.delay = Delay(requestedAt_[c].load(std::memory_order_relaxed), timing);
                    std::lock_guard lock(effectsMutex_);
                    voice.samples = effects_[c];
                }
            }
            if (!voice.samples) continue;
            // Silence until its place in the stream, which may lie in a later buffer.
            const std::size_t wait = std::min(frames, voice.delay);
            voice.delay -= wait;
            const std::vector<int16_t>& s = *voice.samples;
            const std::size_t n = std::min(frames - wait, s.size() - voice.position);
            for (std::size_t i = 0; i < n; ++i)
                out[wait + i] = Clamp(int32_t(out[wait + i]) + s[voice.position + i]);
            voice.position += n;
            sounded = sounded || n > 0 || voice.delay > 0;
            if (voice.position >= s.size()) voice.samples.reset();
        }
        return sounded;
    }

private:
    static constexpr uint32_t PlayBit = 1;

    struct Voice {
        uint32_t seen = 0;
        EffectSamples samples;
        std::size_t position = 0;
        std::size_t delay = 0;  // frames of silence before its first sample
    };

    static bool Valid(int channel) { return channel >= 0 && channel < SoundOutputChannels; }

    // Frames from the buffer's start to a start asked for at atNs; a start already due plays at
    // once.
    static std::size_t Delay(int64_t atNs, const MixTiming& t) {
        if (atNs == 0 || t.rate <= 0) return 0;
        const int64_t at = (atNs - t.frameZeroNs) * t.rate / 1000000000 + t.latencyFrames;
        return at > t.firstFrame ? std::size_t(at - t.firstFrame) : 0;
    }

    static int16_t Clamp(int32_t v) { return int16_t(std::clamp<int32_t>(v, -32768, 32767)); }

    void Request(int channel, bool play) {
        if (!Valid(channel)) return;
        // Only the window thread writes, so reading back its own last number is safe. The store
        // is sequentially consistent: the stream checks for requests after it says it sleeps.
        const uint32_t number = (requests_[channel].load(std::memory_order_relaxed) | PlayBit) + 1;
        requests_[channel].store(play ? number | PlayBit : number);
    }

    std::array<std::atomic<uint32_t>, SoundOutputChannels> requests_{};
    std::array<std::atomic<int64_t>, SoundOutputChannels> requestedAt_{};
    std::array<Voice, SoundOutputChannels> voices_{};
    std::mutex effectsMutex_;
    std::array<EffectSamples, SoundOutputChannels> effects_{};
};

}  // namespace tumbix::ui
