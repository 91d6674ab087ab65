// SPDX-License-Identifier: MIT
// The menu commands by name: what a front end's menu item asks the game (or itself) to do.
#pragma once

#include <cstdint>

namespace tumbix {

// The values are the page's too (windows.js is generated with them and CommandNames); a new
// command takes the next free number. To add one: an enumerator and its name here, its case in
// RunMenuCommand (levels/commands.cpp) when the game runs it, and its menu item in
// assets/windows.cpp; both front ends then show and run it.
enum class Command : int16_t {
    RestartLevel = 1,
    JumpToLevel = 2,
    SoundEffects = 3,
    ResetAllScores = 4,
    ColourSafeTiles = 5,
    Exit = 6,
    // Run by the front end itself: its own windows and files.
    Tutorial = 7,
    About = 8,
    DownloadSettings = 9,
    LoadSettings = 10,
    Hint = 11,
    CopyBoardCode = 12,
    PlayBoardCode = 13,
    TodaysBoard = 14,
    Share = 15,  // the page's: a link to the board in play, to the share sheet or the clipboard
};

struct CommandName {
    Command command;
    const char* name;  // as the page's scripts name it: Command.RestartLevel
};
inline constexpr CommandName CommandNames[] = {
    {Command::RestartLevel, "RestartLevel"},
    {Command::JumpToLevel, "JumpToLevel"},
    {Command::SoundEffects, "SoundEffects"},
    {Command::ResetAllScores, "ResetAllScores"},
    {Command::ColourSafeTiles, "ColourSafeTiles"},
    {Command::Exit, "Exit"},
    {Command::Tutorial, "Tutorial"},
    {Command::About, "About"},
    {Command::DownloadSettings, "DownloadSettings"},
    {Command::LoadSettings, "LoadSettings"},
    {Command::Hint, "Hint"},
    {Command::CopyBoardCode, "CopyBoardCode"},
    {Command::PlayBoardCode, "PlayBoardCode"},
    {Command::TodaysBoard, "TodaysBoard"},
    {Command::Share, "Share"},
};

}  // namespace tumbix
