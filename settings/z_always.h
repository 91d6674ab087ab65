// SPDX-License-Identifier: MIT
// Z_ALWAYS: the program's directory, the data folder, the settings file's path and the
// trapped-error report.
#pragma once

#include <string>

#include "notifier.h"

namespace tumbix {

// The line break of multi-line messages: a single carriage return.
inline constexpr char LineBreak = '\r';

struct CommonPaths {
    std::string appDir;   // the program's folder, ends in "/"
    std::string iniFile;  // the settings file
    // Where the pictures and wave files are read from, ends in "/".
    std::string dataDir;
    // A folder of iniFile's that may not exist yet; made on the first write. Empty when the
    // settings file lies in a folder that is there already (beside the program).
    std::string iniFolder;
};

// The directory of the running executable, of any length, ending in "/"; the current
// directory when the operating system gives no name.
std::string FindAppDir();

// What the paths depend on besides the folders on disk, so that tests can give their own.
struct PathEnvironment {
    std::string xdgConfigHome;  // $XDG_CONFIG_HOME, used only when absolute
    std::string home;           // $HOME, or the account's home folder
};
PathEnvironment CurrentPathEnvironment();

// The data folder and the settings file for a program in appDir.
// - Data: appDir when the data files lie beside the program (a build tree, an unpacked folder),
//   else <appDir>/../share/tumbix/ when they lie there (an installed prefix), else appDir.
// - Settings: appDir + "tumbix.ini" when that file exists or the data files lie beside the
//   program, so a portable folder keeps its scores; otherwise (an installed game, whose
//   program folder is not the player's to write) $XDG_CONFIG_HOME/tumbix/tumbix.ini, with
//   ~/.config when the variable is unset or not absolute.
CommonPaths ResolvePaths(const std::string& appDir, const PathEnvironment& env);

// Run once at start: the program's folder, and the paths that follow from it.
CommonPaths InitCommon();

// The text of the report: the first line, then tag, text and the termination line as present.
std::string TrappedErrorText(const std::string& tag, const std::string& text, bool fatal);

// Show the report; when fatal, end the program at once once the box has closed.
void ReportTrappedError(Notifier& notifier, const std::string& tag, const std::string& text,
                        bool fatal);

}  // namespace tumbix
