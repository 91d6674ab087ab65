// SPDX-License-Identifier: MIT
// A game wired to a recording screen, a seeded generator and a settings file in a fresh
// temporary directory, for the level-flow tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "board/game.h"
#include "board/random.h"
#include "settings/z_ini.h"
#include "tests/support/recording_screen.h"

namespace tumbix::testing {

// Gives each test its own game, recording screen and settings file path. SetUp creates the
// directory and sets the paths but writes no settings file; a test does that through WriteIni or
// the code it runs, and TearDown removes the whole directory.
class LevelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "tumbix-levels-XXXXXX");
        // mkdtemp replaces the X characters in place, so pattern holds the real directory name
        // only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        g.appDir = dir + "/";
        g.iniFile = g.appDir + "tumbix.ini";
    }
    void TearDown() override {
        // With an error code passed, a failed removal is ignored instead of throwing.
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    void WriteIni(const std::string& text) {
        std::ofstream out(g.iniFile, std::ios::binary);
        out << text;
    }
    std::string ReadIni() const {
        std::ifstream in(g.iniFile, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool IniExists() const { return std::filesystem::exists(g.iniFile); }

    const std::string& LastLabel(Label label) {
        static const std::string none = "<none>";
        const auto& texts = screen.labels[static_cast<int>(label)];
        return texts.empty() ? none : texts.back();
    }

    // Members are built in this order, and g and ini take references to those above them.
    RecordingScreen screen;
    GameRandom rng{20240611};
    Game g{screen, rng};
    Z_INI ini{screen};
    std::string dir;
};

}  // namespace tumbix::testing
