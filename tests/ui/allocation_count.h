// SPDX-License-Identifier: MIT
// What the window tests' program holds at this moment: its live objects of the toolkit, counted
// through the toolkit's own hooks, and the bytes its heap has handed out and not taken back.
// Unlike the resident memory, neither moves with the allocator's arenas, the pages it keeps or
// the machine's load: an object made and destroyed leaves both where they were.
#pragma once

namespace tumbix::ui::testing {

struct LiveAllocations {
    long qobjects;
    long heapBytes;
};

// False in sanitizer builds, whose own allocator reports no such figures.
bool CountingAllocations();
// The first call starts the count of the toolkit's objects, from zero; the others go on.
LiveAllocations CountLiveAllocations();

}  // namespace tumbix::ui::testing
