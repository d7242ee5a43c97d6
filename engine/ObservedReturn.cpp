#include "engine/ObservedReturn.h"

namespace quindo {

namespace {

std::string Percent(extended fraction, const FormatSettings& format) {
  return FormatNumber(fraction * 100, 2, format) + "%";
}

}  // namespace

std::string ObservedReturnLine(const ResultsReport& report) {
  if (!report.ObservedReturn || !report.ObservedReturnInterval) return "";
  const FormatSettings& format = report.Format;
  return "Observed return: " + Percent(*report.ObservedReturn, format) + " (95% interval " +
         Percent(report.ObservedReturnInterval->Low, format) + " to " +
         Percent(report.ObservedReturnInterval->High, format) + "), exact " +
         Percent(report.Summary.Return, format);
}

}  // namespace quindo
