#pragma once

#include <cstdint>
#include <string>

#include "velto/core/Shared.h"

// An instant, to the second, with the calendar fields that it has in the device's time zone.
class DateTime {
 public:
  static void Describe(velto::Class<DateTime>& c);

  static DateTime Now();

  // Raises an Error for an instant outside the years 1 to 9999.
  explicit DateTime(std::int64_t unixSeconds = 0);

  std::int64_t GetUnixSeconds() const { return unixSeconds_; }
  // Local midnights since the start of 1970.
  int GetDayNumber() const { return dayNumber_; }

  int GetYear() const;
  int GetMonth() const;  // from 1
  int GetDay() const;    // from 1
  int GetDayOfYear() const;
  int GetDayOfWeek() const;  // Sunday is 0
  int GetHour() const { return secondOfDay_ / 3600; }
  int GetMinute() const { return secondOfDay_ / 60 % 60; }
  int GetSecond() const { return secondOfDay_ % 60; }

  // "2024-03-31 18:05:00"
  std::string ToString() const;

 private:
  std::int64_t unixSeconds_;
  int dayNumber_;
  int secondOfDay_;
};
