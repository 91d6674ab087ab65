// SPDX-License-Identifier: MIT
// Today's board, drawn from the date. The generator's random numbers are integer arithmetic
// and exact float steps, so the desktop and the page draw the same board from the same seed.
#include "daily_board.h"

#include <ctime>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "game.h"
#include "generator.h"
#include "random.h"

namespace tumbix {

namespace {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int Days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

std::optional<int> Digits(std::string_view text) {
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string TwoDigits(int n) { return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10); }

}  // namespace

std::optional<CalendarDate> ParseDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto year = Digits(text.substr(0, 4));
    const auto month = Digits(text.substr(5, 2));
    const auto day = Digits(text.substr(8, 2));
    if (!year || !month || !day || *year < 1 || *month < 1 || *month > 12 || *day < 1 ||
        *day > DaysInMonth(*year, *month)) {
        return std::nullopt;
    }
    return CalendarDate{static_cast<int16_t>(*year), static_cast<int16_t>(*month),
                        static_cast<int16_t>(*day)};
}

std::string DateText(CalendarDate date) {
    const std::string year = std::to_string(date.year);
    return std::string(year.size() < 4 ? 4 - year.size() : 0, '0') + year + "-" +
           TwoDigits(date.month) + "-" + TwoDigits(date.day);
}

#ifdef __EMSCRIPTEN__
// The browser's calendar, as 20261221: the C library's local time asks the browser too, through
// a time-zone layer of glue the page need not carry.
EM_JS(int, BrowserDateToday, (), {
    const now = new Date();
    return now.getFullYear() * 10000 + (now.getMonth() + 1) * 100 + now.getDate();
});

CalendarDate LocalDateToday() {
    const int date = BrowserDateToday();
    return CalendarDate{static_cast<int16_t>(date / 10000), static_cast<int16_t>(date / 100 % 100),
                        static_cast<int16_t>(date % 100)};
}
#else
CalendarDate LocalDateToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return CalendarDate{static_cast<int16_t>(local.tm_year + 1900),
                        static_cast<int16_t>(local.tm_mon + 1), static_cast<int16_t>(local.tm_mday)};
}
#endif

DailyBoard DrawDailyBoard(CalendarDate date) {
    // The seed is the date read as the number 20261221, so nothing but the date enters it.
    const uint64_t seed = static_cast<uint64_t>(date.year) * 10000u +
                          static_cast<uint64_t>(date.month) * 100u + static_cast<uint64_t>(date.day);
    GameRandom rng(seed);
    DailyBoard daily;
    // The level is drawn as the generator draws a position: floor(r * 25) + 1.
    const int level = static_cast<int>(static_cast<double>(rng.Draw()) * LevelCount) + 1;
    daily.level = static_cast<int16_t>(level > LevelCount ? LevelCount : level);
    daily.board = DrawBoard(daily.level, rng);
    return daily;
}

}  // namespace tumbix
