// SPDX-License-Identifier: MIT
// Today's board: one board a day that every copy of the game draws alike, its level and its
// cells from the generator with the random numbers seeded from the date alone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "board.h"

namespace tumbix {

struct CalendarDate {
    int16_t year = 0;
    int16_t month = 0;
    int16_t day = 0;
    bool operator==(const CalendarDate&) const = default;
};

// "2026-12-21"; nothing for a text of another form or a day the calendar does not have.
std::optional<CalendarDate> ParseDate(std::string_view text);
// The date as "YYYY-MM-DD", the form the settings file and the tool use.
std::string DateText(CalendarDate date);
// The date on this computer's clock, in its own time zone.
CalendarDate LocalDateToday();

struct DailyBoard {
    int16_t level = 0;
    Board board;
};

// The day's level (1..25, the first draw) and its board (the generator's draws that follow).
DailyBoard DrawDailyBoard(CalendarDate date);

}  // namespace tumbix
