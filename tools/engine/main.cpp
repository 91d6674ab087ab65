// SPDX-License-Identifier: MIT
// tumbix-engine: runs the puzzle engine headless, from arguments and scripts on standard input.
#include <exception>
#include <iostream>

#include "engine_modes.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        return tumbix::engine::RunEngine(args, std::cin, std::cout, std::cerr);
    } catch (const std::exception& e) {
        // A broken rule inside the engine, never bad input: that is refused before it gets here.
        std::cout.flush();
        std::cerr << "tumbix-engine: internal error: " << e.what() << '\n';
        return 1;
    }
}
