// SPDX-License-Identifier: MIT
// Two copies of the game on one settings file, in every order of their starts, resets, new bests
// and exits: a reset is saved when it is made, every later best raises over what the file holds
// at that moment, so no best made after a reset is ever lost.
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

#include "levels/best_scores.h"
#include "levels/session.h"
#include "levels_fixture.h"
#include "tests/support/memory_ini_storage.h"

namespace tumbix::testing {
namespace {

enum class Event { Start, Reset, Best, Exit };

struct Step {
    int copy;
    Event event;
};

// One copy of the game with its own screen and settings module, over the shared storage.
struct Copy {
    Copy(IniStorage& storage, uint64_t seed) : rng(seed), game(screen, rng), ini(screen, storage) {}
    RecordingScreen screen;
    GameRandom rng;
    Game game;
    Z_INI ini;
};

// Every order of the two copies' steps that keeps each copy's own steps in order.
void Interleavings(const std::vector<Step>& a, const std::vector<Step>& b, std::vector<Step>& order,
                   const std::function<void(const std::vector<Step>&)>& visit) {
    const std::size_t i = static_cast<std::size_t>(
        std::count_if(order.begin(), order.end(), [](const Step& s) { return s.copy == 0; }));
    const std::size_t j = order.size() - i;
    if (i == a.size() && j == b.size()) return visit(order);
    for (const auto* steps : {&a, &b}) {
        const std::size_t at = steps == &a ? i : j;
        if (at == steps->size()) continue;
        order.push_back((*steps)[at]);
        Interleavings(a, b, order, visit);
        order.pop_back();
    }
}

std::string Describe(const std::vector<Step>& order) {
    std::ostringstream text;
    for (const Step& s : order) {
        text << "AB"[s.copy] << ":"
             << (s.event == Event::Start ? "start" : s.event == Event::Reset ? "reset"
                 : s.event == Event::Best ? "best" : "exit")
             << " ";
    }
    return text.str();
}

TEST(TwoCopies, NoOrderOfResetsBestsAndExitsLosesABestMadeAfterAReset) {
    const std::string file = "/game/tumbix.ini";
    // Copy A's best lies under the stored 100, so it is a best only after a reset; B's above it.
    const int16_t bestOf[2] = {90, 191};
    const std::vector<std::vector<Event>> middles = {
        {}, {Event::Reset}, {Event::Best}, {Event::Reset, Event::Best}, {Event::Best, Event::Reset}};
    int orders = 0;
    for (const auto& middleA : middles) {
        for (const auto& middleB : middles) {
            std::vector<Step> steps[2];
            for (int c = 0; c < 2; ++c) {
                steps[c].push_back({c, Event::Start});
                for (Event e : c == 0 ? middleA : middleB) steps[c].push_back({c, e});
                steps[c].push_back({c, Event::Exit});
            }
            std::vector<Step> order;
            Interleavings(steps[0], steps[1], order, [&](const std::vector<Step>& run) {
                ++orders;
                SCOPED_TRACE(Describe(run));
                MemoryIniStorage storage;
                storage.files[file] = "[General]\r\nLastLevel=1\r\n[Scores]\r\nL1=100\r\nL2=50\r\n";
                Copy copies[2] = {Copy(storage, 1), Copy(storage, 2)};
                // What the file must hold: a reset clears it, a best raises it.
                int16_t expectedL1 = 100;
                bool reset = false;
                for (const Step& s : run) {
                    Copy& c = copies[s.copy];
                    switch (s.event) {
                        case Event::Start:
                            c.game.iniFile = file;
                            LoadGameSettings(c.game, c.ini);
                            break;
                        case Event::Reset:
                            c.screen.yesNoAnswers.push_back(true);
                            ResetAllScores(c.game);
                            expectedL1 = 0;
                            reset = true;
                            break;
                        case Event::Best: {
                            c.game.curLevel = 1;
                            c.game.score = bestOf[s.copy];
                            const EndOfLevelReport report = RecordLevelEnd(c.game);
                            // Compared with the file as it stands, not as this copy read it.
                            const bool beaten = bestOf[s.copy] > expectedL1;
                            EXPECT_EQ(report.comment,
                                      std::string(beaten ? "You beat" : "You did not beat") +
                                          " your previous score for this level (" +
                                          NumText(expectedL1) + ")" + (beaten ? "!" : ""));
                            expectedL1 = std::max(expectedL1, bestOf[s.copy]);
                            EXPECT_EQ(c.game.bestScore[0], expectedL1);
                            break;
                        }
                        case Event::Exit: {
                            Z_INI::SaveSequence save(c.ini);
                            StoreGameSettings(c.game, c.ini);
                            break;
                        }
                    }
                    EXPECT_EQ(ReadIniValue(storage, file, "Scores", "L1"), NumText(expectedL1));
                }
                EXPECT_EQ(ReadIniValue(storage, file, "Scores", "L2"), reset ? "0" : "50");
                EXPECT_TRUE(copies[0].screen.messages.empty());
                EXPECT_TRUE(copies[1].screen.messages.empty());
            });
        }
    }
    EXPECT_GT(orders, 500);
}

}  // namespace
}  // namespace tumbix::testing
