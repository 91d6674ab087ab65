// SPDX-License-Identifier: MIT
// The page's sound effects, a module of their own (sounds.wasm): the game's synthesiser alone,
// which the page fetches once its first board is up, so that the game's module does not carry
// it. The effects in channel order, mono 16-bit samples at tumbix_sound_rate().
#include <emscripten.h>

#include <cstdint>
#include <vector>

#include "assets/sounds.h"

namespace {

const std::vector<tumbix::SoundEffect>& Sounds() {
    static const std::vector<tumbix::SoundEffect> effects = tumbix::SynthesizeSoundEffects();
    return effects;
}

bool Known(int n) { return n >= 0 && n < static_cast<int>(Sounds().size()); }

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int tumbix_sound_count() { return static_cast<int>(Sounds().size()); }
EMSCRIPTEN_KEEPALIVE int tumbix_sound_rate() { return tumbix::SoundSampleRate; }
EMSCRIPTEN_KEEPALIVE int tumbix_sound_length(int n) {
    return Known(n) ? static_cast<int>(Sounds()[n].samples.size()) : 0;
}
EMSCRIPTEN_KEEPALIVE const int16_t* tumbix_sound_samples(int n) {
    return Known(n) ? Sounds()[n].samples.data() : nullptr;
}

}  // extern "C"
