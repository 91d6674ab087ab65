// SPDX-License-Identifier: MIT
// Writes the wave fuzz target's first inputs into a folder: short effects of each width, one
// channel and more, at a few rates, as the game's encoder writes them with the header's format
// changed to match; and two hostile files once seen freezing the game or outlasting their
// header's length: 65535 channels at 1 frame a second, and a byte rate eleven times the rate's.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "assets/wave.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::string dir = argv[1];
    struct Seed {
        const char* name;
        uint16_t channels, bits;
        uint32_t rate;
        int samples = 96;      // of 16 bits, as the encoder writes them
        uint32_t byteRate = 0;  // 0: as the format says
    };
    const Seed seeds[] = {{"mono16.wav", 1, 16, 8000},
                          {"stereo16.wav", 2, 16, 22050},
                          {"mono8.wav", 1, 8, 11025},
                          {"stereo24.wav", 2, 24, 44100},
                          {"mono32.wav", 1, 32, 48000},
                          {"six8.wav", 6, 8, 1000},
                          {"hostile-channels.wav", 65535, 8, 1, 32768},
                          {"hostile-byte-rate.wav", 1, 16, 11025, 1000, 11025 * 2 * 11}};
    for (const Seed& s : seeds) {
        std::vector<int16_t> tone;
        for (int i = 0; i < s.samples; ++i) tone.push_back(int16_t((i % 16 - 8) * 2000));
        std::vector<uint8_t> b = tumbix::EncodeWav(tone, int(s.rate));
        auto put = [&b](std::size_t at, uint32_t v, int n) {
            for (int i = 0; i < n; ++i) b[at + i] = uint8_t(v >> (8 * i));
        };
        const uint16_t align = uint16_t(s.channels * s.bits / 8);
        put(22, s.channels, 2);
        put(28, s.byteRate ? s.byteRate : s.rate * align, 4);
        put(32, align, 2);
        put(34, s.bits, 2);
        std::ofstream(dir + "/" + s.name, std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    }
    return 0;
}
