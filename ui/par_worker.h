// SPDX-License-Identifier: MIT
// The par search of the desktop game: on a worker thread from every level start, so that the
// board's first frame and the player's clicks never wait for it, and its result handed to the
// game on the window's thread.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <QObject>

#include "board/game.h"

namespace tumbix {
class ParSearch;
}

namespace tumbix::ui {

class ParWorker : public QObject {
public:
    explicit ParWorker(Game& game);
    // Stops a search still running, which takes one slice of its work, and ends the thread.
    ~ParWorker() override;

    // Searches the board in play, as its level has just started, in place of any earlier one.
    void Start();

private:
    void Run();

    Game& game_;
    // A thread of its own that sleeps between searches: a pooled thread would wake the idle
    // game when it expires.
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::shared_ptr<ParSearch> next_;  // the search waiting to start
    uint64_t generation_ = 0;          // counts Start calls; a search of an older one stops
    bool quit_ = false;
};

}  // namespace tumbix::ui
