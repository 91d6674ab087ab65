// SPDX-License-Identifier: MIT
// Times a left click to the moved tile on the screen, as the X server sees both: the button is
// pressed and released through XTest, and the time runs from just before the release (the game
// acts on mouse-up) to the X damage event that reports the window's pixels changed over the
// cells of the slide, which the server sends once the game's drawing has reached it. Games in
// several windows are clicked in turn, one slide each, so their figures come from the same run.
// Usage: click_to_pixels ROUNDS NAME WINDOW X1 Y1 X2 Y2 RECT_X RECT_Y RECT_W RECT_H [NAME ...]
//   WINDOW is the window's X id; (X1, Y1) and (X2, Y2) are the two cells to click in turn, in
//   screen coordinates; the rectangle, in the window's coordinates, covers both cells.
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Target {
    std::string name;
    xcb_window_t window = 0;
    int x[2] = {}, y[2] = {};
    xcb_rectangle_t rect{};
    xcb_damage_damage_t damage = 0;
    int next = 0;
    std::vector<double> ms;
    int missed = 0;
};

bool Overlaps(const xcb_rectangle_t& a, const xcb_rectangle_t& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Discards the damage reported so far.
void Drain(xcb_connection_t* c, Target& t) {
    xcb_flush(c);
    while (xcb_generic_event_t* e = xcb_poll_for_event(c)) std::free(e);
    xcb_damage_subtract(c, t.damage, XCB_NONE, XCB_NONE);
    xcb_flush(c);
}

// Waits, at most `limit`, for damage to the target's rectangle; the moment it came, or none.
bool WaitForDamage(xcb_connection_t* c, int damageEvent, Target& t, Clock::time_point deadline,
                   Clock::time_point* when) {
    for (;;) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            const auto now = Clock::now();
            bool hit = false;
            if ((e->response_type & 0x7f) == damageEvent + XCB_DAMAGE_NOTIFY) {
                auto* d = reinterpret_cast<xcb_damage_notify_event_t*>(e);
                hit = d->damage == t.damage && Overlaps(d->area, t.rect);
            }
            std::free(e);
            if (hit) {
                *when = now;
                return true;
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&p, 1, int(left.count()));
    }
}

void Fake(xcb_connection_t* c, xcb_window_t root, uint8_t type, uint8_t detail, int x = 0, int y = 0) {
    xcb_test_fake_input(c, type, detail, XCB_CURRENT_TIME, root, int16_t(x), int16_t(y), 0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 12 || (argc - 2) % 10 != 0) {
        std::fprintf(stderr,
                     "usage: %s ROUNDS NAME WINDOW X1 Y1 X2 Y2 RECT_X RECT_Y RECT_W RECT_H ...\n",
                     argv[0]);
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    std::vector<Target> targets;
    for (int i = 2; i + 9 < argc; i += 10) {
        Target t;
        t.name = argv[i];
        t.window = xcb_window_t(std::strtoul(argv[i + 1], nullptr, 0));
        for (int k = 0; k < 2; ++k) {
            t.x[k] = std::atoi(argv[i + 2 + 2 * k]);
            t.y[k] = std::atoi(argv[i + 3 + 2 * k]);
        }
        t.rect = {int16_t(std::atoi(argv[i + 6])), int16_t(std::atoi(argv[i + 7])),
                  uint16_t(std::atoi(argv[i + 8])), uint16_t(std::atoi(argv[i + 9]))};
        targets.push_back(t);
    }

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_query_extension_reply_t* damageExt = xcb_get_extension_data(c, &xcb_damage_id);
    const xcb_query_extension_reply_t* testExt = xcb_get_extension_data(c, &xcb_test_id);
    if (!damageExt || !damageExt->present || !testExt || !testExt->present) {
        std::fprintf(stderr, "the X server has no DAMAGE or no XTEST\n");
        return 2;
    }
    std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    for (Target& t : targets) {
        t.damage = xcb_generate_id(c);
        xcb_damage_create(c, t.damage, t.window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    }
    xcb_flush(c);

    for (int round = 0; round < rounds; ++round) {
        for (Target& t : targets) {
            const int k = t.next;
            t.next = 1 - k;
            Fake(c, root, XCB_MOTION_NOTIFY, 0, t.x[k], t.y[k]);
            Fake(c, root, XCB_BUTTON_PRESS, 1);
            xcb_flush(c);
            // The press does nothing in the game; let it pass and its effects settle.
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
            Drain(c, t);
            const auto released = Clock::now();
            Fake(c, root, XCB_BUTTON_RELEASE, 1);
            xcb_flush(c);
            Clock::time_point painted;
            if (WaitForDamage(c, damageExt->first_event, t, released + std::chrono::seconds(1),
                              &painted)) {
                t.ms.push_back(std::chrono::duration<double, std::milli>(painted - released).count());
            } else {
                ++t.missed;
            }
            // Slides well apart, as a player makes them; the tile's sound has ended by then.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
    }

    std::printf("left click (XTest button release) to the moved tile's pixels (X damage), "
                "%d slides each, alternating:\n", rounds);
    for (Target& t : targets) {
        std::vector<double> v = t.ms;
        std::sort(v.begin(), v.end());
        if (v.empty()) {
            std::printf("  %-34s no damage seen\n", t.name.c_str());
            continue;
        }
        auto at = [&](double q) { return v[std::size_t(q * double(v.size() - 1))]; };
        std::printf("  %-34s median %6.3f ms  min %6.3f  90%% %6.3f  max %6.3f%s\n",
                    t.name.c_str(), at(0.5), v.front(), at(0.9), v.back(),
                    t.missed ? ("  (" + std::to_string(t.missed) + " missed)").c_str() : "");
    }
    xcb_disconnect(c);
    return 0;
}
