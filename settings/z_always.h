// Z_ALWAYS: the program's directory, the settings file's path and the trapped-error report.
#pragma once

#include <string>

#include "notifier.h"

namespace tumbix {

// The line break of multi-line messages: a single carriage return.
inline constexpr char LineBreak = '\r';

struct CommonPaths {
    std::string AppDir;   // ends in "/"
    std::string IniFile;  // AppDir + "tumbix.ini"
};

// The directory of the running executable, of any length, ending in "/"; the current
// directory when the operating system gives no name.
std::string FindAppDir();

// Run once at start: finds AppDir and forms IniFile from it.
CommonPaths InitCommon();

// The text of the report: the first line, then tag, text and the termination line as present.
std::string TrappedErrorText(const std::string& tag, const std::string& text, bool fatal);

// Show the report; when fatal, end the program at once once the box has closed.
void ReportTrappedError(Notifier& notifier, const std::string& tag, const std::string& text,
                        bool fatal);

}  // namespace tumbix
