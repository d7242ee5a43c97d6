#pragma once

#include "Library/Hooks.h"
#include "engine/Audience.h"

// The engine's fixed texts, marked for Qt's lupdate (which reads the sources
// as text) with the context they are translated in:
//   Tr(QT_TRANSLATE_NOOP("Game", "Select %1 numbers first"), {count})
// The engine is built without Qt; unlike Qt's macro of the same name this one
// keeps the context with the text. Included by the engine's sources only,
// never by a header that Qt code may include.
#ifdef QT_TRANSLATE_NOOP
#error "engine/Translate.h is for sources built without Qt"
#endif
#define QT_TRANSLATE_NOOP(context, text) (::quindo::TrText{context, text})

namespace quindo {

// The text in the audience's language: translated for the user, the
// source's English for a data file.
inline std::string Tr(TrText text, Audience audience, std::initializer_list<std::string> args = {}) {
  return audience == Audience::User ? Tr(text, args) : FillPlaces(text.Text, args);
}

}  // namespace quindo
