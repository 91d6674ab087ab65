// Helper of the sound-server test. "play DIR": opens the real main window over a game folder
// holding the wave files of DIR, left-clicks the gap (a refused action, so the error sound) and
// waits until the channel has played its effect and been rewound. "measure REC WAVE": checks that
// a recording of raw mono 16-bit samples holds the wave file's effect at its own level and length.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include "board/random.h"
#include "ui/frm_main.h"
#include "ui/message_box.h"
#include "ui/toolkit.h"

namespace {

using tumbix::ui::WaveChannel;

int Play(const std::string& waveDir, int argc, char** argv) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    tumbix::ui::InstallFontSubstitutions();

    QTemporaryDir game;
    if (!game.isValid()) return 2;
    const std::string appDir = game.path().toStdString() + "/";
    for (const char* name : {"ERROR.WAV", "MVTILE.WAV", "MVTHING.WAV", "EOPUZ.WAV", "BONUS.WAV"}) {
        std::error_code error;
        std::filesystem::copy_file(waveDir + "/" + name, appDir + name, error);
        if (error) {
            std::fprintf(stderr, "cannot copy %s: %s\n", name, error.message().c_str());
            return 2;
        }
    }
    int boxes = 0;
    tumbix::ui::SetMessageHook([&boxes](tumbix::ui::BoxKind, const std::string& text) {
        std::fprintf(stderr, "message box: %s\n", text.c_str());
        ++boxes;
        return false;
    });
    tumbix::ui::SetExitHook([](int) {});

    tumbix::GameRandom rng(7);
    tumbix::ui::frmMain form({appDir, appDir + "tumbix.ini", appDir, ""}, rng);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form, 5000)) return 2;

    int gap = -1;
    for (int i = 0; i < tumbix::CellCount; ++i) {
        const tumbix::Cell cell = tumbix::CellFromIndex(static_cast<int16_t>(i));
        if (form.game().board(cell.col, cell.row) == tumbix::GapCode) gap = i;
    }
    if (gap < 0) return 2;

    WaveChannel& error = *form.sndFX[0];
    if (error.Mode() != WaveChannel::ModeStopped) {
        std::fprintf(stderr, "the error channel did not open (mode %d)\n", error.Mode());
        return 1;
    }
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(form.imgTile[gap], Qt::LeftButton, {}, QPoint(22, 22));
    const bool started = error.Mode() == WaveChannel::ModePlaying;
    const qint64 returnedMs = clock.elapsed();
    while ((error.Mode() == WaveChannel::ModePlaying || error.Position() != 0) &&
           clock.elapsed() < 10000)
        QTest::qWait(5);
    const qint64 endedMs = clock.elapsed();
    // The device lags a little behind the channel's own clock; let the tail reach the server.
    QTest::qWait(1500);

    std::printf("audible=%d started=%d click_returned_ms=%lld ended_ms=%lld length_ms=%d boxes=%d\n",
                error.Audible() ? 1 : 0, started ? 1 : 0, static_cast<long long>(returnedMs),
                static_cast<long long>(endedMs), error.LengthMs(), boxes);
    std::fflush(stdout);
    const bool rewound = error.Mode() == WaveChannel::ModeStopped && error.Position() == 0;
    if (!started || !rewound || boxes != 0 || returnedMs > 100) return 1;
    return 0;
}

std::vector<int16_t> ReadSamples(const std::string& path, std::size_t skip) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    std::vector<int16_t> out;
    for (std::size_t i = skip; i + 1 < bytes.size(); i += 2)
        out.push_back(static_cast<int16_t>(uint8_t(bytes[i]) | uint8_t(bytes[i + 1]) << 8));
    return out;
}

// Offset of the samples of a mono 16-bit PCM wave file at the given rate.
std::optional<std::size_t> WaveDataOffset(const std::string& path, int rate) {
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
        if (std::memcmp(&b[at], "data", 4) == 0) return formatOk ? std::optional(at + 8) : std::nullopt;
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

struct Span {
    std::size_t first = 0, last = 0;
    int peak = 0;
    double rms = 0;
    bool found = false;
};

// The stretch from the first to the last sample louder than the threshold, and its loudness.
Span LoudSpan(const std::vector<int16_t>& s, int threshold) {
    Span span;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const int level = std::abs(int(s[i]));
        span.peak = std::max(span.peak, level);
        if (level > threshold) {
            if (!span.found) span.first = i;
            span.last = i;
            span.found = true;
        }
    }
    if (!span.found) return span;
    double sum = 0;
    for (std::size_t i = span.first; i <= span.last; ++i) sum += double(s[i]) * s[i];
    span.rms = std::sqrt(sum / double(span.last - span.first + 1));
    return span;
}

int Measure(const std::string& recording, const std::string& wave, int rate) {
    const std::optional<std::size_t> offset = WaveDataOffset(wave, rate);
    if (!offset) {
        std::fprintf(stderr, "%s is not a mono 16-bit wave file at %d per second\n", wave.c_str(),
                     rate);
        return 2;
    }
    const std::vector<int16_t> effect = ReadSamples(wave, *offset);
    const std::vector<int16_t> heard = ReadSamples(recording, 0);
    const Span own = LoudSpan(effect, 0);
    const int threshold = std::max(own.peak / 10, 100);
    const Span want = LoudSpan(effect, threshold);
    const Span got = LoudSpan(heard, threshold);
    const double msPer = 1000.0 / rate;
    const double wantMs = double(want.last - want.first + 1) * msPer;
    const double gotMs = got.found ? double(got.last - got.first + 1) * msPer : 0;
    std::printf("recorded %.0f ms: peak %d, loud for %.0f ms at RMS %.0f; the effect: peak %d, "
                "loud for %.0f ms at RMS %.0f\n",
                double(heard.size()) * msPer, got.peak, gotMs, got.rms, own.peak, wantMs, want.rms);
    if (!got.found) {
        std::printf("the recording is silence\n");
        return 1;
    }
    const double ratio = got.rms / want.rms;
    // The server may lose a block of a few tens of milliseconds at either edge as its sink
    // wakes up; a player that cuts an effect short loses far more.
    const bool lengthOk = gotMs >= 0.6 * wantMs && gotMs <= 1.25 * wantMs + 40;
    const bool levelOk = ratio > 0.5 && ratio < 2.0;
    if (!lengthOk) std::printf("the loud stretch is not the effect's length\n");
    if (!levelOk) std::printf("the level is %.2f times the effect's own\n", ratio);
    return lengthOk && levelOk ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "play" && argc == 3) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        return Play(argv[2], argc, argv);
    }
    if (command == "measure" && argc == 5) return Measure(argv[2], argv[3], std::atoi(argv[4]));
    std::fprintf(stderr, "usage: %s play WAVE_DIR | measure RECORDING WAVE RATE\n", argv[0]);
    return 2;
}
