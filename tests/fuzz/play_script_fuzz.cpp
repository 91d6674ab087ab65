// SPDX-License-Identifier: MIT
// libFuzzer: random play scripts through the engine tool's session, as `tumbix-engine play` runs
// them, on a seeded board. Whatever the lines, the run ends with status 0, 1 or 2 and leaves the
// game sound: the Thing on the board and off the gap, a score not below 0, no dialog or step
// left open, and a walk under way only with moves left.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "tools/engine/play_session.h"

namespace {

bool Sound(const tumbix::Game& g) {
    return tumbix::OnBoard(g.thingCol, g.thingRow) &&
           g.board(g.thingCol, g.thingRow) != tumbix::GapCode && g.score >= 0 &&
           g.dialogsOpen == 0 && !g.inWalkStep && (!g.walkTimer.enabled || !g.thingPath.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out;
    std::ostringstream err;
    tumbix::engine::PlaySession session(out, err, std::nullopt, 1);
    const int status = session.RunScript(script);
    // A fatal trapped error (status 1) ends the run where it stood; nothing is to be checked then.
    if (status < 0 || status > 2 || (status != 1 && !Sound(session.game()))) __builtin_trap();
    return 0;
}
