/*
 * Routes messages, event pumping and translation through three replaceable callbacks, with a
 * built-in fallback while one is empty. The callbacks are shared by all threads without a lock,
 * whereas the count that holds events back is per thread. The Tr overloads with arguments
 * translate first and fill places afterwards, so arguments go in untranslated.
 */
#include "Library/Hooks.h"

#include <iostream>
#include <utility>

namespace quindo {
namespace {

// Built on first call, so a hook can be installed even during another unit's static
// initialisation.
MessageHook& messageHook() {
  static MessageHook hook;
  return hook;
}

ProcessEventsHook& processEventsHook() {
  static ProcessEventsHook hook;
  return hook;
}

TranslateHook& translateHook() {
  static TranslateHook hook;
  return hook;
}

// HeldEvents alive on this thread.
thread_local int heldEvents = 0;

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

// A count rather than a flag lets holds nest: events stay held until the outermost one ends.
HeldEvents::HeldEvents() { ++heldEvents; }

HeldEvents::~HeldEvents() { --heldEvents; }

void ProcessPendingEvents() {
  if (heldEvents == 0 && processEventsHook()) processEventsHook()();
}

void SetTranslateHook(TranslateHook hook) { translateHook() = std::move(hook); }

std::string Tr(const char* context, const char* text) {
  return translateHook() ? translateHook()(context, text, -1) : std::string(text);
}

std::string Tr(TrText text, std::initializer_list<std::string> args) {
  return FillPlaces(Tr(text.Context, text.Text), args);
}

std::string Tr(TrText plural, const char* singular, std::int64_t count,
               std::initializer_list<std::string> args) {
  const std::string translated =
      translateHook() ? translateHook()(plural.Context, plural.Text, count) : std::string(plural.Text);
  // Text that comes back unchanged counts as untranslated, so a count of 1 takes the singular.
  const bool english = translated == plural.Text;
  return FillPlaces(english && count == 1 ? std::string_view(singular) : std::string_view(translated), args);
}

std::string FillPlaces(std::string_view text, std::initializer_list<std::string> args) {
  std::string filled;
  filled.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool place = text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
    // args.size() marks "no place". With two args, "%3" gives index 2 and is copied literally;
    // inserted arguments are not rescanned.
    const auto index = place ? static_cast<std::size_t>(text[i + 1] - '1') : args.size();
    if (index < args.size()) {
      filled += *(args.begin() + index);
      ++i;
    } else {
      filled += text[i];
    }
  }
  return filled;
}

}  // namespace quindo
