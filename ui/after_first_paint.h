// SPDX-License-Identifier: MIT
// Runs an action once, after a window's first paint has been flushed to the screen: the work the
// first frame must not wait for, and the start-up benchmark's reading.
#pragma once

#include <functional>
#include <utility>

#include <QEvent>
#include <QObject>
#include <QTimer>

namespace tumbix::ui {

class AfterFirstPaint : public QObject {
public:
    // Owned by the window. Of two installed on one window, the later one's action runs first.
    AfterFirstPaint(QObject* window, std::function<void()> action)
        : QObject(window), action_(std::move(action)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued: the paint and its flush finish first.
            QTimer::singleShot(0, this, [this] {
                action_();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> action_;
};

}  // namespace tumbix::ui
