#pragma once
// Date and time for turn headers and logs; tests give a fixed one.
#include <string>

namespace kv {

struct DateTime {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    std::string date() const;  // mm-dd-yyyy
    std::string time() const;  // hh:mm:ss
};

// "mm-dd-yyyy" as "dd mmm yyyy" ("03-04-2025" is "04 Mar 2025"), as the
// turn lists show a header's date; anything else as it stands.
std::string longDate(const std::string& date);

class Clock {
  public:
    virtual ~Clock() = default;
    virtual DateTime now() const;
};

class FixedClock : public Clock {
  public:
    explicit FixedClock(DateTime t) : t_(t) {}
    DateTime now() const override { return t_; }
    void set(DateTime t) { t_ = t; }

  private:
    DateTime t_;
};

}  // namespace kv
