// SPDX-License-Identifier: MIT
// The sound output the channels play through: one stream that mixes them, kept in a module of its
// own (ui/sound/) that the game loads after its first frame. Only this header is shared.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace tumbix::ui {

// The samples of an effect as the output mixes them: mono, 16-bit, SoundOutputRate per second.
inline constexpr int SoundOutputRate = 22050;
using EffectSamples = std::shared_ptr<const std::vector<int16_t>>;

// sndFX(0) to sndFX(5).
inline constexpr int SoundOutputChannels = 6;

// Every call returns at once and never waits for the device.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // The effect channel n plays from now on; null leaves it silent.
    virtual void SetEffect(int channel, EffectSamples samples) = 0;
    // Channel n plays its effect from the first sample, starting with the next buffer mixed; a
    // channel still playing starts again. A request made before the stream is ready plays as
    // soon as it is.
    virtual void Start(int channel) = 0;
    virtual void Stop(int channel) = 0;
    // Sounds are coming soon (a walk has begun): a stream closed after its silence opens now,
    // so that the first of them keeps the same time as the rest.
    virtual void Wake() {}
    // Whether the output is connected to a sound server (false until it is, with none, and
    // from the moment the server goes away until a request finds it again).
    virtual bool Audible() const = 0;
};

// The module's one entry point, looked up by this name: a new output, owned by the caller.
using CreateSoundOutputFunction = SoundOutput* (*)();
inline constexpr const char* SoundModuleEntry = "tumbix_create_sound_output";
inline constexpr const char* SoundModuleFile = "libtumbix_sound.so";

}  // namespace tumbix::ui
