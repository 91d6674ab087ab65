// SPDX-License-Identifier: MIT
// A request to stop from outside (a terminal's Ctrl+C, a closed terminal, the system ending the
// session) closes the game as its own Exit does, so the run's scores are stored, not lost.
#pragma once

#include <functional>
#include <memory>

namespace tumbix::ui {

// While one lives, SIGINT, SIGTERM and SIGHUP call `close` from the event loop (never from the
// signal handler itself). A second signal before the first one's `close` has run ends the
// program as the signal would, so a game that no longer answers can still be stopped. The
// handlers in place before are put back when it goes; a signal ignored at start (nohup) stays
// ignored. One at a time.
class StopSignals {
public:
    explicit StopSignals(std::function<void()> close);
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    struct Watch;
    std::unique_ptr<Watch> watch_;
};

}  // namespace tumbix::ui
