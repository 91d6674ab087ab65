// SPDX-License-Identifier: MIT
// The page's main window: the game state, the settings file, the load and the unload writes.
// The page routes every mouse, key, menu and timer event here (web_exports.cpp).
#pragma once

#include <memory>
#include <string>

#include "board/game.h"
#include "board/random.h"
#include "levels/par.h"
#include "settings/z_ini.h"
#include "web/web_screen.h"
#include "web/web_settings.h"

namespace tumbix::web {

class WebMain {
public:
    WebMain();

    Game& game() { return game_; }
    Z_INI& ini() { return ini_; }
    WebScreen& screen() { return screen_; }
    bool ended() const { return screen_.ended(); }

    // The main window's load: the best scores and their list, the sound and colour-safe
    // switches and the level played last. Placement and display scaling have no meaning on a page.
    void Form_Load();
    // The unload's writes (the last level and the best scores), run whenever the page is hidden
    // or closed, since a page may be thrown away at any time after that.
    void StoreUnloadSettings();
    // Quit: the unload's writes, then the end of the program.
    void UnloadAndEnd();

    // Par: a search of the board as each level starts, which the page runs in slices between
    // frames. WorkOnPar does up to `units` of it and reports the result to the game when it is
    // over; true when there is nothing more to do.
    void StartPar();
    bool WorkOnPar(int64_t units);

private:
    GameRandom rng_;
    WebScreen screen_;
    Game game_;
    Z_INI ini_;
    bool loaded_ = false;
    std::unique_ptr<ParSearch> par_;
};

}  // namespace tumbix::web
