#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace fk {

// A reading of the device's local wall clock, to the second.
class DateTime {
 public:
  DateTime() = default;
  explicit DateTime(std::chrono::local_seconds time) : m_time(time) {}
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static DateTime Now();
  // "YYYY-MM-DD" or "YYYY/MM/DD", then optionally a blank or "T" with "HH:MM[:SS[.fraction]]", then optionally "Z" or
  // an offset such as "+09:00". Without a zone the time is local.
  static std::optional<DateTime> Parse(std::string_view text);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  // 0 is Sunday.
  int DayOfWeek() const;
  // The midnight that began this day.
  DateTime Date() const { return DateTime(std::chrono::floor<std::chrono::days>(m_time)); }
  std::chrono::seconds TimeOfDay() const { return m_time - Date().m_time; }
  std::chrono::local_seconds LocalTime() const { return m_time; }

  // Runs of y, M, d, H, h, m, s and t stand for the parts, as in "yyyy/MM/dd HH:mm"; quotation marks and a backslash
  // keep letters as they are. "d", "t", "T", "g" and "G" alone are the usual short forms.
  std::string ToString(std::string_view pattern = "G") const;

  auto operator<=>(const DateTime&) const = default;
  DateTime operator+(std::chrono::seconds span) const { return DateTime(m_time + span); }
  DateTime operator-(std::chrono::seconds span) const { return DateTime(m_time - span); }
  std::chrono::seconds operator-(DateTime other) const { return m_time - other.m_time; }

 private:
  std::chrono::year_month_day Calendar() const {
    return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(m_time));
  }

  std::chrono::local_seconds m_time{};
};

// Between the server's clock values, whole seconds since 1970 in UTC, and local date-times.
namespace UnixTime {
int Now();
int FromDateTime(DateTime dateTime);
DateTime FromUnixTime(int unixTime);
}  // namespace UnixTime

}  // namespace fk
