// SPDX-License-Identifier: MIT
// Shared pieces of the window tests: a game directory of its own with short wave files, hooks
// that answer message boxes and catch the end of the program, and a way to act on a modal
// window while it runs its own event loop.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "assets/wave.h"
#include "board/random.h"
#include "board/thing.h"
#include "board/tiles.h"
#include "ui/frm_main.h"
#include "ui/message_box.h"

namespace tumbix::ui::testing {

// A silent mono 16-bit PCM wave file of the given length at 8000 samples per second.
inline std::vector<char> WaveBytes(int ms) {
    const std::vector<uint8_t> bytes =
        EncodeWav(std::vector<int16_t>(static_cast<size_t>(8 * ms), 0), 8000);
    return std::vector<char>(bytes.begin(), bytes.end());
}

inline void WriteFile(const std::filesystem::path& path, const std::vector<char>& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// How long a wait for something that comes in milliseconds may last before it counts as never
// coming: long enough that no load on the machine reaches it, so that it only ends a hang.
inline constexpr int HangMs = 30000;

// Runs the event loop until the condition holds or the time is up.
inline bool WaitFor(const std::function<bool()>& condition, int timeoutMs = HangMs) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs) return false;
        QTest::qWait(5);
    }
    return true;
}

// Acts on the next modal window as soon as it is open. If none opens within the time, the
// action is dropped and `missed` is set, so the test fails instead of hanging.
class WhenModal {
public:
    explicit WhenModal(std::function<void(QWidget*)> action, int timeoutMs = HangMs)
        : action_(std::move(action)) {
        clock_.start();
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this, timeoutMs] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                timer_.stop();
                QPointer<QWidget> window = modal;
                // A window the action failed to close is closed later, so the test goes on.
                QTimer::singleShot(timeoutMs, [this, window] {
                    if (window && window->isVisible()) {
                        stuck = true;
                        window->close();
                    }
                });
                action_(modal);
            } else if (clock_.elapsed() > timeoutMs) {
                timer_.stop();
                missed = true;
            }
        });
        timer_.start();
    }
    bool missed = false;
    bool stuck = false;

private:
    std::function<void(QWidget*)> action_;
    QTimer timer_;
    QElapsedTimer clock_;
};

// Six rows of eight codes. The Thing is then put on (thingCol, thingRow).
inline void LayBoard(frmMain& form, const std::vector<std::string>& rows, int16_t thingCol,
                     int16_t thingRow) {
    Game& g = form.game();
    for (int16_t row = 1; row <= 6; ++row)
        for (int16_t col = 1; col <= 8; ++col) SetTile(g, rows[row - 1][col - 1], col, row);
    MoveThingTo(g, thingCol, thingRow);
}

// The Thing on a visited cross at (1,1), two unvisited straights to its right, the gap below it.
inline const std::vector<std::string> SmallBoard = {
    "QGGHHHHH", "XHHHHHHH", "HHHHHHHH", "HHHHHHHH", "HHHHHHHH", "HHHHHHHH"};

// A game directory in a temporary folder, with the five wave files, and the hooks in place.
class GameDir : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("tumbix-ui-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        for (const char* name : {"ERROR.WAV", "MVTILE.WAV", "MVTHING.WAV", "EOPUZ.WAV", "BONUS.WAV"})
            WriteFile(dir / name, WaveBytes(40));
        SetMessageHook([this](BoxKind kind, const std::string& text) {
            boxes.push_back(text);
            if (kind == BoxKind::Ok || answers.empty()) return false;
            bool answer = answers.front();
            answers.pop_front();
            return answer;
        });
        SetExitHook([this](int code) { exits.push_back(code); });
    }

    void TearDown() override {
        form.reset();
        SetMessageHook(nullptr);
        SetExitHook(nullptr);
        OverrideScreen(std::nullopt);
        std::filesystem::remove_all(dir);
    }

    CommonPaths Paths() const {
        const std::string appDir = dir.string() + "/";
        return {appDir, appDir + "tumbix.ini", appDir, ""};
    }

    std::filesystem::path IniPath() const { return dir / "tumbix.ini"; }

    void WriteIni(const std::string& text) {
        std::ofstream(IniPath(), std::ios::binary) << text;
    }

    frmMain& Open() {
        form = std::make_unique<frmMain>(Paths(), rng);
        return *form;
    }

    // Shown and active, as keyboard shortcuts need, and painted once, so that its sound
    // channels are set up.
    frmMain& OpenShown() {
        Open();
        form->show();
        QApplication::setActiveWindow(form.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get(), HangMs));
        EXPECT_TRUE(WaitFor([this] { return form->SoundSetUp(); }));
        return *form;
    }

    std::filesystem::path dir;
    GameRandom rng{12345};
    std::unique_ptr<frmMain> form;
    std::vector<std::string> boxes;
    std::deque<bool> answers;
    std::vector<int> exits;
};

}  // namespace tumbix::ui::testing
