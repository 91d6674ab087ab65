// SPDX-License-Identifier: MIT
// The solver. Every click it considers is played on a private game through the game's own mouse
// handler: a slide through SlideTiles, a walk through SendThingTo's route search and then the
// walk timer's ticks one by one, and the end of the level wherever CheckLevelDone finds it. The
// search itself only chooses which clicks to try.
//
// Why this search: walking costs nothing and never changes the track, so the Thing may as well
// take every tile it can reach before the next slide, and the states worth comparing are those
// "after the harvest". Each move of the search is one slide (with, if it helps, a walk first to
// put the Thing on the run so the slide carries it) followed by the harvest. The number of slides
// is then the depth, and states at the same depth compare fairly by score, which makes a beam
// search the natural fit: it reaches the goal quickly at a small width and improves steadily as
// the width doubles, run after run, which is what an anytime answer needs. A transposition table
// merges states that differ only in where the Thing stands inside its patch of track, and a state
// that cannot beat the best line found even if it took every tile left is dropped. Deeper exact
// searches (IDA*) have no admissible bound tight enough here: any tile can still be slid into
// reach, so the bound is loose and the tree of twelve slides a level too wide to close.
#include "board/solver.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "board/fault.h"
#include "board/game.h"
#include "board/quiet_screen.h"
#include "board/sliding.h"
#include "board/thing.h"

namespace tumbix {

namespace {

constexpr int16_t GoalIndex = CellCount - 1;
// Solver clicks per millisecond of budget: about two thirds of the rate measured on the
// development machine, so that the work is done well inside the time on a busy machine too.
constexpr int64_t ClicksPerMs = 180;
// In the beam, a cell nearer the goal is worth this many points: enough to keep lines heading
// for the goal while they harvest, too little to give up a tile for it.
constexpr int GoalWeight = 3;
// A line never needs more slides than this; it only bounds a run on a board that never ends.
constexpr int MaxDepth = 120;

// What entering a code gains: 5 for unvisited track, the bonus for "M" to "P", else nothing.
int16_t EntryValue(TileCode c) {
    if (c >= 'M' && c <= 'P') return BonusValue(c);
    if (c >= 'A' && c <= 'L' && c != 'H') return 5;
    return 0;
}

enum : uint8_t { Up = 1, Down = 2, LeftSide = 4, RightSide = 8 };

uint8_t LinkMask(TileCode c) {
    const char* links = TileLinks(c);
    uint8_t mask = 0;
    for (const char* l = links ? links : "x"; *l; ++l) {
        switch (*l) {
            case 'u': mask |= Up; break;
            case 'd': mask |= Down; break;
            case 'l': mask |= LeftSide; break;
            case 'r': mask |= RightSide; break;
            default: break;
        }
    }
    return mask;
}

struct State {
    std::array<TileCode, CellCount> cells{};
    int16_t thing = 0;  // cell index
    int16_t score = 0;
};

State StateOf(const Position& p) {
    return State{p.cells, CellIndex(p.thingCol, p.thingRow), p.score};
}

Position PositionOfState(const State& s) {
    const Cell c = CellFromIndex(s.thing);
    return Position{s.cells, c.col, c.row, s.score};
}

int Potential(const State& s) {
    int sum = 0;
    for (TileCode c : s.cells) sum += EntryValue(c);
    return sum;
}

// The cells joined to the Thing's by links that both neighbours answer, nearest first. Only a
// filter: the route search follows exactly these links, so a cell outside them is always refused.
struct Patch {
    std::vector<int16_t> cells;  // breadth-first from the Thing
    uint64_t member = 0;
    int16_t lowest = CellCount;
};

Patch PatchOf(const State& s) {
    std::array<uint8_t, CellCount> mask{};
    for (int16_t i = 0; i < CellCount; ++i) mask[i] = LinkMask(s.cells[i]);
    Patch patch;
    patch.cells.reserve(CellCount);
    patch.cells.push_back(s.thing);
    patch.member = uint64_t{1} << s.thing;
    for (size_t next = 0; next < patch.cells.size(); ++next) {
        const int16_t i = patch.cells[next];
        patch.lowest = std::min(patch.lowest, i);
        const int16_t col = i % BoardCols;
        const int16_t row = i / BoardCols;
        auto visit = [&](bool inside, uint8_t side, int16_t j, uint8_t back) {
            if (!inside || !(mask[i] & side) || !(mask[j] & back)) return;
            if (patch.member & (uint64_t{1} << j)) return;
            patch.member |= uint64_t{1} << j;
            patch.cells.push_back(j);
        };
        visit(row > 0, Up, static_cast<int16_t>(i - BoardCols), Down);
        visit(row < BoardRows - 1, Down, static_cast<int16_t>(i + BoardCols), Up);
        visit(col > 0, LeftSide, static_cast<int16_t>(i - 1), RightSide);
        visit(col < BoardCols - 1, RightSide, static_cast<int16_t>(i + 1), LeftSide);
    }
    return patch;
}

// How far the Thing's patch is from the goal, in cells.
int GoalDistance(const Patch& patch) {
    int d = BoardCols + BoardRows;
    for (int16_t i : patch.cells) {
        d = std::min(d, (BoardCols - 1 - i % BoardCols) + (BoardRows - 1 - i / BoardCols));
    }
    return d;
}

uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
    return h;
}

// Two states with the same codes whose Things stand in the same patch play alike: walking
// between them is free.
uint64_t KeyOf(const State& s, int16_t patchLowest) {
    uint64_t h = 1469598103934665603ULL;
    for (size_t i = 0; i < CellCount; i += 8) {
        uint64_t word = 0;
        for (size_t k = 0; k < 8; ++k) word |= uint64_t(uint8_t(s.cells[i + k])) << (8 * k);
        h = Mix(h, word);
    }
    return Mix(h, static_cast<uint64_t>(patchLowest));
}

// The best score each state key has reached in a run. Keys are only added, and all cleared
// between runs, so a table of open slots serves: faster than a standard map of nodes, and far
// smaller in the page's module.
class ScoreTable {
public:
    ScoreTable() { Clear(); }

    void Clear() {
        slots_.assign(64, Slot{});
        count_ = 0;
    }

    // The score held for the key and whether the key is new, in which case it now holds `score`.
    std::pair<int16_t&, bool> Insert(uint64_t key, int16_t score) {
        if (2 * (count_ + 1) > slots_.size()) Grow();
        Slot& slot = Find(key);
        const bool fresh = !slot.used;
        if (fresh) {
            slot = Slot{key, score, true};
            ++count_;
        }
        return {slot.score, fresh};
    }

    int16_t& operator[](uint64_t key) { return Insert(key, 0).first; }

private:
    struct Slot {
        uint64_t key = 0;
        int16_t score = 0;
        bool used = false;
    };

    // The key's slot, or the empty one where it would go. The keys are Mix's sums, whose low
    // bits are not spread well: the multiplication brings the high bits down.
    Slot& Find(uint64_t key) {
        const size_t mask = slots_.size() - 1;
        size_t i = static_cast<size_t>((key * 0x9E3779B97F4A7C15ULL) >> 32) & mask;
        while (slots_[i].used && slots_[i].key != key) i = (i + 1) & mask;
        return slots_[i];
    }

    void Grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        for (const Slot& slot : old) {
            if (slot.used) Find(slot.key) = slot;
        }
    }

    std::vector<Slot> slots_;
    size_t count_ = 0;
};

// A screen that shows nothing; it only notes that the level ended. The sandbox's game has no
// level flow, so a trapped error reaches it as a message: a broken rule, never a position.
class SandboxScreen final : public QuietScreen {
public:
    bool ended = false;
    void LevelEnding(int16_t, int16_t) override { ended = true; }
    void ShowMessage(const std::string& text, Answer<>) override {
        Fault<std::logic_error>("solver: trapped error " + text);
    }
};

class NoDraws final : public RandomSource {
public:
    void ReseedFromClock() override {}
    float Draw() override { return 0.0f; }
};

enum class Outcome { Refused, Played, Ended };

// A private game the clicks are played on.
class Sandbox {
public:
    Sandbox() : game_(screen_, rng_) { game_.soundOn = false; }

    void Load(const State& s) {
        for (int16_t i = 0; i < CellCount; ++i) {
            const Cell c = CellFromIndex(i);
            game_.board(c.col, c.row) = s.cells[static_cast<size_t>(i)];
        }
        const Cell t = CellFromIndex(s.thing);
        game_.thingCol = t.col;
        game_.thingRow = t.row;
        game_.score = s.score;
        game_.thingPath.clear();
        game_.walkTimer = WalkTimer{};
        game_.bonusHit = false;
        screen_.ended = false;
    }

    State Save() const {
        State s;
        for (int16_t i = 0; i < CellCount; ++i) s.cells[static_cast<size_t>(i)] = game_.board.AtIndex(i);
        s.thing = CellIndex(game_.thingCol, game_.thingRow);
        s.score = game_.score;
        return s;
    }

    int16_t score() const { return game_.score; }

    // One mouse-up, and for a route its whole walk, tick by tick as the timer would run it.
    Outcome Play(Click click) {
        ++clicks;
        const Cell c = CellFromIndex(click.cell);
        const bool wasGap = game_.board(c.col, c.row) == GapCode;
        ClickCell(game_, click.cell, click.button);
        if (click.button == LeftButton) {
            if (screen_.ended) return Outcome::Ended;
            // A slide leaves the gap on the clicked cell; a refused one changes nothing.
            return !wasGap && game_.board(c.col, c.row) == GapCode ? Outcome::Played : Outcome::Refused;
        }
        if (!game_.walkTimer.enabled) return Outcome::Refused;
        for (int ticks = 0; game_.walkTimer.enabled; ++ticks) {
            // A route holds at most one move per link of the board.
            if (ticks > 4 * CellCount) Fault<std::logic_error>("solver: a walk did not end");
            WalkStep(game_);
        }
        return screen_.ended ? Outcome::Ended : Outcome::Played;
    }

    int64_t clicks = 0;

private:
    SandboxScreen screen_;
    NoDraws rng_;
    Game game_;
};

}  // namespace

Position PositionOf(const Game& g) {
    Position p;
    for (int16_t i = 0; i < CellCount; ++i) p.cells[static_cast<size_t>(i)] = g.board.AtIndex(i);
    p.thingCol = g.thingCol;
    p.thingRow = g.thingRow;
    p.score = g.score;
    return p;
}

int16_t ScoreBound(const Position& p) {
    const int bound = p.score + Potential(StateOf(p));
    return static_cast<int16_t>(std::min<int>(bound, INT16_MAX));
}

int64_t WorkForBudget(std::chrono::milliseconds budget) {
    return std::max<int64_t>(0, budget.count()) * ClicksPerMs;
}

struct Solver::Search {
    struct Node {
        State s;
        int32_t parent = -1;
        uint32_t clickBegin = 0;
        uint32_t clickCount = 0;
    };
    struct Child {
        State s;
        std::vector<Click> clicks;
        int32_t parent = -1;
        uint64_t key = 0;
        int rank = 0;
    };

    State start;
    int64_t workLimit = 0;
    std::chrono::nanoseconds timeLimit{};
    std::chrono::nanoseconds timeSpent{};
    Sandbox box;

    Line best;            // to the goal once bestIsGoal
    bool bestIsGoal = false;
    bool finished = false;
    bool cutShort = false;
    bool exhausted = false;

    // The run in progress: a beam of `width` states per slide.
    int width = 1;
    int depth = 0;
    bool dropped = false;  // a state fell out of the beam in this run
    std::vector<Node> nodes;
    std::vector<Click> clickPool;
    std::vector<int32_t> layer;
    size_t nextInLayer = 0;
    std::vector<Child> children;
    ScoreTable seen;

    std::vector<Click> LineTo(int32_t node) const {
        std::vector<int32_t> chain;
        for (int32_t n = node; n >= 0; n = nodes[static_cast<size_t>(n)].parent) chain.push_back(n);
        std::vector<Click> clicks;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            const Node& n = nodes[static_cast<size_t>(*it)];
            clicks.insert(clicks.end(), clickPool.begin() + n.clickBegin,
                          clickPool.begin() + n.clickBegin + n.clickCount);
        }
        return clicks;
    }

    // A line found: parent's line, then `more`, then `last` if given. The first line of a score
    // keeps its place, so the result does not depend on anything but the order of the search.
    void Offer(int32_t parent, const std::vector<Click>& more, const Click* last, int16_t score,
               bool goal) {
        if (bestIsGoal && !goal) return;
        if (bestIsGoal == goal && score <= best.score) return;
        best.clicks = LineTo(parent);
        best.clicks.insert(best.clicks.end(), more.begin(), more.end());
        if (last) best.clicks.push_back(*last);
        best.score = score;
        best.goal = goal;
        bestIsGoal = bestIsGoal || goal;
    }

    // The harvest: walk to every unvisited tile of the Thing's patch that the route search will
    // take it to, then try the goal. A walk whose route runs through the goal ends
    // the level there: that is a line of its own, not part of the harvest.
    void Harvest(int32_t parent, State& s, std::vector<Click>& clicks) {
        TryGoal(parent, s, clicks);  // first, so that a single walk wins over a harvest that ties
        const size_t walksBefore = clicks.size();
        bool progress = true;
        while (progress) {
            progress = false;
            const Patch patch = PatchOf(s);
            // Farthest first: one walk there takes whatever lies on its way.
            for (auto it = patch.cells.rbegin(); it != patch.cells.rend(); ++it) {
                const int16_t cell = *it;
                if (cell == GoalIndex || EntryValue(s.cells[static_cast<size_t>(cell)]) == 0) continue;
                box.Load(s);
                const Click walk{cell, RightButton};
                const Outcome out = box.Play(walk);
                if (out == Outcome::Ended) Offer(parent, clicks, &walk, box.score(), true);
                if (out != Outcome::Played) continue;
                s = box.Save();
                clicks.push_back(walk);
                progress = true;
            }
        }
        if (clicks.size() != walksBefore) TryGoal(parent, s, clicks);
        Offer(parent, clicks, nullptr, s.score, false);
    }

    void TryGoal(int32_t parent, const State& s, const std::vector<Click>& clicks) {
        const Patch patch = PatchOf(s);
        if (!((patch.member >> GoalIndex) & 1) || s.thing == GoalIndex) return;
        box.Load(s);
        const Click walk{GoalIndex, RightButton};
        if (box.Play(walk) == Outcome::Ended) Offer(parent, clicks, &walk, box.score(), true);
    }

    bool Hopeless(const State& s) const {
        return bestIsGoal && s.score + Potential(s) <= best.score;
    }

    void StartRun() {
        nodes.clear();
        clickPool.clear();
        children.clear();
        seen.Clear();
        layer.clear();
        nextInLayer = 0;
        depth = 0;
        dropped = false;
        State s = start;
        std::vector<Click> clicks;
        Harvest(-1, s, clicks);
        AddNode(s, -1, clicks);
        layer.push_back(0);
        seen[KeyOf(s, PatchOf(s).lowest)] = s.score;
    }

    int32_t AddNode(const State& s, int32_t parent, const std::vector<Click>& clicks) {
        Node n{s, parent, static_cast<uint32_t>(clickPool.size()), static_cast<uint32_t>(clicks.size())};
        clickPool.insert(clickPool.end(), clicks.begin(), clicks.end());
        nodes.push_back(n);
        return static_cast<int32_t>(nodes.size() - 1);
    }

    void AddChild(State&& s, std::vector<Click>&& clicks, int32_t parent) {
        if (Hopeless(s)) return;
        const Patch patch = PatchOf(s);
        const uint64_t key = KeyOf(s, patch.lowest);
        auto [stored, fresh] = seen.Insert(key, s.score);
        if (!fresh) {
            if (stored >= s.score) return;
            stored = s.score;
        }
        const int rank = s.score - GoalWeight * GoalDistance(patch);
        children.push_back(Child{std::move(s), std::move(clicks), parent, key, rank});
    }

    // Every slide the gap allows, once with the Thing where it stands and once for each tile of
    // the run the Thing can walk onto first, so that the slide carries it along.
    void Expand(int32_t index) {
        const State s = nodes[static_cast<size_t>(index)].s;
        const Patch patch = PatchOf(s);
        const int16_t gap = static_cast<int16_t>(
            std::find(s.cells.begin(), s.cells.end(), GapCode) - s.cells.begin());
        if (gap >= CellCount) return;
        const int16_t gapCol = gap % BoardCols;
        const int16_t gapRow = gap / BoardCols;

        // Nearest the gap first: among slides that do the same, the shortest is the one shown.
        std::vector<int16_t> slides;
        for (int16_t d = 1; d < BoardCols; ++d) {
            for (int16_t col : {static_cast<int16_t>(gapCol - d), static_cast<int16_t>(gapCol + d)}) {
                if (col >= 0 && col < BoardCols) slides.push_back(static_cast<int16_t>(gapRow * BoardCols + col));
            }
            for (int16_t row : {static_cast<int16_t>(gapRow - d), static_cast<int16_t>(gapRow + d)}) {
                if (row >= 0 && row < BoardRows) slides.push_back(static_cast<int16_t>(row * BoardCols + gapCol));
            }
        }

        for (int16_t clicked : slides) {
            const int16_t step = clicked / BoardCols == gapRow ? (clicked < gap ? 1 : -1)
                                                              : (clicked < gap ? BoardCols : -BoardCols);
            std::vector<int16_t> places = {s.thing};
            for (int16_t c = clicked; c != gap; c = static_cast<int16_t>(c + step)) {
                if (c != s.thing && ((patch.member >> c) & 1)) places.push_back(c);
            }
            for (int16_t place : places) {
                std::vector<Click> clicks;
                State t = s;
                if (place != s.thing) {
                    box.Load(t);
                    const Click walk{place, RightButton};
                    const Outcome out = box.Play(walk);
                    if (out == Outcome::Ended) Offer(index, clicks, &walk, box.score(), true);
                    if (out != Outcome::Played) continue;
                    t = box.Save();
                    clicks.push_back(walk);
                }
                box.Load(t);
                const Click slide{clicked, LeftButton};
                const Outcome out = box.Play(slide);
                if (out == Outcome::Ended) Offer(index, clicks, &slide, box.score(), true);
                if (out != Outcome::Played) continue;
                t = box.Save();
                clicks.push_back(slide);
                Harvest(index, t, clicks);
                AddChild(std::move(t), std::move(clicks), index);
            }
        }
    }

    // The next beam: the best states by score (the first generated among equals), skipping any
    // that a later, better arrival at the same state has replaced.
    void NextLayer() {
        std::vector<size_t> order;
        order.reserve(children.size());
        for (size_t i = 0; i < children.size(); ++i) {
            const Child& c = children[i];
            if (seen[c.key] == c.s.score && !Hopeless(c.s)) order.push_back(i);
        }
        // Among equal ranks the first generated first, as a stable sort would leave them.
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            const int rankA = children[a].rank;
            const int rankB = children[b].rank;
            return rankA != rankB ? rankA > rankB : a < b;
        });
        // Equal keys can remain when two arrivals tied on score; keep the first.
        std::vector<uint64_t> taken;
        layer.clear();
        for (size_t i : order) {
            const Child& c = children[i];
            if (std::find(taken.begin(), taken.end(), c.key) != taken.end()) continue;
            if (static_cast<int>(layer.size()) == width) {
                dropped = true;
                break;
            }
            taken.push_back(c.key);
            layer.push_back(AddNode(c.s, c.parent, c.clicks));
        }
        children.clear();
        nextInLayer = 0;
        ++depth;
    }

    // One step of the search: one state expanded, or a beam closed, or a run ended.
    void Step() {
        if (nextInLayer < layer.size()) {
            Expand(layer[nextInLayer++]);
            return;
        }
        if (!children.empty() && depth < MaxDepth) {
            NextLayer();
            if (!layer.empty()) return;
        } else if (depth >= MaxDepth) {
            dropped = true;
        }
        // This run is over. If nothing ever fell out of its beam, a wider one would search the
        // same states again.
        if (!dropped) {
            exhausted = true;
            finished = true;
            return;
        }
        width *= 2;
        StartRun();
    }
};

Solver::Solver(const Position& start, int64_t work, std::chrono::milliseconds timeLimit)
    : search_(std::make_unique<Search>()) {
    search_->start = StateOf(start);
    search_->workLimit = work;
    search_->timeLimit = timeLimit;
    search_->best.score = start.score;
}

Solver::~Solver() = default;

bool Solver::Run(int64_t units) {
    Search& s = *search_;
    if (s.finished) return true;
    const auto began = std::chrono::steady_clock::now();
    units = std::max<int64_t>(units, 1);
    const int64_t stopAt = units > INT64_MAX - s.box.clicks ? INT64_MAX : s.box.clicks + units;
    if (s.nodes.empty()) s.StartRun();
    while (!s.finished && s.box.clicks < stopAt) {
        // The work limit is looked at only between steps, so a slice boundary never changes
        // where the search stops.
        if (s.box.clicks >= s.workLimit) {
            s.finished = true;
            break;
        }
        s.Step();
        if (!s.finished && s.timeSpent + (std::chrono::steady_clock::now() - began) > s.timeLimit) {
            s.finished = true;
            s.cutShort = true;
        }
    }
    s.timeSpent += std::chrono::steady_clock::now() - began;
    return s.finished;
}

bool Solver::Finished() const { return search_->finished; }
bool Solver::CutShort() const { return search_->cutShort; }
bool Solver::Exhausted() const { return search_->exhausted; }
int64_t Solver::WorkDone() const { return search_->box.clicks; }
const Line& Solver::Best() const { return search_->best; }

SolveResult Solve(const Position& start, std::chrono::milliseconds budget) {
    return Solve(start, budget, budget);
}

SolveResult Solve(const Position& start, std::chrono::milliseconds budget,
                  std::chrono::milliseconds timeLimit) {
    Solver solver(start, WorkForBudget(budget), timeLimit);
    while (!solver.Run(INT64_MAX)) {
    }
    return SolveResult{solver.Best(), ScoreBound(start), solver.CutShort(), solver.WorkDone()};
}

std::optional<Replayed> ReplayLine(const Position& start, const std::vector<Click>& clicks) {
    Sandbox box;
    State s = StateOf(start);
    bool ended = false;
    for (const Click& c : clicks) {
        if (ended || c.cell < 0 || c.cell >= CellCount) return std::nullopt;
        box.Load(s);
        const Outcome out = box.Play(c);
        if (out == Outcome::Refused) return std::nullopt;
        ended = out == Outcome::Ended;
        s = box.Save();
    }
    return Replayed{PositionOfState(s), s.score, ended};
}

}  // namespace tumbix
