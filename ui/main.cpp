// The game's program: sets up the toolkit and opens the main window, whose load starts play.
#include <QApplication>

#include "board/random.h"
#include "ui/frm_main.h"
#include "ui/toolkit.h"

int main(int argc, char** argv) {
    // Whole device pixel ratios keep the pixel-art pictures crisp.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    tumbix::ui::InstallFontSubstitutions();

    tumbix::GameRandom rng;
    tumbix::ui::frmMain form(rng);
    form.show();
    return app.exec();
}
