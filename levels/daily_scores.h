// SPDX-License-Identifier: MIT
// The best scores of today's boards, one entry a date in the settings section [Daily]
// ("2026-12-21=287"), kept for the last 31 days.
#pragma once

#include <cstdint>
#include <string>

#include "board/daily_board.h"
#include "settings/z_ini.h"

namespace tumbix {

inline constexpr int DailyDaysKept = 31;

// The best score stored for a date's board; 0 when there is none.
int16_t StoredDailyBest(Z_INI& ini, const std::string& file, CalendarDate date);

// A new best of a date's board, in one write of the file: the entry is raised (a higher score
// another copy of the game stored meanwhile stays), and the entries of dates more than 30 days
// before it go. Every other line of the file is left as it was. False when the file could not
// be written.
bool SaveDailyBest(Z_INI& ini, const std::string& file, CalendarDate date, int16_t score);

// Days since 1970-01-01 (negative before), for counting how old an entry is.
int32_t DayNumber(CalendarDate date);

}  // namespace tumbix
