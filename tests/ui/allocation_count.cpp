// SPDX-License-Identifier: MIT
// The hooks the toolkit calls for each object made and destroyed, and the C library's count of
// the heap in use, over all threads' arenas.
#include "allocation_count.h"

#include <malloc.h>

#include <atomic>

#include <QtCore/private/qhooks_p.h>

namespace tumbix::ui::testing {
namespace {
std::atomic<long> liveQObjects{0};
}  // namespace

bool CountingAllocations() {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#else
    return true;
#endif
}

LiveAllocations CountLiveAllocations() {
    // Set once; an object made before then and destroyed after takes one off, so a count is
    // compared only with another taken after the objects it should see were made.
    static const bool hooked = [] {
        qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(
            static_cast<QHooks::AddQObjectCallback>([](QObject*) { liveQObjects.fetch_add(1); }));
        qtHookData[QHooks::RemoveQObject] = reinterpret_cast<quintptr>(
            static_cast<QHooks::RemoveQObjectCallback>([](QObject*) { liveQObjects.fetch_sub(1); }));
        return true;
    }();
    (void)hooked;
    const struct mallinfo2 heap = mallinfo2();
    return {liveQObjects.load(), static_cast<long>(heap.uordblks + heap.hblkhd)};
}

}  // namespace tumbix::ui::testing
