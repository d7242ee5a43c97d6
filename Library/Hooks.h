#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// The services the arithmetic units and the engine need from a window: a
// modal message, a chance for pending user events to run, and the translation
// of their fixed texts. The defaults work headless (the message goes to
// standard error, the pump does nothing, a text stays English); the window and
// the tests install their own.
//
// The hooks are unit-wide state, not guarded: install them before other
// threads start. A hook runs on the thread that calls the service.

namespace quindo {

using MessageHook = std::function<void(const std::string& text)>;
using ProcessEventsHook = std::function<void()>;
// The text in the user's language; context and text are those marked with
// QT_TRANSLATE_NOOP (count -1) or QT_TRANSLATE_N_NOOP (count is the number
// the text names, which chooses among the language's plural forms), UTF-8.
// A text without a translation comes back as it is.
using TranslateHook =
    std::function<std::string(const char* context, const char* text, std::int64_t count)>;

// Installing an empty function restores the default.
void SetMessageHook(MessageHook hook);
void SetProcessEventsHook(ProcessEventsHook hook);
void SetTranslateHook(TranslateHook hook);

// Shows text as a modal message and returns when it is dismissed.
void ShowMessage(const std::string& text);
// Lets pending user events run, then returns; does nothing while a
// HeldEvents of this thread lives.
void ProcessPendingEvents();
// While it lives, ProcessPendingEvents on this thread lets nothing run: for
// work whose callers read state that a handler run in its middle could change.
class HeldEvents {
 public:
  HeldEvents();
  ~HeldEvents();
  HeldEvents(const HeldEvents&) = delete;
  HeldEvents& operator=(const HeldEvents&) = delete;
};
// A fixed text in the user's language.
std::string Tr(const char* context, const char* text);
// A fixed text and the context it is translated in, as engine/Translate.h
// marks them.
struct TrText {
  const char* Context;
  const char* Text;
};
// The text translated, then its places %1 to %9 filled in order:
// Tr(QT_TRANSLATE_NOOP("Game", "Select %1 numbers first"), {count}).
std::string Tr(TrText text, std::initializer_list<std::string> args = {});
// A text that names a count, in English: its plural marked with
// QT_TRANSLATE_N_NOOP (translated in the plural form the language has for
// count) and its singular, used for a count of 1 where no translation is in
// use. The places filled in order with args as above:
// Tr(QT_TRANSLATE_N_NOOP("Report", "%1 games"), "%1 game", games, {text}).
std::string Tr(TrText plural, const char* singular, std::int64_t count,
               std::initializer_list<std::string> args);
// The places %1 to %9 of text filled with args in order; a place without an
// argument stays as it is.
std::string FillPlaces(std::string_view text, std::initializer_list<std::string> args);

}  // namespace quindo
