// SPDX-License-Identifier: MIT
// The game's menu commands, run the same way from every front end.
#include "levels/commands.h"

#include "levels/best_scores.h"
#include "levels/hint.h"
#include "levels/level_control.h"
#include "levels/session.h"
#include "levels/shared_boards.h"

namespace tumbix {

// True means the command was dispatched here, not that it changed anything, so a caller must not
// read it as success.
bool RunMenuCommand(Game& g, Z_INI& ini, Command command) {
    switch (command) {
        case Command::RestartLevel: RestartLevel(g); return true;
        case Command::JumpToLevel: JumpToLevel(g); return true;
        case Command::SoundEffects: ToggleSoundEffects(g, ini); return true;
        // This only puts the question; the scores are zeroed in the answer's callback, and only on
        // a yes.
        case Command::ResetAllScores: ResetAllScores(g); return true;
        case Command::ColourSafeTiles: ToggleColourSafe(g, ini); return true;
        case Command::Exit: ExitGame(g); return true;
        // The returned click is dropped, and true comes back even during a walk, when no hint is
        // given.
        case Command::Hint: GiveHint(g); return true;
        case Command::CopyBoardCode: CopyBoardCode(g); return true;
        case Command::PlayBoardCode: AskForBoardCode(g); return true;
        case Command::TodaysBoard: PlayTodaysBoard(g, ini); return true;
        case Command::Tutorial:
        case Command::About:
        case Command::DownloadSettings:
        case Command::LoadSettings:
        case Command::Share: return false;
    }
    // Reached by a value that matches no case, since the switch has no default.
    return false;
}

}  // namespace tumbix
