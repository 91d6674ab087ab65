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

#include "ui/after_first_paint.h"

namespace tumbix::ui {

namespace StartupProbe {

// Watches the window when the benchmark asks for it; otherwise does nothing.
inline void InstallIfAsked(QObject* window) {
    if (!qEnvironmentVariableIsSet("TUMBIX_STARTUP_PROBE")) return;
    new AfterFirstPaint(window, [] {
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

}  // namespace StartupProbe

}  // namespace tumbix::ui
