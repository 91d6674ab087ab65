// SPDX-License-Identifier: MIT
#include "ui/stop_signals.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>

namespace tumbix::ui {
namespace {

constexpr std::array<int, 3> Watched = {SIGINT, SIGTERM, SIGHUP};

// The handler may only write to the pipe: everything else happens when the event loop reads it.
int writeEnd = -1;
volatile std::sig_atomic_t pending = 0;

void OnStopSignal(int signal) {
    if (pending) {
        // The first one was not answered: let this one do what it would have done.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    pending = 1;
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(writeEnd, &byte, 1);
    errno = saved;
}

}  // namespace

struct StopSignals::Watch {
    std::array<int, 2> pipe{-1, -1};
    std::array<struct sigaction, Watched.size()> previous{};
    std::array<bool, Watched.size()> taken{};
    std::unique_ptr<QSocketNotifier> notifier;
};

StopSignals::StopSignals(std::function<void()> close) : watch_(std::make_unique<Watch>()) {
    if (pipe2(watch_->pipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;  // signals stay as they are
    writeEnd = watch_->pipe[1];
    pending = 0;
    watch_->notifier =
        std::make_unique<QSocketNotifier>(watch_->pipe[0], QSocketNotifier::Read);
    QObject::connect(watch_->notifier.get(), &QSocketNotifier::activated,
                     [readEnd = watch_->pipe[0], close = std::move(close)] {
                         char bytes[16];
                         while (read(readEnd, bytes, sizeof bytes) > 0) {
                         }
                         close();
                         // A close that did not end the program leaves it listening again.
                         pending = 0;
                     });
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < Watched.size(); ++i) {
        // A signal the starter chose to ignore (nohup) stays ignored.
        if (sigaction(Watched[i], nullptr, &watch_->previous[i]) != 0 ||
            watch_->previous[i].sa_handler == SIG_IGN)
            continue;
        watch_->taken[i] = sigaction(Watched[i], &action, nullptr) == 0;
    }
}

StopSignals::~StopSignals() {
    if (watch_->pipe[0] < 0) return;
    for (std::size_t i = 0; i < Watched.size(); ++i)
        if (watch_->taken[i]) sigaction(Watched[i], &watch_->previous[i], nullptr);
    watch_->notifier.reset();
    writeEnd = -1;
    ::close(watch_->pipe[0]);
    ::close(watch_->pipe[1]);
}

}  // namespace tumbix::ui
