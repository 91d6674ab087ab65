// SPDX-License-Identifier: MIT
// Median-cut colour reduction with exact entries kept for the dominant colours.
#include "assets/quantize.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <stdexcept>

namespace tumbix {
namespace {

// Counts each distinct colour, builds a palette of at most maxColours entries, then maps every
// pixel to an entry. If the colours fit, they become the palette as they are; otherwise the most
// frequent ones take exact entries and the others go into one box, which is split again and again
// until the free slots are used, each box giving its mean. The nearest entry is worked out once
// per distinct colour, not per pixel. Ordered maps, a stable sort and a tie-break on the packed
// colour make equal input give equal output.
struct Weighted {
    Rgb colour;
    uint64_t count;
};

int Channel(const Rgb& c, int axis) { return axis == 0 ? c.r : axis == 1 ? c.g : c.b; }

// Packs the colour as 0xRRGGBB, a different number for each colour, so it serves as map key and
// tie-break: {1, 2, 3} gives 0x010203.
uint32_t Key(const Rgb& c) { return (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b; }

struct Box {
    std::vector<Weighted> colours;
    uint64_t total = 0;

    int Range(int axis) const {
        // The ends start inverted so that the first colour sets both; a box without colours would
        // give -255.
        int lo = 255, hi = 0;
        for (const Weighted& w : colours) {
            lo = std::min(lo, Channel(w.colour, axis));
            hi = std::max(hi, Channel(w.colour, axis));
        }
        return hi - lo;
    }

    int WidestAxis() const {
        int best = 0;
        for (int axis = 1; axis < 3; ++axis)
            if (Range(axis) > Range(best)) best = axis;
        return best;
    }

    Rgb Mean() const {
        uint64_t sum[3] = {0, 0, 0};
        for (const Weighted& w : colours)
            for (int axis = 0; axis < 3; ++axis)
                sum[axis] += static_cast<uint64_t>(Channel(w.colour, axis)) * w.count;
        // Adding half the total rounds to the nearest value: value 10 counted once and 11 counted
        // twice give (32 + 1) / 3 = 11, where plain division gives 10. The total must not be 0.
        auto mean = [&](int axis) { return static_cast<uint8_t>((sum[axis] + total / 2) / total); };
        return {mean(0), mean(1), mean(2)};
    }
};

Box MakeBox(std::vector<Weighted> colours) {
    Box box{std::move(colours), 0};
    for (const Weighted& w : box.colours) box.total += w.count;
    return box;
}

// Splits the box at the weighted median of its widest channel.
std::pair<Box, Box> Split(const Box& box) {
    const int axis = box.WidestAxis();
    std::vector<Weighted> sorted = box.colours;
    std::sort(sorted.begin(), sorted.end(), [axis](const Weighted& a, const Weighted& b) {
        const int ca = Channel(a.colour, axis), cb = Channel(b.colour, axis);
        return ca != cb ? ca < cb : Key(a.colour) < Key(b.colour);
    });
    uint64_t running = 0;
    std::size_t cut = 1;
    // Stopping before the last colour leaves both halves non-empty, provided the box has at least
    // two colours. Counts 1, 1, 8 do not reach half of 10 in time, so cut ends at 2 and the 8
    // stands alone.
    for (std::size_t i = 0; i + 1 < sorted.size(); ++i) {
        running += sorted[i].count;
        cut = i + 1;
        if (running * 2 >= box.total) break;
    }
    std::vector<Weighted> low(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(cut));
    std::vector<Weighted> high(sorted.begin() + static_cast<std::ptrdiff_t>(cut), sorted.end());
    return {MakeBox(std::move(low)), MakeBox(std::move(high))};
}

int Distance(const Rgb& a, const Rgb& b) {
    const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    // The eye is most sensitive to green and least to blue.
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

}  // namespace

IndexedImage Quantize(int width, int height, const std::vector<Rgb>& pixels, int maxColours) {
    if (maxColours < 1 || maxColours > 256) throw std::invalid_argument("1 to 256 colours");
    if (pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw std::invalid_argument("pixel count does not match the size");

    std::map<uint32_t, uint64_t> histogram;
    for (const Rgb& p : pixels) ++histogram[Key(p)];
    std::vector<Weighted> colours;
    colours.reserve(histogram.size());
    for (const auto& [key, count] : histogram)
        colours.push_back({Rgb{static_cast<uint8_t>(key >> 16), static_cast<uint8_t>(key >> 8),
                               static_cast<uint8_t>(key)},
                           count});

    std::vector<Rgb> palette;
    if (colours.size() <= static_cast<std::size_t>(maxColours)) {
        for (const Weighted& w : colours) palette.push_back(w.colour);
    } else {
        // Dominant colours first: at most a quarter of the palette, each covering 0.2 %.
        std::vector<Weighted> byCount = colours;
        std::stable_sort(byCount.begin(), byCount.end(),
                         [](const Weighted& a, const Weighted& b) { return a.count > b.count; });
        // For 60,000 pixels the threshold is 120; below 500 pixels the division gives 0 and the
        // floor of 1 applies.
        const uint64_t threshold = std::max<uint64_t>(1, pixels.size() / 500);
        std::map<uint32_t, bool> exact;
        for (const Weighted& w : byCount) {
            if (w.count < threshold || exact.size() >= static_cast<std::size_t>(maxColours / 4)) break;
            exact[Key(w.colour)] = true;
            palette.push_back(w.colour);
        }
        std::vector<Weighted> rest;
        for (const Weighted& w : colours)
            if (!exact.count(Key(w.colour))) rest.push_back(w);

        std::vector<Box> boxes;
        // The rest is never empty here: there are more than maxColours colours, and at most a
        // quarter of maxColours were set aside.
        boxes.push_back(MakeBox(std::move(rest)));
        const std::size_t slots = static_cast<std::size_t>(maxColours) - palette.size();
        while (boxes.size() < slots) {
            // Split the box whose colours spread furthest, weighted by how many pixels use it.
            std::size_t pick = boxes.size();
            uint64_t bestScore = 0;
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                if (boxes[i].colours.size() < 2) continue;
                // The 64 keeps boxes with few pixels in the running: range 200 with 10 pixels
                // scores 201 * 74 = 14874 and beats range 10 with 1000 pixels at 11 * 1064 =
                // 11704, which would win without it.
                const uint64_t score =
                    static_cast<uint64_t>(boxes[i].Range(boxes[i].WidestAxis()) + 1) *
                    (boxes[i].total + 64);
                if (score > bestScore) {
                    bestScore = score;
                    pick = i;
                }
            }
            if (pick == boxes.size()) break;
            auto [low, high] = Split(boxes[pick]);
            boxes[pick] = std::move(low);
            boxes.push_back(std::move(high));
        }
        for (const Box& box : boxes)
            if (box.total > 0) palette.push_back(box.Mean());
    }

    IndexedImage out(width, height, palette);
    std::map<uint32_t, uint8_t> lookup;
    for (const Weighted& w : colours) {
        std::size_t best = 0;
        int bestDistance = Distance(w.colour, palette[0]);
        // A distance of 0 ends the search, and ties go to the earlier entry, so exact colours win
        // over box means. The index fits a byte because the palette holds at most 256 entries.
        for (std::size_t i = 1; i < palette.size() && bestDistance > 0; ++i) {
            const int d = Distance(w.colour, palette[i]);
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        lookup[Key(w.colour)] = static_cast<uint8_t>(best);
    }
    for (std::size_t i = 0; i < pixels.size(); ++i) out.pixels[i] = lookup[Key(pixels[i])];
    return out;
}

}  // namespace tumbix
