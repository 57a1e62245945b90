#pragma once
// Wall-clock time. Tests hand in a FakeClock to set and advance "now".
#include <string>

namespace engine {

struct LocalTime {
    int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0;
    int weekday = 4;       // 0 = Sunday
    int utc_offset_s = 0;  // local time minus UTC, in seconds
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() const = 0;  // Unix seconds with fractions
    virtual LocalTime local(double unix_s) const = 0;
    LocalTime local_now() const { return local(now()); }
    // "YYYY-MM-DD" of the local date, as the daily features compare it.
    std::string local_date(double unix_s) const;
    std::string today() const { return local_date(now()); }
};

class SystemClock : public Clock {
public:
    double now() const override;
    LocalTime local(double unix_s) const override;
};

// A clock that stands still until told otherwise; local time is UTC plus a fixed offset.
class FakeClock : public Clock {
public:
    explicit FakeClock(double start = 1'780'000'000.0, int utc_offset_s = 0) : now_(start), offset_(utc_offset_s) {}
    double now() const override { return now_; }
    LocalTime local(double unix_s) const override;
    void set(double unix_s) { now_ = unix_s; }
    void advance(double seconds) { now_ += seconds; }
    void set_utc_offset(int seconds) { offset_ = seconds; }

private:
    double now_;
    int offset_;
};

}  // namespace engine
