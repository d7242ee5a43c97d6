/*
 * Reads the argument list in one pass into a request for help or the version, a file to open, or
 * the reason for a refusal, and holds the two texts to print.
 */
#include "ui/Arguments.h"

namespace quindo::ui {

WindowArguments ParseWindowArguments(const QStringList& args) {
  WindowArguments parsed;
  bool optionsEnded = false;
  for (const QString& arg : args) {
    // Answers with a fresh result, dropping any file or error found before: "--bad --help" still
    // gives the help.
    if (!optionsEnded && (arg == QLatin1String("--help") || arg == QLatin1String("-h"))) {
      return {true, false, {}, {}};
    }
    if (!optionsEnded && arg == QLatin1String("--version")) return {false, true, {}, {}};
    // From here on a name such as "-x.pay" is a file, no longer an option.
    if (!optionsEnded && arg == QLatin1String("--")) {
      optionsEnded = true;
    } else if (!optionsEnded && arg.startsWith(QLatin1Char('-')) && arg != QLatin1String("-")) {
      // The first error is kept; later ones do not replace it.
      if (parsed.Error.isEmpty()) parsed.Error = QStringLiteral("unknown option '%1'").arg(arg);
    } else if (parsed.File.isEmpty()) {
      parsed.File = arg;
    } else if (parsed.Error.isEmpty()) {
      parsed.Error = QStringLiteral("unexpected argument '%1' (one pay table file at most)").arg(arg);
    }
  }
  return parsed;
}

QString WindowHelpText() {
  return QStringLiteral(
      "Usage: quindo [OPTION]... [FILE.pay]\n"
      "The Quindo keno simulator's window; FILE.pay is opened as \"Load...\" opens it.\n"
      "\n"
      "  -h, --help     display this help and exit\n"
      "      --version  output version information and exit\n"
      "\n"
      "Qt's own options, such as -platform offscreen or -style fusion, are taken too.\n"
      "The command line of the same engine is quindo-cli.\n");
}

QString WindowVersionText() { return QStringLiteral("quindo " QUINDO_VERSION "\n"); }

}  // namespace quindo::ui
