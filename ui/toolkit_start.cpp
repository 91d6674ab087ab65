// SPDX-License-Identifier: MIT
// The toolkit's messages held back while it looks for a display.
#include "ui/toolkit_start.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QString>
#include <QtGlobal>

#include "text/words.h"

namespace tumbix::ui {

namespace {

std::vector<std::string>& Held() {
    static std::vector<std::string> held;
    return held;
}

bool holding = false;

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // The only fatal message of the toolkit's start: no platform could be opened.
    if (type == QtFatalMsg) {
        std::fputs(Tr("CommandLine",
                      "tumbix: cannot open the game's window: no display could be reached (is "
                      "DISPLAY or WAYLAND_DISPLAY set to one that runs?)\n")
                       .c_str(),
                   stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    Held().push_back(qFormatLogMessage(type, context, text).toStdString());
}

}  // namespace

ToolkitStart::ToolkitStart() {
    holding = true;
    qInstallMessageHandler(Hold);
}

ToolkitStart::~ToolkitStart() { Started(); }

void ToolkitStart::Started() {
    if (!holding) return;
    holding = false;
    qInstallMessageHandler(nullptr);
    for (const std::string& line : Held()) std::fprintf(stderr, "%s\n", line.c_str());
    Held().clear();
}

}  // namespace tumbix::ui
