// SPDX-License-Identifier: MIT
// The BMP and wave writers byte by byte, the colour reduction, and the character of the sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "assets/bmp.h"
#include "assets/quantize.h"
#include "assets/sounds.h"
#include "assets/wave.h"

namespace tumbix {
namespace {

// Checks the encoders, the colour reduction and the synthesized sounds in memory. A test builds a
// small input or asks for the built-in sounds, and compares the returned bytes, pixels or samples
// with figures written out here. Le32 and Le16 rebuild little-endian header fields from single
// bytes, so the header checks do not depend on the machine's own byte order. The tests share no
// state and can run in any order.
uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    // The top byte is widened to unsigned first: 0x80 or more shifted by 24 as a plain int would
    // reach the sign bit.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t{b[at + 3]} << 24);
}
// Does no bounds check, so a caller asserts the buffer's size before reading fields from it.
uint16_t Le16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

TEST(Bmp, HeaderPaletteAndBottomUpPaddedRows) {
    // 5 x 3: each row padded to 8 bytes; the pixel values say where they came from.
    IndexedImage img(5, 3, {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}});
    // The rows come out as 0 1 2 0 1, then 1 2 0 1 2, then 2 0 1 2 0. No two are alike, so rows
    // stored in the wrong order are noticed.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) img.Set(x, y, static_cast<uint8_t>((x + y) % 3));
    const std::vector<uint8_t> bmp = EncodeBmp8(img);

    // Two headers of 14 and 40 bytes, 12 of palette and 24 of rows make 90. It is an ASSERT
    // because the checks below index into the buffer.
    ASSERT_EQ(bmp.size(), 14u + 40 + 3 * 4 + 3 * 8);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    EXPECT_EQ(Le32(bmp, 2), bmp.size());
    EXPECT_EQ(Le32(bmp, 10), 14u + 40 + 12);  // pixel data offset
    EXPECT_EQ(Le32(bmp, 14), 40u);
    EXPECT_EQ(Le32(bmp, 18), 5u);
    EXPECT_EQ(Le32(bmp, 22), 3u);             // positive height: bottom-up
    EXPECT_EQ(Le16(bmp, 26), 1u);
    EXPECT_EQ(Le16(bmp, 28), 8u);
    EXPECT_EQ(Le32(bmp, 30), 0u);             // uncompressed
    // The image size counts the padding: 3 rows of 8 bytes, not 15 pixels.
    EXPECT_EQ(Le32(bmp, 34), 24u);
    EXPECT_EQ(Le32(bmp, 46), 3u);             // biClrUsed
    // Palette entries are blue, green, red, 0.
    EXPECT_EQ((std::vector<uint8_t>(bmp.begin() + 54, bmp.begin() + 58)),
              (std::vector<uint8_t>{30, 20, 10, 0}));
    // The third entry starts at 54 + 2 * 4 = 62.
    EXPECT_EQ((std::vector<uint8_t>(bmp.begin() + 62, bmp.begin() + 66)),
              (std::vector<uint8_t>{90, 80, 70, 0}));
    // The first stored row, at byte 66, is the picture's last, y = 2.
    for (int stored = 0; stored < 3; ++stored) {
        const int y = 2 - stored;
        const size_t row = 66 + static_cast<size_t>(stored) * 8;
        for (int x = 0; x < 5; ++x) EXPECT_EQ(bmp[row + x], img.Index(x, y)) << x << "," << y;
        for (int pad = 5; pad < 8; ++pad) EXPECT_EQ(bmp[row + pad], 0);
    }
}

TEST(Bmp, RefusesPalettesItCannotStore) {
    // A pixel is a one-byte index, so 256 entries is the most it can reach; 257 and an empty
    // palette must both throw.
    EXPECT_THROW(EncodeBmp8(IndexedImage(2, 2, {})), std::invalid_argument);
    EXPECT_THROW(EncodeBmp8(IndexedImage(2, 2, std::vector<Rgb>(257))), std::invalid_argument);
    EXPECT_NO_THROW(EncodeBmp8(IndexedImage(2, 2, std::vector<Rgb>(256))));
}

TEST(Wav, HeaderAndLittleEndianSamples) {
    // Covers zero, both signs and both 16-bit extremes; -1 must come out as FF FF and -32768 as 00
    // 80.
    const std::vector<uint8_t> wav = EncodeWav({0, 1, -1, 32767, -32768}, 22050);
    ASSERT_EQ(wav.size(), 44u + 10);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 54 - 8 = 46.
    EXPECT_EQ(Le32(wav, 4), wav.size() - 8);
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(Le32(wav, 16), 16u);
    EXPECT_EQ(Le16(wav, 20), 1u);      // PCM
    EXPECT_EQ(Le16(wav, 22), 1u);      // mono
    EXPECT_EQ(Le32(wav, 24), 22050u);
    EXPECT_EQ(Le32(wav, 28), 44100u);  // bytes per second
    EXPECT_EQ(Le16(wav, 32), 2u);
    EXPECT_EQ(Le16(wav, 34), 16u);
    EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
    EXPECT_EQ(Le32(wav, 40), 10u);
    EXPECT_EQ((std::vector<uint8_t>(wav.begin() + 44, wav.end())),
              (std::vector<uint8_t>{0, 0, 1, 0, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x80}));
}

TEST(Quantize, FewColoursStayExact) {
    // Six pixels but four different colours, so repeats must share a palette entry.
    const std::vector<Rgb> pixels = {{1, 2, 3}, {200, 100, 0}, {1, 2, 3}, {0, 0, 0}, {200, 100, 0}, {9, 9, 9}};
    const IndexedImage img = Quantize(3, 2, pixels);
    EXPECT_EQ(img.palette.size(), 4u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(img.At(i % 3, i / 3), pixels[static_cast<size_t>(i)]) << i;
}

// A gradient of thousands of colours beside a large flat field: the field keeps its exact
// colour, every pixel lands near its own colour, and the result is the same on every run.
TEST(Quantize, ManyColoursShareAPaletteOf256) {
    // The left half gives 64 * 64 = 4096 different colours, none with a channel above 252, so the
    // casts lose nothing. The right half is one flat green.
    const int w = 128, h = 64;
    std::vector<Rgb> pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels.push_back(x < 64 ? Rgb{static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 4),
                                          static_cast<uint8_t>((x + y) * 2)}
                                    : Rgb{0, 183, 0});
    const IndexedImage img = Quantize(w, h, pixels);
    EXPECT_LE(img.palette.size(), 256u);
    int worst = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Rgb in = pixels[static_cast<size_t>(y * w + x)], out = img.At(x, y);
            if (x >= 64) {
                ASSERT_EQ(out, in) << x << "," << y;
            }
            // Keeps the largest error of a single channel over the whole picture, not a combined
            // distance.
            worst = std::max({worst, std::abs(in.r - out.r), std::abs(in.g - out.g), std::abs(in.b - out.b)});
        }
    }
    EXPECT_LE(worst, 24);
    EXPECT_EQ(Quantize(w, h, pixels), img);
}

// Three pixels cannot fill a 2 x 2 picture, so the call must throw.
TEST(Quantize, RefusesAMismatchedSize) {
    EXPECT_THROW(Quantize(2, 2, std::vector<Rgb>(3)), std::invalid_argument);
}

struct SoundLimits {
    const char* name;
    double minSeconds, maxSeconds;
};

TEST(Sounds, ShortFadedModerateAndInChannelOrder) {
    // The rows stand in the order the effects are returned, because the loop pairs them by index
    // and compares the names.
    const SoundLimits limits[] = {
        {"ERROR.WAV", 0.1, 0.4},   {"MVTILE.WAV", 0.02, 0.07}, {"MVTHING.WAV", 0.02, 0.07},
        {"EOPUZ.WAV", 0.5, 1.99},  {"BONUS.WAV", 0.1, 0.5},
    };
    const std::vector<SoundEffect> effects = SynthesizeSoundEffects();
    ASSERT_EQ(effects.size(), 5u);
    for (size_t i = 0; i < effects.size(); ++i) {
        const SoundEffect& e = effects[i];
        EXPECT_EQ(e.fileName, limits[i].name);
        const double seconds = static_cast<double>(e.samples.size()) / SoundSampleRate;
        EXPECT_GE(seconds, limits[i].minSeconds) << e.fileName;
        EXPECT_LE(seconds, limits[i].maxSeconds) << e.fileName;
        int peak = 0;
        for (int16_t s : e.samples) peak = std::max(peak, std::abs(int{s}));
        // Relative to full scale, so the two limits below allow peaks from about 11,627 to 18,426.
        // A silent effect gives minus infinity and fails the lower one.
        const double dbfs = 20 * std::log10(peak / 32768.0);
        EXPECT_GT(dbfs, -9.0) << e.fileName;
        EXPECT_LT(dbfs, -5.0) << e.fileName;
        // Faded at both ends, so starting and stopping make no click.
        EXPECT_LT(std::abs(int{e.samples.front()}), 300) << e.fileName;
        EXPECT_LT(std::abs(int{e.samples.back()}), 300) << e.fileName;
    }
}

// The refusal is low and the chime high: counted by zero crossings per second.
TEST(Sounds, PitchFitsTheEvent) {
    // A plain tone crosses zero twice per cycle, so 600 crossings a second is about 300 Hz and
    // 2000 about 1000 Hz. A sample of zero counts as positive.
    auto crossingsPerSecond = [](const std::vector<int16_t>& s) {
        int n = 0;
        for (size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0);
        return n * static_cast<double>(SoundSampleRate) / static_cast<double>(s.size());
    };
    const std::vector<SoundEffect> effects = SynthesizeSoundEffects();
    // Indexes 0 and 4 are ERROR.WAV and BONUS.WAV, in the order the test above checks.
    const double error = crossingsPerSecond(effects[0].samples);
    const double bonus = crossingsPerSecond(effects[4].samples);
    EXPECT_LT(error, 600);
    EXPECT_GT(bonus, 2000);
}

}  // namespace
}  // namespace tumbix
