// SPDX-License-Identifier: MIT
// The sound channels: the wave header's length, the commands and modes, what they ask of the
// sound output, the completion report that rewinds a channel, and silence with a missing or
// broken file or no audio device.
#include <gtest/gtest.h>

#include "ui/wave_channel.h"
#include "ui_fixture.h"

namespace tumbix::ui::testing {
namespace {

class Channel : public GameDir {
protected:
    std::unique_ptr<WaveChannel> Make(const std::string& file) {
        auto channel = std::make_unique<WaveChannel>(
            int16_t(3), [this](int16_t index, int16_t code) { reports.emplace_back(index, code); });
        channel->Notify = true;
        channel->DeviceType = "WaveAudio";
        channel->FileName = (dir / file).string();
        return channel;
    }
    std::vector<std::pair<int16_t, int16_t>> reports;
};

TEST_F(Channel, WaveLengthComesFromTheHeader) {
    WriteFile(dir / "a.wav", WaveBytes(250));
    std::vector<char> listed = WaveBytes(100);
    // A chunk of odd size before the samples, with its pad byte.
    const char extra[] = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    listed.insert(listed.begin() + 36, extra, extra + sizeof extra);
    WriteFile(dir / "b.wav", listed);
    WriteFile(dir / "bad.wav", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '});
    std::vector<char> cut = WaveBytes(100);
    cut.resize(30);
    WriteFile(dir / "cut.wav", cut);

    EXPECT_EQ(WaveLengthMs((dir / "a.wav").string()), 250);
    EXPECT_EQ(WaveLengthMs((dir / "b.wav").string()), 100);
    EXPECT_EQ(WaveLengthMs((dir / "bad.wav").string()), std::nullopt);
    EXPECT_EQ(WaveLengthMs((dir / "cut.wav").string()), std::nullopt);
    EXPECT_EQ(WaveLengthMs((dir / "none.wav").string()), std::nullopt);
}

// A header's sizes are not to be trusted: the length counts only the samples in the file and a
// byte rate that disagrees with the rate is refused; a file with no samples at all is broken.
TEST_F(Channel, BogusHeadersGiveASaneLengthOrNone) {
    // A mono 16-bit 8000 per second header with the given byte rate and claimed data size, then
    // `bytes` bytes.
    auto bogus = [](uint32_t byteRate, uint32_t claimed, uint32_t bytes) {
        std::vector<char> out = WaveBytes(0);
        auto put32 = [&](size_t at, uint32_t v) {
            for (int i = 0; i < 4; ++i) out[at + i] = char(v >> (8 * i));
        };
        put32(28, byteRate);
        put32(40, claimed);
        out.resize(out.size() + bytes, 1);
        return out;
    };
    struct Case { const char* what; uint32_t byteRate, claimed, bytes; std::optional<int> ms; };
    const Case cases[] = {
        {"huge size, few samples", 16000, 0xFFFFFFFFu, 1600, 100},
        {"huge size, tiny byte rate", 1, 0xFFFFFFFFu, 16000, std::nullopt},
        {"a byte rate that says 91 ms for 1 s", 176000, 16000, 16000, std::nullopt},
        {"claims samples, holds none", 16000, 0x7FFFFFFFu, 0, std::nullopt},
        {"no samples", 16000, 0, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        WriteFile(dir / "bogus.wav", bogus(c.byteRate, c.claimed, c.bytes));
        EXPECT_EQ(WaveLengthMs((dir / "bogus.wav").string()), c.ms) << c.what;
    }

    // Such a file still plays as a short effect and ends on its own; a refused one is silent.
    WriteFile(dir / "bogus.wav", bogus(16000, 0xFFFFFFFFu, 1600));
    auto channel = Make("bogus.wav");
    channel->SetCommand("Open");
    channel->SetCommand("Play");
    EXPECT_EQ(channel->Mode(), WaveChannel::ModePlaying);
    EXPECT_TRUE(WaitFor([&] { return channel->Mode() == WaveChannel::ModeStopped; }));
    WriteFile(dir / "bogus.wav", bogus(176000, 16000, 16000));
    channel->SetCommand("Open");
    channel->SetCommand("Play");
    EXPECT_EQ(channel->Mode(), WaveChannel::ModeNotOpen);
}

TEST_F(Channel, PlaysForTheFileLengthAndReportsOnceAtTheEnd) {
    WriteFile(dir / "a.wav", WaveBytes(120));
    auto channel = Make("a.wav");
    channel->SetCommand("Open");
    EXPECT_EQ(channel->Mode(), WaveChannel::ModeStopped);
    ASSERT_TRUE(WaitFor([&] { return reports.size() == 1; }));
    EXPECT_EQ(reports[0], std::make_pair(int16_t(3), WaveChannel::NotifySuccessful));

    QElapsedTimer clock;
    clock.start();
    channel->SetCommand("Play");  // returns at once: still playing, nothing reported yet
    EXPECT_EQ(channel->Mode(), WaveChannel::ModePlaying);
    EXPECT_EQ(reports.size(), 1u);
    // Never stopped before its length. The clock is read after the mode, so a busy machine only
    // makes the time seen later: a stop at 60 ms shows, a slow test never fails.
    qint64 firstSeenStopped = -1;
    ASSERT_TRUE(WaitFor([&] {
        if (firstSeenStopped < 0 && channel->Mode() != WaveChannel::ModePlaying)
            firstSeenStopped = clock.elapsed();
        return reports.size() == 2;
    }));
    EXPECT_GE(firstSeenStopped, 110);
    EXPECT_EQ(channel->Mode(), WaveChannel::ModeStopped);
    EXPECT_EQ(channel->Position(), 120);

    // Not rewound: a play from the end is over at once.
    channel->SetCommand("Play");
    EXPECT_EQ(channel->Mode(), WaveChannel::ModeStopped);
    channel->SetCommand("Prev");
    EXPECT_EQ(channel->Position(), 0);
    channel->SetCommand("Play");
    EXPECT_EQ(channel->Mode(), WaveChannel::ModePlaying);
    channel->SetCommand("Close");
    EXPECT_EQ(channel->Mode(), WaveChannel::ModeNotOpen);
    QTest::qWait(200);
    EXPECT_EQ(reports.size(), 3u);  // the play from the end; the closed play never reports
}

// What a channel asks of the output, one line per call.
class RecordingOutput : public SoundOutput {
public:
    void SetEffect(int channel, EffectSamples samples) override {
        calls.push_back("effect " + std::to_string(channel) + " " +
                        (samples ? std::to_string(samples->size()) : "none"));
    }
    void Start(int channel) override { calls.push_back("start " + std::to_string(channel)); }
    void Stop(int channel) override { calls.push_back("stop " + std::to_string(channel)); }
    bool Audible() const override { return true; }
    std::vector<std::string> calls;
};

// The channel keeps its modes, reports and times itself; the output only gets the effect,
// decoded once after "Open" off the window thread, and a start or a stop, each returning at once.
TEST_F(Channel, CommandsReachTheOutputAndARepeatedRequestRestarts) {
    WriteFile(dir / "a.wav", WaveBytes(120));
    RecordingOutput output;
    auto channel = Make("a.wav");
    channel->SetOutput(&output);
    channel->SetCommand("Open");
    // Decoded elsewhere and handed back as an event: nothing has come before the next one.
    EXPECT_TRUE(output.calls.empty());
    EXPECT_FALSE(channel->Audible());
    EXPECT_EQ(channel->Mode(), WaveChannel::ModeStopped);
    EXPECT_EQ(channel->LengthMs(), 120);
    // 120 ms at 8000 per second, as 22050 per second.
    ASSERT_TRUE(WaitFor([&] { return !output.calls.empty(); }));
    EXPECT_EQ(output.calls, std::vector<std::string>{"effect 3 2646"});
    EXPECT_TRUE(channel->Audible());
    ASSERT_TRUE(WaitFor([&] { return reports.size() == 1; }));

    QElapsedTimer clock;
    clock.start();
    channel->SetCommand("Play");
    // A second request while it plays starts the effect again, and its end is timed afresh. The
    // window thread is kept busy meanwhile, not running events, so the first play's end cannot
    // come in between however long the pause lasts on a busy machine.
    QTest::qSleep(60);
    ASSERT_EQ(channel->Mode(), WaveChannel::ModePlaying);
    const qint64 restartedMs = clock.elapsed();  // read before the restart: never later than it
    channel->SetCommand("Play");
    EXPECT_EQ(output.calls.size(), 3u);
    ASSERT_TRUE(WaitFor([&] { return reports.size() == 2; }));
    EXPECT_GE(clock.elapsed(), restartedMs + 110);
    QTest::qWait(100);
    EXPECT_EQ(reports.size(), 2u);  // one report for the two requests

    channel->SetCommand("Prev");  // nothing plays: nothing to stop
    channel->SetCommand("Play");
    channel->SetCommand("Stop");
    channel->SetCommand("Close");
    const std::vector<std::string> want = {"effect 3 2646", "start 3", "start 3", "start 3",
                                           "stop 3",        "effect 3 none"};
    EXPECT_EQ(output.calls, want);
    EXPECT_FALSE(channel->Audible());
    channel.reset();  // closed already: nothing more
    EXPECT_EQ(output.calls.size(), want.size());
}

// An "Open" or a "Close" while a decoding is under way drops it: only the last file opened is
// ever heard, and a closed channel gets nothing.
TEST_F(Channel, ADecodingOvertakenByAnotherOpenOrACloseIsDropped) {
    WriteFile(dir / "a.wav", WaveBytes(120));
    WriteFile(dir / "b.wav", WaveBytes(50));
    RecordingOutput output;
    auto channel = Make("a.wav");
    channel->SetOutput(&output);
    channel->SetCommand("Open");
    channel->FileName = (dir / "b.wav").string();
    channel->SetCommand("Open");
    ASSERT_TRUE(WaitFor([&] { return output.calls.size() == 1; }));
    QTest::qWait(100);
    EXPECT_EQ(output.calls, std::vector<std::string>{"effect 3 1102"});
    channel->SetCommand("Open");
    channel->SetCommand("Close");
    channel.reset();
    QTest::qWait(100);
    EXPECT_EQ(output.calls, (std::vector<std::string>{"effect 3 1102", "effect 3 none"}));
}

TEST_F(Channel, MissingOrBrokenFilesAndOtherDevicesStaySilent) {
    WriteFile(dir / "junk.wav", {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v', 'e', '!', '!'});
    WriteFile(dir / "ok.wav", WaveBytes(50));
    struct Case { const char* file; const char* device; };
    for (const Case& c : {Case{"none.wav", "WaveAudio"}, Case{"junk.wav", "WaveAudio"},
                          Case{"ok.wav", "Sequencer"}}) {
        reports.clear();
        auto channel = Make(c.file);
        channel->DeviceType = c.device;
        channel->SetCommand("Open");
        channel->SetCommand("Play");
        EXPECT_EQ(channel->Mode(), WaveChannel::ModeNotOpen) << c.file;
        ASSERT_TRUE(WaitFor([&] { return !reports.empty(); }));
        QTest::qWait(80);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].second, WaveChannel::NotifyFailure);
    }
    EXPECT_TRUE(boxes.empty());
}

// The main window's handler rewinds each channel after its effect, so it plays again.
TEST_F(Channel, TheMainWindowRewindsAChannelAfterEachPlay) {
    OpenShown();
    WaveChannel& tile = *form->sndFX[1];
    for (int round = 0; round < 3; ++round) {
        ASSERT_EQ(tile.Position(), 0);
        tile.SetCommand("Play");
        ASSERT_EQ(tile.Mode(), WaveChannel::ModePlaying) << round;
        ASSERT_TRUE(WaitFor([&] { return tile.Mode() != WaveChannel::ModePlaying; }));
        ASSERT_TRUE(WaitFor([&] { return tile.Position() == 0; }));
    }
    // A report that comes while the channel still plays stops and rewinds it.
    tile.SetCommand("Play");
    form->sndFX_Done(1, WaveChannel::NotifySuperseded);
    EXPECT_EQ(tile.Mode(), WaveChannel::ModeStopped);
    EXPECT_EQ(tile.Position(), 0);
    // Other channels were left alone throughout.
    EXPECT_EQ(form->sndFX[0]->Mode(), WaveChannel::ModeStopped);
}

TEST_F(Channel, SoundOffPlaysNothingAndKeepsTheChannelsOpen) {
    OpenShown();
    form->mnuSndFX->trigger();
    ASSERT_FALSE(form->game().soundOn);
    PlaySound(form->game(), Sound::ThingMoved);
    for (auto& channel : form->sndFX) EXPECT_NE(channel->Mode(), WaveChannel::ModePlaying);
    EXPECT_EQ(form->sndFX[2]->Mode(), WaveChannel::ModeStopped);
    form->mnuSndFX->trigger();
    PlaySound(form->game(), Sound::ThingMoved);
    EXPECT_EQ(form->sndFX[2]->Mode(), WaveChannel::ModePlaying);
    EXPECT_EQ(form->sndFX[4]->Mode(), WaveChannel::ModeStopped);
}

// Switching sound off stops what plays there and then, however long its effect: the output is
// told at once, the channel is rewound, and no report of its end comes later.
TEST_F(Channel, SoundOffSilencesWhatPlaysAtOnce) {
    WriteFile(dir / "EOPUZ.WAV", WaveBytes(5000));
    OpenShown();
    ASSERT_TRUE(WaitFor([&] { return form->SoundSetUp(); }));
    RecordingOutput output;
    WaveChannel& end = *form->sndFX[3];
    end.SetOutput(&output);
    end.SetCommand("Open");
    output.calls.clear();  // whether it forgot an effect decoded before depends on the timing

    ASSERT_TRUE(WaitFor([&] { return end.Audible(); }));
    PlaySound(form->game(), Sound::LevelDone);
    PlaySound(form->game(), Sound::TileMoved);
    ASSERT_EQ(end.Mode(), WaveChannel::ModePlaying);
    form->mnuSndFX->trigger();
    EXPECT_EQ(end.Mode(), WaveChannel::ModeStopped);
    EXPECT_EQ(end.Position(), 0);
    EXPECT_EQ(form->sndFX[1]->Mode(), WaveChannel::ModeStopped);
    EXPECT_EQ(output.calls, (std::vector<std::string>{"effect 3 110250", "start 3", "stop 3"}));
    end.SetCommand("Close");
    end.SetOutput(nullptr);
}

TEST_F(Channel, GameWithoutWaveFilesPlaysSilently) {
    for (const char* name : {"ERROR.WAV", "MVTILE.WAV", "MVTHING.WAV", "EOPUZ.WAV", "BONUS.WAV"})
        std::filesystem::remove(dir / name);
    OpenShown();
    for (int16_t n = 0; n < SoundCount; ++n) PlaySound(form->game(), static_cast<Sound>(n));
    QTest::qWait(50);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(form->sndFX[i]->Mode(), WaveChannel::ModeNotOpen);
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
}  // namespace tumbix::ui::testing
