// The engine tool's screen: one printed line per observable request, nothing for the drawing.
#include "printing_screen.h"

namespace tumbix::engine {

// The pictures, labels and list have no text form a script needs; the board is read with `show`.
void PrintingScreen::ShowTile(int16_t, int16_t, int16_t) {}
void PrintingScreen::PlaceThing(int16_t) {}
void PrintingScreen::SetLabel(Label, const std::string&) {}
void PrintingScreen::AddListLine(const std::string&) {}
void PrintingScreen::ReplaceListLine(int16_t, const std::string&) {}
void PrintingScreen::SelectListLine(int16_t) {}
void PrintingScreen::SetSoundCheck(bool) {}
void PrintingScreen::SetWalkTimer(int16_t, bool) {}

void PrintingScreen::PlaySound(int16_t n) { out_ << "sound " << n << '\n'; }

void PrintingScreen::RunEndOfLevel() {
    out_ << "end-of-level\n";
    if (onEndOfLevel) onEndOfLevel();
}

// No one answers the dialogs yet: they read as closed by the frame.
std::optional<std::string> PrintingScreen::ShowEndOfLevelDialog(const EndOfLevelReport& report) {
    out_ << "eog-dialog " << report.caption << '\n';
    return std::nullopt;
}

std::optional<int16_t> PrintingScreen::ShowJumpDialog(int16_t curLevel) {
    out_ << "jump-dialog " << curLevel << '\n';
    return std::nullopt;
}

void PrintingScreen::CloseMainWindow() { out_ << "close-main-window\n"; }

void PrintingScreen::ShowMessage(const std::string& text) { out_ << "message " << text << '\n'; }

bool PrintingScreen::AskYesNo(const std::string& text) {
    out_ << "question " << text << '\n';
    return false;
}

void PrintingScreen::TrappedError(const std::string& tag, const std::string& text, bool fatal) {
    err_ << "trapped error " << tag << ": " << text << (fatal ? " (fatal)" : "") << '\n';
}

}  // namespace tumbix::engine
