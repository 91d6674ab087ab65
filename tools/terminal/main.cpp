// SPDX-License-Identifier: MIT
// tumbix-terminal [--seed N]: the game in a terminal, written against board/screen.h alone. It
// shows what the game asks for and hands on what the player types; it knows no rule.
#include <array>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "board/sliding.h"
#include "board/thing.h"
#include "levels/commands.h"
#include "levels/level_control.h"
#include "settings/notifier.h"
#include "settings/z_ini.h"

namespace {

using namespace tumbix;

// A tile's picture in one character: its track drawn from the links it shows.
std::string Glyph(TileCode code) {
    // The gap and bonus tiles are settled first, so only the remaining codes reach the link
    // lookup.
    if (code == GapCode) return " ";
    if (BonusValue(code) > 0) return "$";
    const std::string links = TileLinks(code) ? TileLinks(code) : "x";
    int bits = 0;
    // Each link sets its own bit (u 1, d 2, l 4, r 8) and the sum indexes byBits, so the order of
    // that table is fixed by these values: links "lr" give 4 + 8 = 12, "─", and "ur" give 1 + 8 =
    // 9, "└".
    for (char c : links) bits |= c == 'u' ? 1 : c == 'd' ? 2 : c == 'l' ? 4 : c == 'r' ? 8 : 0;
    static const char* const byBits[16] = {"#", "╵", "╷", "│", "╴", "┘", "┐", "┤",
                                           "╶", "└", "┌", "├", "─", "┴", "┬", "┼"};
    return byBits[bits];
}

// Keeps the last state the game pushed through the Screen calls, which Draw prints later. Dialogs
// block on standard input and call their answer before returning, so the game's follow-up runs
// inside the dialog call.
class TerminalScreen final : public Screen, public Notifier {
public:
    std::array<TileCode, CellCount> tiles{};
    // Matches no cell index, so Draw prints no "@" until the first PlaceThing.
    int16_t thing = -1;
    // Stands in for a real timer: main calls WalkStep for as long as this is set and ignores the
    // interval, so a walk finishes within one command and the board is redrawn only after it.
    bool walking = false;
    bool closed = false;
    std::string level, score, rating;

    void ShowTile(int16_t cell, TileCode code) override { tiles[static_cast<size_t>(cell)] = code; }
    void HideThing() override {}
    void ShowThing() override {}
    void PlaceThing(int16_t cell) override { thing = cell; }
    void ShowBoardCursor(int16_t, bool) override {}
    void SetColourSafe(bool) override {}
    void LevelStarted() override {}
    // A label other than Difficulty and Score lands in rating.
    void SetLabel(Label label, const std::string& text) override {
        (label == Label::Difficulty ? level : label == Label::Score ? score : rating) = text;
    }
    void AddListLine(const std::string&) override {}
    void ReplaceListLine(int16_t, const std::string&) override {}
    void SelectListLine(int16_t) override {}
    void PlaySound(Sound sound) override {
        if (sound == Sound::Refused) std::cout << "(that move is refused)\n";
        if (sound == Sound::BonusTaken) std::cout << "(bonus!)\n";
    }
    void SetSoundCheck(bool) override {}
    void SetWalkTimer(int16_t, bool enabled) override { walking = enabled; }
    void ShowEndOfLevelDialog(const EndOfLevelReport& r,
                              Answer<std::optional<std::string>> answer) override {
        std::cout << r.caption << ": score " << r.scoreThisLevel << ", " << r.ratingForLevel
                  << ". " << r.comment << "\nagain, next, jump or quit? ";
        const std::string word = ReadLine();
        // Only the first letter counts, in either case: "n" and "next" both give NEXT. An empty
        // line or another letter falls through to the close answer.
        for (const char* choice : {"AGAIN", "NEXT", "JUMP", "QUIT"}) {
            if (!word.empty() && std::toupper(word[0]) == choice[0]) return answer(std::string(choice));
        }
        answer(std::nullopt);  // as the dialog's close box
    }
    void ShowJumpDialog(int16_t, Answer<std::optional<int16_t>> answer) override {
        std::cout << "Jump to level (1 to 25, 0 to cancel): ";
        const std::string line = ReadLine();
        if (line.empty()) return answer(std::nullopt);
        // Text that does not start with a number becomes 0, the same answer as a typed cancel.
        answer(static_cast<int16_t>(std::atoi(line.c_str())));
    }
    void ShowMessage(const std::string& text) override { std::cout << text << '\n'; }
    void ShowMessage(const std::string& text, Answer<> closed) override {
        ShowMessage(text);
        closed();
    }
    void AskYesNo(const std::string& text, Answer<bool> answer) override {
        std::cout << text << " (y/n) ";
        // With position 0, rfind looks at the first character alone, so the answer is yes only for
        // a line starting with a small y; an empty line is a no.
        answer(ReadLine().rfind('y', 0) == 0);
    }
    // Only sets a flag and returns to the game code that called it; both loops in main test the
    // flag, so a quit chosen in the middle of a walk stops the walk too.
    void CloseMainWindow() override { closed = true; }
    void EndProgramNow() override { std::exit(1); }

    // End of input reads as an empty line, so every dialog still gets an answer: close for the two
    // choice dialogs, no for a question.
    static std::string ReadLine() {
        std::string line;
        if (!std::getline(std::cin, line)) return "";
        return line;
    }

    void Draw() const {
        std::cout << "\nLevel " << level << "   Score " << score << "   " << rating << "\n   ";
        for (int col = 1; col <= BoardCols; ++col) std::cout << ' ' << col;
        for (int16_t i = 0; i < CellCount; ++i) {
            // Cells run row by row from index 0, while the printed rows and columns count from 1,
            // as the l and r commands expect: index BoardCols opens row 2.
            if (i % BoardCols == 0) std::cout << "\n " << i / BoardCols + 1 << ' ';
            std::cout << ' ' << (i == thing ? "@" : Glyph(tiles[static_cast<size_t>(i)]));
        }
        std::cout << "\nl COL ROW slides, r COL ROW sends the Thing, n new board, j jump, q quit\n> ";
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::optional<GameRandom> seeded;
    // Any other argument list is ignored and the run uses the unseeded generator.
    if (argc == 3 && std::string(argv[1]) == "--seed") seeded.emplace(std::strtoull(argv[2], nullptr, 10));
    GameRandom clock;
    TerminalScreen screen;
    // Both operands are lvalues of one type, so the conditional names the chosen generator itself,
    // not a copy. Both are declared before g and so outlive it.
    Game g(screen, seeded ? *seeded : clock);
    Z_INI ini(screen);  // no settings file: nothing is read or stored
    StartLevel(g, 1);

    while (!screen.closed) {
        screen.Draw();
        std::string line;
        if (!std::getline(std::cin, line)) break;
        std::istringstream words(line);
        std::string command;
        // Missing or unreadable numbers leave these at 0, outside the numbering from 1, and the
        // OnBoard test comes before CellIndex turns the pair into an index.
        int col = 0, row = 0;
        words >> command >> col >> row;
        if ((command == "l" || command == "r") && OnBoard(static_cast<int16_t>(col), static_cast<int16_t>(row))) {
            const int16_t cell = CellIndex(static_cast<int16_t>(col), static_cast<int16_t>(row));
            const int16_t button = command == "l" ? LeftButton : RightButton;
            // A click on the Thing's cell lands on the Thing, as it does on a screen.
            if (cell == screen.thing) ClickThing(g, button);
            else ClickCell(g, cell, button);
            while (screen.walking && !screen.closed) WalkStep(g);
        } else if (command == "n") {
            RunMenuCommand(g, ini, Command::RestartLevel);
        } else if (command == "j") {
            RunMenuCommand(g, ini, Command::JumpToLevel);
        } else if (command == "q") {
            // The command does not leave the loop by itself; that happens once CloseMainWindow has
            // set closed.
            RunMenuCommand(g, ini, Command::Exit);
        }
    }
    // Ends the line on which Draw left its "> " prompt when the input ran out.
    std::cout << '\n';
    return 0;
}
