// SPDX-License-Identifier: MIT
// The yardstick of the start-up benchmark: a bare Qt window with one menu, shown, nothing else.
// With TUMBIX_STARTUP_PROBE set, its first paint prints the same line as the game's does.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include "ui/startup_probe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Bare");
    window.menuBar()->addMenu("&File")->addAction("E&xit", &app, &QApplication::quit);
    window.resize(559, 384);
    tumbix::ui::StartupProbe::InstallIfAsked(&window);
    window.show();
    return app.exec();
}
