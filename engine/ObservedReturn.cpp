/*
 * Puts a report's observed return, its interval and the exact return into one translated line, or
 * gives an empty text when the return or the interval is absent, since both are dereferenced.
 */
#include "engine/ObservedReturn.h"
#include "engine/ReportSentences.h"
#include "engine/Translate.h"

namespace quindo {

std::string ObservedReturnLine(const ResultsReport& report) {
  if (!report.ObservedReturn || !report.ObservedReturnInterval) return "";
  const FormatSettings& format = report.Format;
  return Tr(QT_TRANSLATE_NOOP("Report", "Observed return: %1 (95% interval %2 to %3), exact %4"),
            {Percent(*report.ObservedReturn, format), Percent(report.ObservedReturnInterval->Low, format),
             Percent(report.ObservedReturnInterval->High, format), Percent(report.Summary.Return, format)});
}

}  // namespace quindo
