#include "ui/FileDialogFilter.h"

#include <algorithm>
#include <cstddef>

namespace quindo::ui {

namespace {

// Takes the text up to the next '|' off the front of filter, and the '|'.
std::string_view TakeFilterPart(std::string_view& filter) {
  const std::size_t end = std::min(filter.find('|'), filter.size());
  const std::string_view part = filter.substr(0, end);
  filter.remove_prefix(std::min(end + 1, filter.size()));
  return part;
}

}  // namespace

std::string QtFileDialogFilter(std::string_view filter) {
  std::string qtFilter;
  while (!filter.empty()) {
    std::string_view description = TakeFilterPart(filter);
    std::string patterns(TakeFilterPart(filter));
    if (description.ends_with(')')) description = description.substr(0, description.rfind('('));
    while (description.ends_with(' ')) description.remove_suffix(1);
    std::replace(patterns.begin(), patterns.end(), ';', ' ');
    // "*.*" stands for all files; taken literally it would match only names with a dot.
    if (patterns == "*.*") patterns = "*";
    if (!qtFilter.empty()) qtFilter += ";;";
    qtFilter.append(description).append(" (").append(patterns).append(")");
  }
  return qtFilter;
}

}  // namespace quindo::ui
