// SPDX-License-Identifier: MIT
// [Daily]: today's boards' best scores by date, and the trimming of the old ones.
#include "levels/daily_scores.h"

#include <optional>
#include <vector>

namespace tumbix {

namespace {

constexpr const char* DailySection = "Daily";

}  // namespace

int32_t DayNumber(CalendarDate date) {
    // The proleptic Gregorian calendar counted in eras of 400 years, which repeat exactly.
    const int32_t y = date.year - (date.month <= 2 ? 1 : 0);
    const int32_t era = (y >= 0 ? y : y - 399) / 400;
    const int32_t yearOfEra = y - era * 400;
    const int32_t m = date.month;
    const int32_t dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + date.day - 1;
    const int32_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

int16_t StoredDailyBest(Z_INI& ini, const std::string& file, CalendarDate date) {
    const int16_t stored = ini.GetIniInt(DailySection, DateText(date), 0, file, false);
    // A negative best cannot be reached in play; an edited file's reads as no score yet.
    return stored < 0 ? int16_t{0} : stored;
}

bool SaveDailyBest(Z_INI& ini, const std::string& file, CalendarDate date, int16_t score) {
    const int32_t today = DayNumber(date);
    // The names as they stand, NUL after each; a name that is not a date is not ours to remove.
    const std::string names = ini.GetIniStr(DailySection, "(NULL)", "", file, false);
    std::vector<std::string> old;
    for (size_t at = 0; at < names.size();) {
        size_t end = names.find('\0', at);
        if (end == std::string::npos) end = names.size();
        const std::string name = names.substr(at, end - at);
        const std::optional<CalendarDate> day = ParseDate(name);
        if (day && DayNumber(*day) <= today - DailyDaysKept) old.push_back(name);
        at = end + 1;
    }
    {
        Z_INI::SaveSequence save(ini);
        ini.RaiseIniInt(DailySection, DateText(date), score, file);
        for (const std::string& name : old) ini.DeleteIniEntry(DailySection, name, file);
    }
    return ini.LastSaveWritten();
}

}  // namespace tumbix
