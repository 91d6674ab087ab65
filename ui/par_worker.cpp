// SPDX-License-Identifier: MIT
// The par search on its own thread, one board at a time.
#include "ui/par_worker.h"

#include "levels/par.h"

namespace tumbix::ui {

namespace {

// Work between two looks for a newer board or the end: a few milliseconds.
constexpr int64_t SliceUnits = 500;

}  // namespace

ParWorker::ParWorker(Game& game) : game_(game) {}

ParWorker::~ParWorker() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void ParWorker::Start() {
    // The search copies the board here, on the window's thread; the game is not touched again
    // until the result comes back.
    auto search = std::make_shared<ParSearch>(game_);
    {
        std::lock_guard lock(mutex_);
        next_ = std::move(search);
        ++generation_;
    }
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    wake_.notify_one();
}

void ParWorker::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return quit_ || next_; });
        if (quit_) return;
        std::shared_ptr<ParSearch> search = std::move(next_);
        const uint64_t generation = generation_;
        lock.unlock();
        bool done = false;
        bool current = true;
        while (!done && current) {
            done = search->Work(SliceUnits);
            std::lock_guard look(mutex_);
            current = !quit_ && generation_ == generation;
        }
        if (done && current) {
            const ParReport result = search->Result();
            const uint32_t levelStart = search->LevelStart();
            // Queued to the window's thread; dropped there if the board has changed since.
            QMetaObject::invokeMethod(
                this, [this, levelStart, result] { ReportPar(game_, levelStart, result); },
                Qt::QueuedConnection);
        }
        lock.lock();
    }
}

}  // namespace tumbix::ui
