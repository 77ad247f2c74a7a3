/*
 * Converts between local date-times, text and Unix seconds. A DateTime holds local seconds, so the
 * zone offset is added when coming from Unix time and subtracted when going back. Parse reads
 * through a Scanner, which notes an error and carries on, so validity is settled at the end.
 * ToString walks its pattern piece by piece and leaves runs of equal characters to FormatPart.
 */
#include "app/util/date_time.h"

#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/core/strings.h"

namespace fk {
namespace {

namespace chrono = std::chrono;

constexpr std::string_view kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
constexpr std::string_view kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
// Compared with the whole pattern, so "d" alone is a date, while a "d" within a longer pattern is
// the day number. No long form is itself a key here, which ends the recursion in ToString after
// one step.
constexpr std::pair<std::string_view, std::string_view> kShortForms[] = {{"d", "yyyy/MM/dd"},
                                                                         {"t", "HH:mm"},
                                                                         {"T", "HH:mm:ss"},
                                                                         {"g", "yyyy/MM/dd HH:mm"},
                                                                         {"G", "yyyy/MM/dd HH:mm:ss"},
                                                                         {"", "yyyy/MM/dd HH:mm:ss"}};

// What must be added to UTC to get local time: 32400 for a zone at +09:00.
chrono::seconds ZoneOffset() { return chrono::seconds(Time::UtcOffset()); }

// Takes a date text apart from the left, and remembers whether anything was amiss.
struct Scanner {
  // Consumes one character if it is among those given. A miss leaves the text and isValid alone,
  // so callers can probe for optional parts.
  bool Take(std::string_view anyOf) {
    if (rest.empty() || anyOf.find(rest.front()) == anyOf.npos) return false;
    rest.remove_prefix(1);
    return true;
  }
  // Reads at most `longest` digits: with a limit of 4, "20240" gives 2024 and leaves "0". A failed
  // conversion returns 0, and that or a value above `largest` clears isValid.
  int Number(size_t longest, int largest) {
    const size_t length = std::min({rest.find_first_not_of("0123456789"), rest.size(), longest});
    const std::optional<int> number = ToNumber<int>(rest.substr(0, length));
    rest.remove_prefix(length);
    isValid = isValid && number && *number <= largest;
    return number.value_or(0);
  }
  int NumberAfter(std::string_view separators, int largest) {
    // Take stands first so that the separator is consumed even after an earlier error.
    isValid = Take(separators) && isValid;
    return Number(2, largest);
  }

  std::string_view rest;
  bool isValid = true;
};

std::string FormatPart(const DateTime& time, char letter, size_t count) {
  // Pads to two digits at most: minute 5 is "5" for "m" and "05" for "mm".
  const auto number = [count](int value) { return fmt::format("{:0{}}", value, std::min<size_t>(count, 2)); };
  // Three letters give a short name such as "Mar", more than three the full one.
  const auto name = [count](std::string_view full) { return std::string(count == 3 ? full.substr(0, 3) : full); };
  switch (letter) {
    case 'y': return count <= 2 ? number(time.Year() % 100) : fmt::format("{:0{}}", time.Year(), count);
    case 'M': return count <= 2 ? number(time.Month()) : name(kMonths[time.Month() - 1]);
    case 'd': return count <= 2 ? number(time.Day()) : name(kWeekdays[time.DayOfWeek()]);
    case 'H': return number(time.Hour());
    // Maps 0 to 12 and 13 to 1: (0 + 11) % 12 + 1 = 12, and (13 + 11) % 12 + 1 = 1.
    case 'h': return number((time.Hour() + 11) % 12 + 1);
    case 'm': return number(time.Minute());
    case 's': return number(time.Second());
    case 't': return std::string(time.Hour() < 12 ? "AM" : "PM").substr(0, count);
    // Separators and unknown letters come out unchanged, as often as they stood in the pattern.
    default: return std::string(count, letter);
  }
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : m_time(chrono::local_days(chrono::year(year) / month / day) + chrono::hours(hour) + chrono::minutes(minute) +
             chrono::seconds(second)) {}

DateTime DateTime::Now() { return UnixTime::FromUnixTime(UnixTime::Now()); }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  Scanner scanner{Trim(text)};
  const int year = scanner.Number(4, 9999);
  const int month = scanner.NumberAfter("-/", 12);
  const int day = scanner.NumberAfter("-/", 31);
  // The limits above let February 30 through, so the calendar check has to reject it before a
  // DateTime is built.
  if (year == 0 || !(chrono::year(year) / month / day).ok()) return std::nullopt;

  DateTime time(year, month, day);
  if (scanner.Take(" T")) {
    time.m_time += chrono::hours(scanner.Number(2, 23));
    time.m_time += chrono::minutes(scanner.NumberAfter(":", 59));
    if (scanner.Take(":")) time.m_time += chrono::seconds(scanner.Number(2, 59));
    // Read only to step over it, since a DateTime counts whole seconds. Nine digits still fit an
    // int; a tenth stays behind and fails the parse.
    if (scanner.Take(".")) scanner.Number(9, std::numeric_limits<int>::max());
    // Must be looked at before Take consumes the sign.
    const bool isWest = scanner.rest.starts_with('-');
    if (scanner.Take("Z")) {
      time.m_time += ZoneOffset();
    } else if (scanner.Take("+-")) {
      chrono::minutes offset = chrono::hours(scanner.Number(2, 14));
      scanner.Take(":");
      offset += chrono::minutes(scanner.Number(2, 59));
      // Goes to UTC and from there to local time: "12:00+09:00" is 03:00 UTC, which a device at
      // +01:00 reads as 04:00.
      time.m_time += ZoneOffset() + (isWest ? offset : -offset);
    }
  }
  return scanner.isValid && scanner.rest.empty() ? std::optional(time) : std::nullopt;
}

int DateTime::Year() const { return static_cast<int>(Calendar().year()); }
int DateTime::Month() const { return static_cast<unsigned>(Calendar().month()); }
int DateTime::Day() const { return static_cast<unsigned>(Calendar().day()); }
int DateTime::Hour() const { return static_cast<int>(chrono::hh_mm_ss(TimeOfDay()).hours().count()); }
int DateTime::Minute() const { return static_cast<int>(chrono::hh_mm_ss(TimeOfDay()).minutes().count()); }
int DateTime::Second() const { return static_cast<int>(chrono::hh_mm_ss(TimeOfDay()).seconds().count()); }
int DateTime::DayOfWeek() const { return chrono::weekday(chrono::local_days(Calendar())).c_encoding(); }

std::string DateTime::ToString(std::string_view pattern) const {
  for (const auto& [shortForm, longForm] : kShortForms) {
    if (pattern == shortForm) return ToString(longForm);
  }
  std::string text;
  while (!pattern.empty()) {
    const char first = pattern.front();
    // Two covers a pair of quotation marks, or a backslash with its character.
    size_t length = 2;
    if (first == '\'' || first == '"') {
      // Without a closing mark, find returns npos and the rest of the pattern is taken as quoted.
      const std::string_view quoted = pattern.substr(1, pattern.find(first, 1) - 1);
      text += quoted;
      length += quoted.size();
    } else if (first == '\\') {
      text += pattern.substr(1, 1);
    } else {
      length = std::min(pattern.find_first_not_of(first), pattern.size());
      text += FormatPart(*this, first, length);
    }
    // The limit matters for an unclosed quotation or a final backslash, where length exceeds what
    // is left.
    pattern.remove_prefix(std::min(length, pattern.size()));
  }
  return text;
}

int UnixTime::Now() { return ToInt(Time::Wall()); }

int UnixTime::FromDateTime(DateTime dateTime) {
  return ToInt(static_cast<double>((dateTime.LocalTime().time_since_epoch() - ZoneOffset()).count()));
}

// DateTime() is midnight on 1 January 1970, so a unixTime of 0 reads 09:00 in a zone at +09:00.
DateTime UnixTime::FromUnixTime(int unixTime) { return DateTime() + chrono::seconds(unixTime) + ZoneOffset(); }

}  // namespace fk
