/*
 * Checks how clocks turn Unix seconds into local dates and times. The fake clock is tested with a
 * table of times and offsets, and with steps it is told to take. The system clock depends on the
 * process-wide time zone, so a guard object sets TZ around that test and restores it afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/clock.h"

namespace {

struct LocalCase {
    double unix_s;
    int offset_s;
    const char* date;
    // Weekdays count from Sunday as 0: 1 January 1970 was a Thursday, hence 4.
    int hour, minute, second, weekday;
};

TEST(EngineClock, FakeClockLocalTimeFromOffset) {
    const LocalCase cases[] = {
        {0, 0, "1970-01-01", 0, 0, 0, 4},
        {1'780'000'000, 0, "2026-05-28", 20, 26, 40, 4},
        {1'780'000'000, 3 * 3600 + 1800, "2026-05-28", 23, 56, 40, 4},  // east, same day
        {1'780'000'000, 4 * 3600, "2026-05-29", 0, 26, 40, 5},          // east, next day
        {1'780'000'000.99, -9 * 3600, "2026-05-28", 11, 26, 40, 4},     // fractions cut, not rounded
        {1'709'164'800, 0, "2024-02-29", 0, 0, 0, 4},                   // leap day
        {1'735'689'599, 0, "2024-12-31", 23, 59, 59, 2},
        {1'735'689'600, -1, "2024-12-31", 23, 59, 59, 2},  // one second west of new year
        {-1, 0, "1969-12-31", 23, 59, 59, 3},
    };
    for (const auto& c : cases) {
        // The offset is added before the date is split off: 20:26:40 plus four hours is 00:26:40
        // on the next day. The case of -1 s needs rounding down to the previous day, since cutting
        // towards zero would land on day 0.
        engine::FakeClock clock(c.unix_s, c.offset_s);
        engine::LocalTime t = clock.local_now();
        SCOPED_TRACE(c.date);
        EXPECT_EQ(clock.today(), c.date);
        EXPECT_EQ(t.hour, c.hour);
        EXPECT_EQ(t.minute, c.minute);
        EXPECT_EQ(t.second, c.second);
        EXPECT_EQ(t.weekday, c.weekday);
        EXPECT_EQ(t.utc_offset_s, c.offset_s);
    }
}

TEST(EngineClock, FakeClockMovesOnlyWhenTold) {
    engine::FakeClock clock(1000.5);
    EXPECT_EQ(clock.now(), 1000.5);
    clock.advance(86400);
    EXPECT_EQ(clock.now(), 87400.5);
    EXPECT_EQ(clock.today(), "1970-01-02");
    clock.set(0);
    // Midnight on 1 January 1970 seen one hour further west is 23:00 on the day before.
    clock.set_utc_offset(-3600);
    EXPECT_EQ(clock.today(), "1969-12-31");
    EXPECT_EQ(clock.local_now().hour, 23);
}

// Sets TZ for one test and puts the old value back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", tz, 1);
        // The C library caches the zone, so a changed TZ is certain to take effect only after
        // tzset.
        tzset();
    }
    ~ScopedTimeZone() {
        if (old_)
            setenv("TZ", old_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> old_;
};

TEST(EngineClock, SystemClockUsesTheLocalTimeZone) {
    // POSIX TZ strings count hours west of UTC as positive, so the -2 means two hours east.
    ScopedTimeZone tz("XYZ-2");  // two hours east of UTC, no summer time
    engine::SystemClock clock;
    engine::LocalTime t = clock.local(1'780'000'000);
    EXPECT_EQ(t.utc_offset_s, 7200);
    EXPECT_EQ(t.hour, 22);
    EXPECT_EQ(clock.local_date(1'780'000'000 + 4 * 3600), "2026-05-29");
    EXPECT_GT(clock.now(), 1.7e9);
}

}  // namespace
