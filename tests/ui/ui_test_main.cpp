// SPDX-License-Identifier: MIT
// Runs the window tests inside one QApplication on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/toolkit.h"

int main(int argc, char** argv) {
    // CTest sets the platform; the same default serves a run by hand and the test listing.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    tumbix::ui::InstallFontSubstitutions();
    return RUN_ALL_TESTS();
}
