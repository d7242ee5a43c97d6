#pragma once

#include <QString>
#include <QStringList>

// The window program's command line: --help, --version, and a pay table
// file to open.
namespace quindo::ui {

struct WindowArguments {
  bool Help = false;
  bool Version = false;
  // The pay table file to open; empty for none.
  QString File;
  // Why the arguments are refused; empty when they are not.
  QString Error;
};

// args without the program's name; Qt's own options, where Qt has not yet
// taken them, count as unknown, so that --help and --version are found
// before any window system is reached.
WindowArguments ParseWindowArguments(const QStringList& args);

QString WindowHelpText();
QString WindowVersionText();

}  // namespace quindo::ui
