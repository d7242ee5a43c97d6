/*
 * Builds the progress line in stages, the count first, then the share, then the rate and the time
 * left, and returns early where the next stage would divide by zero or have nothing to measure.
 */
#include "cli/Progress.h"

#include <algorithm>
#include <cmath>

namespace quindo::cli {
namespace {

std::string TwoDigits(std::int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

std::string Duration(double seconds) {
  // Rounded up, so that 0:00 shows only when nothing is left: 0.2 seconds give 0:01, and 4810.3
  // become 4811, shown as 1:20:11.
  const auto whole = static_cast<std::int64_t>(std::ceil(seconds));
  const std::int64_t hours = whole / 3600;
  const std::string minutesAndSeconds = TwoDigits(whole / 60 % 60) + ":" + TwoDigits(whole % 60);
  if (hours == 0) return std::to_string(whole / 60) + ":" + TwoDigits(whole % 60);
  return std::to_string(hours) + ":" + minutesAndSeconds;
}

}  // namespace

std::string ProgressText(std::int64_t done, std::int64_t total, double seconds, const char* what,
                         const char* unit, const FormatSettings& format) {
  const auto number = [&format](double value, int decimals) {
    return FormatNumber(static_cast<extended>(value), decimals, format);
  };
  std::string text = number(static_cast<double>(done), 0) + " of " + number(static_cast<double>(total), 0) + ' ' +
                     what;
  if (total <= 0) return text;
  // Rounded down, so that 100% shows only once all is done.
  const double percent = std::floor(1000.0 * static_cast<double>(done) / static_cast<double>(total)) / 10.0;
  text += ", " + number(percent, 1) + '%';
  if (seconds <= 0 || done <= 0) return text;
  const double rate = static_cast<double>(done) / seconds;
  text += ", " + number(rate, 0) + ' ' + unit + "/s";
  // A count beyond total gives no time left rather than a negative one; the return above keeps
  // rate above zero.
  const double left = static_cast<double>(std::max<std::int64_t>(total - done, 0)) / rate;
  return text + ", " + Duration(left) + " left";
}

}  // namespace quindo::cli
