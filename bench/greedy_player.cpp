// SPDX-License-Identifier: MIT
// The greedy player. Every click goes through the game's code by ReplayLine, one at a time.
#include "bench/greedy_player.h"

#include <set>
#include <string>

#include "board/sliding.h"

namespace tumbix::bench {

namespace {

constexpr int16_t Goal = CellCount - 1;
constexpr int MaxSlides = 200;

bool Enterable(TileCode c) { return (c >= 'A' && c <= 'P' && c != 'H'); }

struct Play {
    Position at;
    Line line;

    // One click; false when refused. `ended` says whether it ended the level.
    bool Try(Click c, Position& after, int16_t& score, bool& ended) const {
        auto r = ReplayLine(at, {c});
        if (!r) return false;
        after = r->end;
        score = r->score;
        ended = r->goal;
        return true;
    }
    void Take(Click c, const Position& after, int16_t score, bool ended) {
        at = after;
        line.clicks.push_back(c);
        line.score = score;
        line.goal = ended;
    }
};

// Walks to every unvisited tile it can, in cell order, until none is left; routes that would end
// the level on the way are left for the goal step.
void TakeEverything(Play& p) {
    bool progress = true;
    while (progress) {
        progress = false;
        for (int16_t cell = 0; cell < CellCount; ++cell) {
            if (cell == Goal || !Enterable(p.at.cells[static_cast<size_t>(cell)])) continue;
            Position after;
            int16_t score = 0;
            bool ended = false;
            if (p.Try({cell, RightButton}, after, score, ended) && !ended && score > p.at.score) {
                p.Take({cell, RightButton}, after, score, ended);
                progress = true;
            }
        }
    }
}

std::string Key(const Position& p) {
    return std::string(p.cells.begin(), p.cells.end()) + char(p.thingCol) + char(p.thingRow);
}

}  // namespace

Line PlayGreedy(const Position& start) {
    Play p{start, Line{{}, start.score, false}};
    std::set<std::string> seen;
    for (int slides = 0; slides <= MaxSlides; ++slides) {
        TakeEverything(p);
        seen.insert(Key(p.at));
        Position after;
        int16_t score = 0;
        bool ended = false;
        if (p.Try({Goal, RightButton}, after, score, ended) && ended) {
            p.Take({Goal, RightButton}, after, score, ended);
            return p.line;
        }
        // The slide that gains most once everything it opens is taken; a slide onto the goal
        // wins outright, and a slide back to a board already seen is never made.
        std::optional<Play> bestSlide;
        for (int16_t cell = 0; cell < CellCount; ++cell) {
            if (!p.Try({cell, LeftButton}, after, score, ended)) continue;
            Play next = p;
            next.Take({cell, LeftButton}, after, score, ended);
            if (ended) return next.line;
            TakeEverything(next);
            if (seen.count(Key(next.at))) continue;
            if (!bestSlide || next.at.score > bestSlide->at.score) bestSlide = next;
        }
        if (!bestSlide) break;
        p = *bestSlide;
    }
    return p.line;
}

}  // namespace tumbix::bench
