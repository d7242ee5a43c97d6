#pragma once

// The main window for the assistive technology: the interfaces of the
// window's own widgets, and a name and a description for every control.
namespace quindo::ui {

struct Form1Controls;

// Installs the accessible interfaces of the window's own widgets: the spot
// board with an item per cell, the read-only tables with cells that offer no
// action, the charts as charts, the footer as a link that opens. Before those widgets are made: QAccessible keeps the first
// interface it gave a widget. Installing again changes nothing.
void InstallAccessibleInterfaces();

// Names every control (by its caption, where it has one) and says what it
// does; a label that captions a control becomes its buddy, so that the
// control is labelled by it. A caption that is not found leaves its control
// unnamed, which the accessibility test reports.
void DescribeControls(const Form1Controls& controls);

}  // namespace quindo::ui
