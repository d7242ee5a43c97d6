#pragma once

#include "Library/Hooks.h"
#include "engine/Audience.h"

// The engine's fixed texts, marked for Qt's lupdate (which reads the sources
// as text) with the context they are translated in:
//   Tr(QT_TRANSLATE_NOOP("Game", "Select %1 numbers first"), {count})
// The engine is built without Qt; unlike Qt's macro of the same name this one
// keeps the context with the text. Included by the engine's sources only,
// never by a header that Qt code may include.
#if defined(QT_TRANSLATE_NOOP) || defined(QT_TRANSLATE_N_NOOP)
#error "engine/Translate.h is for sources built without Qt"
#endif
#define QT_TRANSLATE_NOOP(context, text) (::quindo::TrText{context, text})
// A text that names a count, translated in plural forms:
//   Tr(QT_TRANSLATE_N_NOOP("Report", "%1 games"), "%1 game", games, {text})
#define QT_TRANSLATE_N_NOOP(context, text) (::quindo::TrText{context, text})

namespace quindo {

// The text in the audience's language: translated for the user, the
// source's English for a data file.
inline std::string Tr(TrText text, Audience audience, std::initializer_list<std::string> args = {}) {
  return audience == Audience::User ? Tr(text, args) : FillPlaces(text.Text, args);
}

// A text that names a count, in the audience's language.
inline std::string Tr(TrText plural, const char* singular, std::int64_t count, Audience audience,
                      std::initializer_list<std::string> args = {}) {
  if (audience == Audience::User) return Tr(plural, singular, count, args);
  return FillPlaces(count == 1 ? std::string_view(singular) : std::string_view(plural.Text), args);
}

}  // namespace quindo
