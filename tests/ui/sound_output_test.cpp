// SPDX-License-Identifier: MIT
// The sound output: the mixer the module runs, the effects decoded for it, where the module is
// looked for, and the real module loaded by the game with no device behind it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "assets/wave.h"
#include "board/game.h"
#include "settings/z_always.h"
#include "ui/sound/mixer.h"
#include "ui/sound_module.h"
#include "ui/wave_file.h"
#include "ui_fixture.h"

namespace tumbix::ui::testing {
namespace {

using namespace std::string_literals;

EffectSamples Samples(std::vector<int16_t> v) {
    return std::make_shared<const std::vector<int16_t>>(std::move(v));
}

std::vector<int16_t> MixOnce(Mixer& mixer, std::size_t frames, bool* sounded = nullptr) {
    std::vector<int16_t> out(frames, 7);  // whatever was there before is overwritten
    const bool any = mixer.Mix(out.data(), frames);
    if (sounded) *sounded = any;
    return out;
}

using Buffer = std::vector<int16_t>;

TEST(Mixer, StartsFromTheFirstSampleAtTheNextBufferAndARepeatRestarts) {
    Mixer mixer;
    mixer.SetEffect(0, Samples({1, 2, 3, 4, 5, 6}));
    bool sounded = true;
    EXPECT_EQ(MixOnce(mixer, 4, &sounded), Buffer(4, 0));
    EXPECT_FALSE(sounded);

    mixer.Start(0);
    EXPECT_TRUE(mixer.Pending());
    EXPECT_EQ(MixOnce(mixer, 4, &sounded), Buffer({1, 2, 3, 4}));
    EXPECT_TRUE(sounded);
    EXPECT_FALSE(mixer.Pending());
    // A second request while it plays starts it again from its first sample.
    mixer.Start(0);
    EXPECT_EQ(MixOnce(mixer, 4), Buffer({1, 2, 3, 4}));
    EXPECT_EQ(MixOnce(mixer, 4), Buffer({5, 6, 0, 0}));
    EXPECT_EQ(MixOnce(mixer, 4, &sounded), Buffer(4, 0));
    EXPECT_FALSE(sounded);
    // Two requests between buffers are one start, and a start then a stop is none.
    mixer.Start(0);
    mixer.Start(0);
    EXPECT_EQ(MixOnce(mixer, 3), Buffer({1, 2, 3}));
    mixer.Stop(0);
    mixer.Start(0);
    mixer.Stop(0);
    EXPECT_FALSE(mixer.Pending());  // a stop alone needs no buffer
    EXPECT_EQ(MixOnce(mixer, 3), Buffer(3, 0));
    // A stream that could not open drops what was asked and what played: none of it sounds
    // when one opens later, and the next request plays as usual.
    mixer.Start(0);
    EXPECT_EQ(MixOnce(mixer, 2), Buffer({1, 2}));
    mixer.SetEffect(1, Samples({9}));
    mixer.Start(1);
    mixer.Drop();
    EXPECT_FALSE(mixer.Pending());
    EXPECT_EQ(MixOnce(mixer, 3, &sounded), Buffer(3, 0));
    EXPECT_FALSE(sounded);
    mixer.Start(1);
    EXPECT_EQ(MixOnce(mixer, 2), Buffer({9, 0}));
}

TEST(Mixer, ChannelsSoundTogetherEachOnItsOwn) {
    Mixer mixer;
    mixer.SetEffect(1, Samples(Buffer(6, 100)));
    mixer.SetEffect(2, Samples({30000, 30000, -30000, -30000}));
    mixer.SetEffect(4, Samples({30000, -30000, -30000}));
    mixer.Start(1);
    EXPECT_EQ(MixOnce(mixer, 2), Buffer({100, 100}));
    mixer.Start(2);
    mixer.Start(4);
    // Summed and held to 16 bits.
    EXPECT_EQ(MixOnce(mixer, 2), Buffer({32767, 100}));
    // A stop silences only its own channel.
    mixer.Stop(1);
    EXPECT_EQ(MixOnce(mixer, 3), Buffer({-32768, -30000, 0}));
    // A new effect for a channel is taken by its next start; the play under way keeps its own.
    mixer.Start(1);
    EXPECT_EQ(MixOnce(mixer, 1), Buffer({100}));
    mixer.SetEffect(1, Samples({-5}));
    EXPECT_EQ(MixOnce(mixer, 1), Buffer({100}));
    mixer.Start(1);
    EXPECT_EQ(MixOnce(mixer, 2), Buffer({-5, 0}));
    // Channels outside 0..5 are ignored.
    mixer.SetEffect(6, Samples({1}));
    mixer.Start(-1);
    mixer.Start(6);
    EXPECT_FALSE(mixer.Pending());
}

// A timed start is placed by the time it was asked for, a fixed latency later, whatever the
// buffer it is mixed in; one already due plays at the buffer's start. At 1000 frames a second
// with a latency of 10 frames, a start asked for at 5 ms belongs at frame 15.
TEST(Mixer, TimedStartsKeepTheirSpacingAcrossBuffers) {
    constexpr int64_t Ms = 1000000;
    auto timing = [](int64_t firstFrame) { return MixTiming{firstFrame, 0, 1000, 10}; };
    // Mixes 8-frame buffers from frame `from` and gives the frames where the effect's first
    // sample (9) sounds.
    auto onsets = [&](Mixer& mixer, int64_t from, int buffers) {
        std::vector<int64_t> found;
        for (int b = 0; b < buffers; ++b) {
            std::vector<int16_t> out(8);
            mixer.Mix(out.data(), out.size(), timing(from + 8 * b));
            for (int i = 0; i < 8; ++i)
                if (out[i] == 9) found.push_back(from + 8 * b + i);
        }
        return found;
    };
    struct Case {
        int64_t askedMs;
        int64_t mixedFrom;
        int64_t expected;
    };
    const Case cases[] = {
        {5, 0, 15},   // two buffers ahead: silence first
        {5, 12, 15},  // in the middle of the buffer it falls in
        {5, 16, 16},  // already due when mixed: at the buffer's start
        {27, 8, 37},  // the same spacing from any buffer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.askedMs);
        Mixer mixer;
        mixer.SetEffect(0, Samples({9, 1, 1}));
        mixer.Start(0, c.askedMs * Ms);
        EXPECT_EQ(onsets(mixer, c.mixedFrom, 6), std::vector<int64_t>{c.expected});
    }
    // Two starts asked for 20 ms apart, taken in one buffer and the next, sound 20 frames apart.
    Mixer mixer;
    mixer.SetEffect(0, Samples({9}));
    mixer.SetEffect(1, Samples({9}));
    mixer.Start(0, 3 * Ms);
    std::vector<int16_t> out(8);
    mixer.Mix(out.data(), out.size(), timing(0));
    mixer.Start(1, 23 * Ms);
    EXPECT_EQ(onsets(mixer, 8, 5), (std::vector<int64_t>{13, 33}));
}

// A wave file's bytes: a PCM header with the given format, then the data. The byte rate and the
// block size follow from the rest unless given.
struct WaveHeader {
    uint16_t channels = 1;
    uint16_t bits = 16;
    uint32_t rate = 22050;
    std::optional<uint32_t> byteRate;
    std::optional<uint16_t> blockAlign;
};

std::string WaveFile(const WaveHeader& h, std::string_view data) {
    const uint16_t align = h.blockAlign.value_or(uint16_t(h.channels * (h.bits / 8)));
    std::string b = "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\x01\0"s;
    auto put = [&b](uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) b.push_back(char(uint8_t(v >> (8 * i))));
    };
    put(h.channels, 2);
    put(h.rate, 4);
    put(h.byteRate.value_or(uint32_t(h.rate * align)), 4);
    put(align, 2);
    put(h.bits, 2);
    b += "data";
    put(data.size(), 4);
    b += data;
    return b;
}

std::string Bytes(std::vector<uint8_t> v) { return std::string(v.begin(), v.end()); }

// PCM of any width, channel count and rate becomes mono 16-bit at the output's rate.
TEST(WaveDecoding, GivesMonoSixteenBitAtTheOutputRate) {
    auto wave = [](uint16_t channels, uint16_t bits, uint32_t rate, std::vector<uint8_t> data) {
        return WaveFile({channels, bits, rate, {}, {}}, Bytes(std::move(data)));
    };
    struct Case {
        const char* what;
        std::string bytes;
        int rate;
        std::vector<int16_t> want;
    };
    const Case cases[] = {
        {"16-bit mono at the rate itself", wave(1, 16, 22050, {0x34, 0x12, 0xFF, 0xFF}), 22050,
         {0x1234, -1}},
        {"8-bit is unsigned", wave(1, 8, 10000, {128, 255, 0}), 10000, {0, 127 * 256, -32768}},
        {"stereo is averaged", wave(2, 16, 10000, {0x00, 0x10, 0x00, 0x30}), 10000, {0x2000}},
        {"24-bit keeps its top 16 bits", wave(1, 24, 10000, {0xAB, 0x34, 0x12}), 10000, {0x1234}},
        {"32-bit keeps its top 16 bits", wave(1, 32, 10000, {0, 0, 0x34, 0x12}), 10000, {0x1234}},
        // Half the rate: every second sample lies halfway between two.
        {"a lower rate is interpolated", wave(1, 16, 5000, {0, 0, 100, 0, 200, 0}), 10000,
         {0, 50, 100, 150, 200, 200}},
        {"a higher rate is thinned", wave(1, 16, 20000, {0, 0, 1, 0, 2, 0, 3, 0}), 10000, {0, 2}},
    };
    for (const Case& c : cases) {
        const std::optional<WaveData> parsed = ParseWave(c.bytes);
        ASSERT_TRUE(parsed) << c.what;
        EXPECT_EQ(DecodedFrames(*parsed, c.rate), c.want.size()) << c.what;
        EXPECT_EQ(DecodeWave(*parsed, c.rate, 1000), c.want) << c.what;
    }
    // At most maxFrames. (The parsed wave looks into the bytes, which must outlive it.)
    const std::string bigBytes = wave(1, 16, 10000, std::vector<uint8_t>(200, 1));
    const std::optional<WaveData> big = ParseWave(bigBytes);
    ASSERT_TRUE(big);
    EXPECT_EQ(DecodeWave(*big, 10000, 30).size(), 30u);
}

// A header must agree with itself: one whose byte rate, block size, channels and width disagree
// would be timed by one figure and played by another, so it is no wave file of ours; nor is one
// of absurd channels or rate, which only a hostile file has.
TEST(WaveDecoding, RefusesFormatsThatDisagreeOrNoEffectHas) {
    const std::string data(4000, '\x40');
    struct Case {
        const char* what;
        WaveHeader header;
        bool playable;
    };
    const Case cases[] = {
        {"mono 16-bit", {1, 16, 22050, {}, {}}, true},
        {"8 channels", {8, 8, 8000, {}, {}}, true},
        {"65535 channels, 8-bit, rate 1", {65535, 8, 1, {}, {}}, false},
        {"65535 channels at a usual rate", {65535, 8, 8000, {}, {}}, false},
        {"9 channels", {9, 8, 8000, {}, {}}, false},
        {"byte rate eleven times its rate's", {1, 16, 11025, 11025 * 2 * 11, {}}, false},
        {"byte rate of 1", {1, 16, 8000, 1, {}}, false},
        {"block size short of its channels", {2, 16, 8000, 8000 * 2, 2}, false},
        {"block size past its channels", {1, 16, 8000, 8000 * 8, 8}, false},
        {"12-bit samples", {1, 12, 8000, {}, 2}, false},
        {"no channels", {0, 16, 8000, {}, {}}, false},
        {"a rate under 1000", {1, 8, 999, {}, {}}, false},
        {"a rate over 384000", {1, 8, 384001, {}, {}}, false},
    };
    for (const Case& c : cases) {
        const std::string bytes = WaveFile(c.header, data);
        EXPECT_EQ(ParseWave(bytes).has_value(), c.playable) << c.what;
    }
}

// Whatever a file holds, decoding reads each of its frames at most once and at most
// MaxWaveSamplesRead samples, writes at most ten minutes, and the effect's length is that of
// the samples it gives.
TEST(WaveDecoding, WorkIsBoundedAndTheLengthIsThatOfTheSamples) {
    struct Case {
        const char* what;
        WaveHeader header;
        std::size_t dataBytes;
        std::size_t samplesRead;
        std::size_t frames;
    };
    const Case cases[] = {
        // 2^21 frames of 8 channels are read, the rest of the file is not.
        {"frames x channels over the cap", {8, 8, 8000, {}, {}}, MaxWaveSamplesRead + 80000,
         MaxWaveSamplesRead, std::size_t(2097152) * 22050 / 8000},
        // 700 s at 1000 per second: each frame read once however far it is stretched, and only
        // the first ten minutes' worth.
        {"longer than ten minutes", {1, 8, 1000, {}, {}}, 700000, 600000, MaxEffectFrames},
        {"a higher rate is read in part", {2, 16, 384000, {}, {}}, 384000 * 4,
         std::size_t(22050) * 2 * 2, 22050},
        {"the game's own kind", {1, 16, 22050, {}, {}}, 44100, 22050, 22050},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bytes = WaveFile(c.header, std::string(c.dataBytes, '\x90'));
        const std::optional<WaveData> wave = ParseWave(bytes);
        ASSERT_TRUE(wave);
        DecodeWork work;
        const std::vector<int16_t> samples = DecodeWave(*wave, SoundOutputRate, MaxEffectFrames,
                                                        &work);
        EXPECT_EQ(samples.size(), c.frames);
        EXPECT_EQ(work.framesWritten, c.frames);
        // Give or take the frame after the last one reached.
        EXPECT_NEAR(double(work.samplesRead), double(c.samplesRead), 2.0 * c.header.channels);
        EXPECT_LE(work.samplesRead, MaxWaveSamplesRead);
        EXPECT_EQ(DecodedFrames(*wave, SoundOutputRate), samples.size());
        EXPECT_EQ(WaveLengthMs(*wave), EffectLengthMs(samples.size()));
    }
    EXPECT_EQ(EffectLengthMs(MaxEffectFrames), MaxEffectSeconds * 1000);
    EXPECT_EQ(EffectLengthMs(1), 1);
    EXPECT_EQ(EffectLengthMs(0), std::nullopt);
}

// A build tree keeps the module beside the program; an installed game finds it in the library
// folder, by a path relative to its own folder.
TEST(SoundModule, IsLookedForBesideTheProgramThenInTheInstalledLibraryFolder) {
    const std::vector<std::string> paths = SoundModulePaths(TUMBIX_TEST_INSTALL_BINDIR "/");
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[0], TUMBIX_TEST_INSTALL_BINDIR "/libtumbix_sound.so");
    EXPECT_EQ(std::filesystem::path(paths[1]).lexically_normal(),
              std::filesystem::path(TUMBIX_TEST_MODULE_DIR "/libtumbix_sound.so"));
    EXPECT_NE(paths[1].find("/../"), std::string::npos);  // relative, so the prefix can move
}

// Nothing that is not a loadable module is taken for one, and nothing there hangs the game.
TEST(SoundModule, AFolderWithoutAModuleGivesNoOutput) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("tumbix-module-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string folder = dir.string() + "/";
    EXPECT_EQ(LoadSoundOutput(folder), nullptr);
    ASSERT_EQ(::mkfifo((dir / SoundModuleFile).c_str(), 0600), 0);
    EXPECT_EQ(LoadSoundOutput(folder), nullptr);
    std::filesystem::remove(dir / SoundModuleFile);
    WriteFile(dir / SoundModuleFile, {'n', 'o', 't', ' ', 'a', 'n', ' ', 'E', 'L', 'F'});
    EXPECT_EQ(LoadSoundOutput(folder), nullptr);
    std::filesystem::remove_all(dir);
}

class SoundModuleGame : public GameDir {};

// The tests run with no sound server. The game loads the real module from beside the program,
// after its first paint; with no device its channels keep their commands, reports and times as
// before, and it never writes a file, temporary or other.
TEST_F(SoundModuleGame, WithNoDeviceTheChannelsWorkAsBeforeAndNoFileIsWritten) {
    const std::filesystem::path temp = dir / "temp";
    std::filesystem::create_directory(temp);
    const char* oldTemp = std::getenv("TMPDIR");
    const std::string savedTemp = oldTemp ? oldTemp : "";
    ::setenv("TMPDIR", temp.c_str(), 1);
    const auto listing = [this] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
            names.push_back(entry.path().lexically_relative(dir).string());
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> before = listing();

    OpenShown();
    ASSERT_NE(form->soundOutput(), nullptr) << "no sound module beside " << FindAppDir();
    QTest::qWait(200);  // the stream's thread has looked for a device by now
    EXPECT_FALSE(form->soundOutput()->Audible());
    for (int16_t n = 0; n <= 4; ++n) {
        WaveChannel& channel = *form->sndFX[n];
        ASSERT_EQ(channel.Mode(), WaveChannel::ModeStopped) << n;
        EXPECT_FALSE(channel.Audible());
        PlaySound(form->game(), static_cast<Sound>(n));
        EXPECT_EQ(channel.Mode(), WaveChannel::ModePlaying) << n;
        // Played to its end, reported and rewound by sndFX_Done, ready to play again.
        ASSERT_TRUE(WaitFor([&] {
            return channel.Mode() == WaveChannel::ModeStopped && channel.Position() == 0;
        })) << n;
    }
    form.reset();
    EXPECT_EQ(listing(), before);
    EXPECT_TRUE(boxes.empty());
    if (oldTemp) ::setenv("TMPDIR", savedTemp.c_str(), 1);
    else ::unsetenv("TMPDIR");
}

}  // namespace
}  // namespace tumbix::ui::testing
