// SPDX-License-Identifier: MIT
// A programming fault, such as a cell off the board: thrown where the build has exceptions (the
// desktop, its tools and tests), while the page, built without them for a smaller module, stops.
#pragma once

#include <cstdlib>
#include <string>

namespace tumbix {

template <typename Error>
[[noreturn]] void Fault(const std::string& what) {
#if defined(__cpp_exceptions)
    throw Error(what);
#else
    static_cast<void>(what);
    std::abort();
#endif
}

}  // namespace tumbix
