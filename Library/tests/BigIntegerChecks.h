/*
 * Shared helpers for the TInteger tests: a check of the stored words and sign, one-line
 * construction from text or a 64-bit integer, and a recorder that collects messages through the
 * global hook.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Library/BigIntegers.h"
#include "Library/Hooks.h"

namespace quindo {

// The normalised form every public operation of TInteger leaves behind.
inline ::testing::AssertionResult IsNormalized(const TInteger& x) {
  const TDigits& words = x.GetDigits();
  if (words.empty()) return ::testing::AssertionFailure() << "no digit words";
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i] < 0 || words[i] >= x.GetBase()) {
      return ::testing::AssertionFailure() << "word " << i << " = " << words[i] << " outside 0 .. "
                                           << x.GetBase() - 1;
    }
  }
  // The last word is the most significant, so a zero there is a leading zero; only the number
  // zero, a single 0 word with sign 0, may end in one.
  if (words.size() > 1 && words.back() == 0) {
    return ::testing::AssertionFailure() << "zero top word in " << words.size() << " words";
  }
  const bool zero = words.size() == 1 && words[0] == 0;
  const std::int32_t sign = x.GetSign();
  if (sign < -1 || sign > 1 || zero != (sign == 0)) {
    return ::testing::AssertionFailure() << "Sign " << sign << " for " << (zero ? "zero" : "non-zero");
  }
  return ::testing::AssertionSuccess();
}

inline TInteger FromText(std::string_view text) {
  TInteger x;
  x.SetFromDecimalText(text);
  return x;
}

inline TInteger FromInt64(std::int64_t v) {
  TInteger x;
  x.SetFromInt64(v);
  return x;
}

// Records the unit's modal messages while it lives.
class MessageRecorder {
 public:
  MessageRecorder() {
    // The hook holds this object's address, so the recorder cannot be copied. Its destructor
    // clears the hook instead of restoring an earlier one, so recorders must not overlap.
    quindo::SetMessageHook([this](const std::string& text) { messages.push_back(text); });
  }
  ~MessageRecorder() { quindo::SetMessageHook({}); }
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  std::vector<std::string> messages;
};

}  // namespace quindo
