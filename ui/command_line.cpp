// SPDX-License-Identifier: MIT
// tumbix --help and tumbix --version: plain C++ and standard output only, so both work with no
// display and no toolkit; the help speaks the player's language when its catalogue is loaded.
#include "ui/command_line.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "text/words.h"
#include "ui/version.h"

namespace tumbix::ui {

namespace {

// Answers help and version requests and turns away arguments nobody claimed. AnswerCommandLine and
// RefuseLeftOverArguments both return an exit status when the program should end, or nothing to go
// on, and they share this help text: the first prints it to standard output, the second to
// standard error after naming the argument.
constexpr const char* Help = TUMBIX_TEXT("CommandLine",
    "Usage: tumbix [OPTION]...\n"
    "A sliding-tile puzzle: slide the tiles and walk the Thing from the top-left cell to the\n"
    "bottom-right cell, over 25 levels.\n"
    "\n"
    "      --board CODE  start on the board a board code stands for\n"
    "      --today       start on today's board, the same for every player on a date\n"
    "  -h, --help        show this help and exit\n"
    "      --version     show the version and exit\n"
    "\n"
    "The Qt toolkit's own options, such as -platform NAME, are passed on to it.\n"
    "The settings file is tumbix.ini beside the program when the game runs from its build\n"
    "or a portable folder, else $XDG_CONFIG_HOME/tumbix/tumbix.ini (~/.config by default).\n");

int Print(const std::string& text) {
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    // fwrite may only fill a buffer, so a full disk can first show at the flush. The flush comes
    // first in the test so that it runs even after a short write.
    if (std::fflush(stdout) != 0 || !written) {
        std::fputs(Tr("CommandLine", "tumbix: cannot write standard output\n").c_str(), stderr);
        return 1;
    }
    return 0;
}

}  // namespace

std::optional<int> RefuseLeftOverArguments(int argc, char** argv) {
    int i = 1;
    // The game's own options (--board CODE, --board=CODE, --today), read before the toolkit.
    for (; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--board") {
            // Skips the code that follows. A final "--board" moves i past argc, which is why the
            // test after the loop is >= and not ==.
            ++i;
        } else if (arg != "--today" && arg.substr(0, 8) != "--board=") {
            break;
        }
    }
    if (i >= argc) return std::nullopt;
    const std::string arg = argv[i];
    // Only the first leftover is named, and a leading dash decides the wording; an empty argument
    // counts as unexpected, not as an option.
    const bool option = !arg.empty() && arg[0] == '-';
    const std::string line = Fill(option ? Tr("CommandLine", "tumbix: unknown option \"%1\"\n")
                                         : Tr("CommandLine", "tumbix: unexpected argument \"%1\"\n"),
                                  {arg});
    std::fputs((line + Tr("CommandLine", Help)).c_str(), stderr);
    return 2;
}

std::optional<int> AnswerCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // The first match wins, wherever it stands. Values are not skipped here, so "--board
        // --help" prints the help.
        if (arg == "--help" || arg == "-h") return Print(Tr("CommandLine", Help));
        if (arg == "--version") return Print(std::string("tumbix ") + Version + "\n");
    }
    return std::nullopt;
}

}  // namespace tumbix::ui
