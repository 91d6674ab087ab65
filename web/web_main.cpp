// SPDX-License-Identifier: MIT
// The page's main window: its load and unload as the desktop window runs them, less the parts
// that have no meaning on a page (placement, display scaling, sound channel files).
#include "web/web_main.h"

#include "levels/session.h"

namespace tumbix::web {

WebMain::WebMain() : screen_(*this), game_(screen_, rng_), ini_(screen_, PageStorage()) {}

void WebMain::Form_Load() {
    game_.appDir = SettingsFolder;
    game_.iniFile = SettingsFile;
    LoadGameSettings(game_, ini_);
    loaded_ = true;
}

void WebMain::StoreUnloadSettings() {
    // Before the load has read the file, writing would replace the stored scores with zeros.
    if (!loaded_ || ended()) return;
    // The last level and the scores in one rewrite of the file, as the desktop window does.
    Z_INI::SaveSequence save(ini_);
    StoreGameSettings(game_, ini_);
}

void WebMain::StartPar() { par_ = std::make_unique<ParSearch>(game_); }

bool WebMain::WorkOnPar(int64_t units) {
    if (!par_) return true;
    if (!par_->Work(units)) return false;
    ReportPar(game_, par_->LevelStart(), par_->Result());
    par_.reset();
    return true;
}

void WebMain::UnloadAndEnd() {
    StoreUnloadSettings();
    screen_.EndProgramNow();
}

}  // namespace tumbix::web
