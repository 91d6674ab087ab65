// SPDX-License-Identifier: MIT
// Fuzz target of the sound channels' wave reader: any bytes are parsed as a wave file and, when
// they are one, decoded as the game decodes its effects. Beyond the sanitizers' checks, a
// decoding must do no more work than its bound (each frame read at most once, at most
// MaxWaveSamplesRead samples, at most ten minutes written) and give as many frames as the
// effect's length was timed from. The run's time limit per input (-timeout) catches a decoding
// whose work grows with what the header claims rather than with the file.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "ui/wave_file.h"

namespace {

void Fail(const char* what) {
    std::fprintf(stderr, "broken property: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tumbix::ui;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<WaveData> wave = ParseWave(bytes);
    if (!wave) return 0;
    if (wave->channels == 0 || wave->channels > MaxWaveChannels) Fail("channels");
    if (wave->blockAlign != wave->channels * (wave->bitsPerSample / 8)) Fail("block size");
    if (wave->byteRate != uint64_t(wave->sampleRate) * wave->blockAlign) Fail("byte rate");
    if (wave->data.data() < bytes.data() ||
        wave->data.data() + wave->data.size() > bytes.data() + bytes.size()) {
        Fail("samples outside the file");
    }

    DecodeWork work;
    const std::vector<int16_t> samples = DecodeWave(*wave, SoundOutputRate, MaxEffectFrames, &work);
    const std::size_t frames = wave->data.size() / wave->blockAlign;
    if (work.samplesRead > (frames + 1) * wave->channels) Fail("a frame read twice");
    if (work.samplesRead > MaxWaveSamplesRead + 2 * wave->channels) Fail("samples read");
    if (samples.size() > MaxEffectFrames) Fail("longer than ten minutes");
    if (samples.size() != DecodedFrames(*wave, SoundOutputRate)) Fail("frames foretold");
    if (WaveLengthMs(*wave) != EffectLengthMs(samples.size())) Fail("length");
    return 0;
}
