/*
 * Splits an instant into a local day number and a second of that day, once, in the constructor.
 * The getters work out the calendar fields from these two numbers, so they do not ask for the time
 * zone again. Comparisons use the Unix seconds alone.
 */
#include "scripting/core/DateTime.h"

#include <chrono>
#include <ctime>

#include "velto/core/Class.h"

using namespace velto;
namespace chrono = std::chrono;

namespace {

constexpr std::int64_t kStartOfYear1 = -62135596800;
constexpr std::int64_t kStartOfYear10000 = 253402300800;

chrono::seconds ZoneOffsetAt(std::time_t instant) {
  std::tm local{};
  // localtime_r need not read the zone setting by itself, so tzset comes first.
  tzset();
  localtime_r(&instant, &local);
  // Positive east of Greenwich, and with daylight saving time included if it applies at that
  // instant.
  return chrono::seconds(local.tm_gmtoff);
}

chrono::sys_days DayOf(int dayNumber) { return chrono::sys_days(chrono::days(dayNumber)); }

chrono::year_month_day DateOf(int dayNumber) { return DayOf(dayNumber); }

template <class Order>
bool Compare(const DateTime& a, const DateTime& b) {
  return Order()(a.GetUnixSeconds(), b.GetUnixSeconds());
}

}  // namespace

void DateTime::Describe(Class<DateTime>& c) {
  c.Doc("A local date and time. GUtility makes them from Unix seconds.")
      .Property("Year", &DateTime::GetYear)
      .Property("Month", &DateTime::GetMonth)
      .Property("Day", &DateTime::GetDay)
      .Property("Hour", &DateTime::GetHour)
      .Property("Minute", &DateTime::GetMinute)
      .Property("Second", &DateTime::GetSecond)
      .Property("DayOfYear", &DateTime::GetDayOfYear)
      .Property("DayOfWeek", &DateTime::GetDayOfWeek)
      .Doc("Sunday is 0.")
      .Method("ToString", &DateTime::ToString)
      .StaticMethod("__eq", &Compare<std::equal_to<>>)
      .StaticMethod("__lt", &Compare<std::less<>>)
      .StaticMethod("__le", &Compare<std::less_equal<>>);
}

DateTime DateTime::Now() {
  return DateTime(chrono::system_clock::to_time_t(chrono::system_clock::now()));
}

DateTime::DateTime(std::int64_t unixSeconds) : unixSeconds_(unixSeconds) {
  Require(unixSeconds >= kStartOfYear1 && unixSeconds < kStartOfYear10000,
          "the time stamp {0} is outside the calendar", unixSeconds);
  const chrono::seconds local = chrono::seconds(unixSeconds) + ZoneOffsetAt(unixSeconds);
  // Floor, not truncation, keeps secondOfDay_ within 0 to 86399 before 1970 as well: a local value
  // of -1 gives day -1 and second 86399. At one hour east, 100000 becomes 103600, which is day 1
  // and second 17200, or 04:46:40.
  const chrono::days day = chrono::floor<chrono::days>(local);
  dayNumber_ = static_cast<int>(day.count());
  secondOfDay_ = static_cast<int>((local - day).count());
}

int DateTime::GetYear() const { return static_cast<int>(DateOf(dayNumber_).year()); }
int DateTime::GetMonth() const { return static_cast<unsigned>(DateOf(dayNumber_).month()); }
int DateTime::GetDay() const { return static_cast<unsigned>(DateOf(dayNumber_).day()); }
int DateTime::GetDayOfWeek() const { return chrono::weekday(DayOf(dayNumber_)).c_encoding(); }

int DateTime::GetDayOfYear() const {
  const chrono::sys_days newYear = DateOf(dayNumber_).year() / chrono::January / 1;
  // 1 January is day 1, so 1 February gives 31 + 1 = 32.
  return static_cast<int>((DayOf(dayNumber_) - newYear).count()) + 1;
}

std::string DateTime::ToString() const {
  return Format("{0:D4}-{1:D2}-{2:D2} {3:D2}:{4:D2}:{5:D2}", GetYear(), GetMonth(), GetDay(),
                GetHour(), GetMinute(), GetSecond());
}
