#include "Library/Hooks.h"

#include <iostream>
#include <utility>

namespace quindo {
namespace {

MessageHook& messageHook() {
  static MessageHook hook;
  return hook;
}

ProcessEventsHook& processEventsHook() {
  static ProcessEventsHook hook;
  return hook;
}

}  // namespace

void SetMessageHook(MessageHook hook) { messageHook() = std::move(hook); }

void SetProcessEventsHook(ProcessEventsHook hook) { processEventsHook() = std::move(hook); }

void ShowMessage(const std::string& text) {
  if (messageHook()) {
    messageHook()(text);
  } else {
    std::cerr << text << '\n';
  }
}

void ProcessPendingEvents() {
  if (processEventsHook()) processEventsHook()();
}

}  // namespace quindo
