// SPDX-License-Identifier: MIT
// For the start-up benchmark only: installed when TUMBIX_STARTUP_PROBE is set, the first paint of
// a window prints "first-paint <steady clock ns> <VmRSS kB>" and leaves the event loop. The game
// and the bare window it is measured against share it, so both report the same moment.
#pragma once

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

namespace tumbix::ui {

class StartupProbe : public QObject {
public:
    using QObject::QObject;

    // Watches the window when the benchmark asks for it; otherwise does nothing.
    static void InstallIfAsked(QObject* window) {
        if (qEnvironmentVariableIsSet("TUMBIX_STARTUP_PROBE"))
            window->installEventFilter(new StartupProbe(window));
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Queued, so the whole window has been painted and flushed when it runs.
            QTimer::singleShot(0, this, [] {
                const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                    std::chrono::steady_clock::now().time_since_epoch())
                                    .count();
                long rssKb = -1;
                std::ifstream status("/proc/self/status");
                for (std::string line; std::getline(status, line);)
                    if (line.rfind("VmRSS:", 0) == 0) rssKb = std::stol(line.substr(6));
                std::printf("first-paint %lld %ld\n", static_cast<long long>(ns), rssKb);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

}  // namespace tumbix::ui
