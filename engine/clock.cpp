/*
 * Turns Unix seconds into local calendar fields and date text. The system clock asks the C library
 * for the time zone, while the fake clock adds its fixed offset and does the calendar arithmetic
 * here, so its results don't depend on the machine's zone.
 */
#include "engine/clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {

// Civil date from days since 1970-01-01 (proleptic Gregorian), without the C library.
void civil_from_days(int64_t z, int& y, int& m, int& d) {
    // Counts from 0000-03-01 instead, so a leap day falls at the end of the counted year. Day 0
    // becomes 719468, which comes out as era 4, yoe 369, doy 306, mp 10: 1970-01-01.
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

LocalTime from_seconds(int64_t local_s, int offset_s) {
    LocalTime t;
    // Rounds down for times before 1970 as well, so rest stays within 0..86399: -1 gives day -1
    // and 23:59:59.
    int64_t days = local_s >= 0 ? local_s / 86400 : -((-local_s + 86399) / 86400);
    int64_t rest = local_s - days * 86400;
    civil_from_days(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    // Adding 11 keeps the sum positive for negative days: day 0 gives 4, day -1 gives 3.
    t.weekday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    t.utc_offset_s = offset_s;
    return t;
}

}  // namespace

std::string Clock::local_date(double unix_s) const {
    LocalTime t = local(unix_s);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", t.year, t.month, t.day);
    return buf;
}

double SystemClock::now() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

LocalTime SystemClock::local(double unix_s) const {
    // Floor, not truncation, so -0.5 belongs to second -1.
    std::time_t s = static_cast<std::time_t>(std::floor(unix_s));
    std::tm tm{};
    // If the library can't convert the time, the fields are plain UTC with offset 0.
    if (!localtime_r(&s, &tm)) return from_seconds(static_cast<int64_t>(s), 0);
    LocalTime t;
    t.year = tm.tm_year + 1900;
    t.month = tm.tm_mon + 1;
    t.day = tm.tm_mday;
    t.hour = tm.tm_hour;
    t.minute = tm.tm_min;
    t.second = tm.tm_sec;
    t.weekday = tm.tm_wday;
    t.utc_offset_s = static_cast<int>(tm.tm_gmtoff);
    return t;
}

LocalTime FakeClock::local(double unix_s) const {
    return from_seconds(static_cast<int64_t>(std::floor(unix_s)) + offset_, offset_);
}

}  // namespace engine
