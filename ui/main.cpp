// SPDX-License-Identifier: MIT
// The game's program: sets up the toolkit and opens the main window, whose load starts play.
#include <QApplication>

#include "board/random.h"
#include "levels/shared_boards.h"
#include "ui/board_options.h"
#include "ui/command_line.h"
#include "ui/frm_main.h"
#include "settings/z_always.h"
#include "ui/stop_signals.h"
#include "ui/toolkit_start.h"
#include "ui/toolkit.h"
#include "ui/translation.h"

int main(int argc, char** argv) {
    // The player's language first, so that --help speaks it too.
    tumbix::ui::LoadTranslations(tumbix::InitCommon().dataDir);
    // --help and --version answer before Qt starts, so they need no display.
    if (const auto status = tumbix::ui::AnswerCommandLine(argc, argv)) return *status;
    // A bad board code is refused before a window opens.
    const tumbix::ui::BoardOptions boardOptions = tumbix::ui::ReadBoardOptions(argc, argv);
    if (boardOptions.exitStatus) return *boardOptions.exitStatus;
    // Whole device pixel ratios keep the pixel-art pictures crisp.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    tumbix::ui::ToolkitStart start;
    QApplication app(argc, argv);
    start.Started();
    tumbix::ui::InstallInApplication();
    // The toolkit has taken its own options out of argv; the game takes none of what is left.
    if (const auto status = tumbix::ui::RefuseLeftOverArguments(argc, argv)) return *status;
    // Lets task bars and Wayland compositors match the window to its desktop entry.
    QGuiApplication::setDesktopFileName("org.tumbix.Tumbix");
    tumbix::ui::InstallFontSubstitutions();

    tumbix::GameRandom rng;
    tumbix::ui::frmMain form(rng);
    if (boardOptions.code) tumbix::PlayBoardCode(form.game(), *boardOptions.code);
    if (boardOptions.today) tumbix::PlayTodaysBoard(form.game(), form.ini());
    form.show();
    // Ctrl+C, a closed terminal or the end of the session close the window as Exit does.
    tumbix::ui::StopSignals stopSignals([&form] { form.close(); });
    return app.exec();
}
