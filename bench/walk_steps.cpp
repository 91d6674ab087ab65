// SPDX-License-Identifier: MIT
// Times the walk's steps in the real main window: walks of 23 steps, one after another, each
// step's moment taken when the Thing's picture moves. Walks alternate between the game's walk
// timer as it is (a precise timer) and the same timer made coarse, for comparison in the same
// run. Prints the spread of the step intervals of each; never passes or fails on a time.
// Usage: walk_steps [WALKS]   (run it on a real display: ./scripts/walk-steps)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "board/random.h"
#include "board/thing.h"
#include "board/tiles.h"
#include "ui/frm_main.h"
#include "ui/message_box.h"
#include "ui/toolkit.h"

namespace {

using Clock = std::chrono::steady_clock;

class MoveWatch : public QObject {
public:
    std::vector<Clock::time_point> moves;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Move) moves.push_back(Clock::now());
        return false;
    }
};

struct Spread {
    std::vector<double> intervals;
    void Print(const char* what) const {
        if (intervals.empty()) return;
        std::vector<double> v = intervals;
        std::sort(v.begin(), v.end());
        auto at = [&](double q) { return v[std::size_t(q * double(v.size() - 1))]; };
        std::printf("  %-22s %4zu intervals: min %6.2f  median %6.2f  max %6.2f ms"
                    "  (95%% within %6.2f..%6.2f)\n",
                    what, v.size(), v.front(), at(0.5), v.back(), at(0.025), at(0.975));
    }
};

}  // namespace

int main(int argc, char** argv) {
    const int walks = argc > 1 ? std::max(2, std::atoi(argv[1])) : 8;
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    tumbix::ui::InstallFontSubstitutions();
    tumbix::ui::SetMessageHook([](tumbix::ui::BoxKind, const std::string&) { return false; });
    tumbix::ui::SetExitHook([](int) {});

    QTemporaryDir dir;
    const std::string appDir = dir.path().toStdString() + "/";
    tumbix::GameRandom rng(1);
    tumbix::ui::frmMain form({appDir, appDir + "tumbix.ini", appDir, ""}, rng);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form, 5000)) return 2;
    QTest::qWait(500);
    tumbix::Game& g = form.game();
    g.soundOn = false;  // the steps only

    MoveWatch watch;
    form.imgThing->installEventFilter(&watch);
    Spread precise, coarse;
    // Along row 1, down, back along row 2, down, along row 3: never near the goal.
    const std::string route = "rrrrrrrdllllllldrrrrrrr";
    for (int walk = 0; walk < walks; ++walk) {
        const bool isPrecise = walk % 2 == 0;
        form.tmrMoveThing->setTimerType(isPrecise ? Qt::PreciseTimer : Qt::CoarseTimer);
        tumbix::MoveThingTo(g, 1, 1);
        QTest::qWait(200);  // the picture's move and its repaint, before the walk
        watch.moves.clear();
        g.thingPath = route;
        tumbix::StartThingWalk(g);
        // A plain event loop: QTest::qWait sleeps between its slices and would delay the ticks.
        QEventLoop loop;
        QTimer poll;
        QElapsedTimer clock;
        clock.start();
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!form.tmrMoveThing->isActive() || clock.elapsed() > 10000) loop.quit();
        });
        poll.start(50);
        loop.exec();
        Spread& spread = isPrecise ? precise : coarse;
        for (std::size_t i = 1; i < watch.moves.size(); ++i)
            spread.intervals.push_back(
                std::chrono::duration<double, std::milli>(watch.moves[i] - watch.moves[i - 1])
                    .count());
    }
    form.tmrMoveThing->setTimerType(Qt::PreciseTimer);
    std::printf("walk steps in the main window, %d walks of %zu steps, alternating:\n", walks,
                route.size());
    precise.Print("precise (the game)");
    coarse.Print("coarse (for comparison)");
    return 0;
}
