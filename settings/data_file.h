// SPDX-License-Identifier: MIT
// The files the game loads at run time (the background, the tutorial pages and the wave files)
// and the one safe way to read them, which the settings file's reader shares.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <sys/stat.h>

namespace tumbix {

inline constexpr const char* BackgroundFileName = "KWBG_256.BMP";
inline constexpr int16_t TutorialPageCount = 6;
// Sound channels 0 to 4, in channel order.
inline constexpr std::array<const char*, 5> WaveFileNames = {"ERROR.WAV", "MVTILE.WAV",
                                                             "MVTHING.WAV", "EOPUZ.WAV",
                                                             "BONUS.WAV"};

// "Hlp" + n + "_256.bmp".
std::string TutorialPageFileName(int16_t page);

// Whether a folder holds any of the files above.
bool HoldsDataFiles(const std::string& dir);

// Whether anything stands under the name; lstat never opens it, so a pipe cannot block here.
bool NameExists(const std::string& path);

// A descriptor open for reading, or -1: refused unless it is a regular file (a folder, a pipe or
// a device in its place), and opened without blocking, so no read can hang or run forever.
// `info` is the file's fstat.
int OpenRegularFile(const std::string& path, struct stat* info);

// No picture or sound of the game comes near this; a larger file is not one of ours.
inline constexpr std::size_t MaxDataFileBytes = 64u << 20;

// The whole file, or nothing when it is missing, unreadable, larger than maxBytes or anything
// but a regular file. It is opened without blocking, so a pipe, a device or a folder put in
// place of a data file is treated as missing instead of hanging the game.
std::optional<std::string> ReadDataFile(const std::string& path,
                                        std::size_t maxBytes = MaxDataFileBytes);

}  // namespace tumbix
