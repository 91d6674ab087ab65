// SPDX-License-Identifier: MIT
// --board CODE and --today, checked with the game's own reading of a code.
#include "ui/board_options.h"

#include <cstdio>
#include <string_view>

#include "board/board_code.h"

namespace tumbix::ui {

namespace {

// Reads the options that choose a starting board, passing over arguments it does not know. Every
// failure leaves through Refuse, which prints the reason and returns a fresh result with only the
// exit status set, so nothing read earlier survives.
BoardOptions Refuse(const std::string& message) {
    std::fprintf(stderr, "tumbix: %s\n", message.c_str());
    BoardOptions refused;
    refused.exitStatus = 2;
    return refused;
}

}  // namespace

BoardOptions ReadBoardOptions(int argc, char** argv) {
    BoardOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::optional<std::string> code;
        if (arg == "--board") {
            if (i + 1 >= argc) return Refuse("--board needs a board code");
            // Takes the next argument whatever it looks like: in "--board --today" the code is
            // "--today", which then goes to the decoder.
            code = argv[++i];
        } else if (arg.substr(0, 8) == "--board=") {
            code = std::string(arg.substr(8));
        } else if (arg == "--today") {
            options.today = true;
            continue;
        } else {
            continue;
        }
        if (options.code) return Refuse("--board given twice");
        const LevelBoard decoded = DecodeBoardCode(*code);
        if (!decoded) return Refuse(decoded.error);
        options.code = code;
    }
    // Tested after the loop, so the order of the two options does not matter.
    if (options.code && options.today) return Refuse("--board and --today cannot be used together");
    return options;
}

}  // namespace tumbix::ui
