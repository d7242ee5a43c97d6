#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Library/Extended.h"

namespace quindo {

// The text of a pay table file, one line at a time: the record rules of the
// loader and the conversions it uses. No file access and no engine state.

// The text of a pay table file reads the same in every locale: "." is its
// decimal point, "," only ever groups thousands and "$" marks money.

// The number the text holds after trimming characters 1 .. 32 from both
// ends: optional sign, decimal digits with "." as the decimal point,
// optional exponent ("E" or "e", optional sign, digits). defaultValue when
// the text is anything else or out of the extended range.
extended ParseFloatOr(std::string_view text, extended defaultValue);

enum class PayTableLineKind {
  Skipped,  // empty (after the replacements) or a comment
  Record,   // a good record
  Bad,      // a bad record: to be reported with the line as read
};

struct PayTableLine {
  PayTableLineKind Kind = PayTableLineKind::Skipped;
  std::int32_t Spots = 0;
  std::int32_t Catches = 0;
  extended Payout = 0;
};

// Examines one line of a pay table file (without its line end): every "$"
// becomes a blank and every "," goes; an empty result or one starting with
// ";" is skipped; otherwise the fields spot count, catch count and payout,
// separated by blanks, each after skipping characters 1 .. 32. The counts
// are decimal integers in 0 .. 20, else the record is bad; a payout that
// does not convert is 0.
PayTableLine ParsePayTableLine(std::string_view line);

// The bytes as valid UTF-8 for showing to the user: valid UTF-8 sequences
// stay, every other byte is taken as a Latin-1 character.
std::string ReadableText(std::string_view bytes);

}  // namespace quindo
