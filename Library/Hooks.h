#pragma once

#include <functional>
#include <string>

// The two services the arithmetic units need from a window: a modal message
// and a chance for pending user events to run. The defaults work headless
// (the message goes to standard error, the pump does nothing); the window and
// the tests install their own.
//
// The two hooks are unit-wide state, not guarded: install them before other
// threads start. A hook runs on the thread that calls the service.
namespace quindo {

using MessageHook = std::function<void(const std::string& text)>;
using ProcessEventsHook = std::function<void()>;

// Installing an empty function restores the default.
void SetMessageHook(MessageHook hook);
void SetProcessEventsHook(ProcessEventsHook hook);

// Shows text as a modal message and returns when it is dismissed.
void ShowMessage(const std::string& text);
// Lets pending user events run, then returns.
void ProcessPendingEvents();

}  // namespace quindo
