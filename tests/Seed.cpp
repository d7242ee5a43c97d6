/*
 * Turns the text of an environment variable into a seed that stays the same for the whole process,
 * with a clock reading on offer as a fallback.
 */
#include "tests/Seed.h"

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string_view>

namespace quindo::test {
namespace {

std::uint64_t ParseSeed(std::string_view text) {
  int base = 10;
  if (text.starts_with("0x") || text.starts_with("0X")) {
    text.remove_prefix(2);
    base = 16;
  }
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // The whole text must be used: 0x1F gives 31, while 12a stops at the a and is refused, as are a
  // bare 0x and a number beyond 64 bits.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    throw std::invalid_argument("QUINDO_SEED is not a seed: " + std::string(text));
  }
  return value;
}

}  // namespace

std::uint64_t TestSeed(std::uint64_t fallback) {
  // Only the first call's fallback counts. If parsing throws, the static stays unset and the next
  // call tries again.
  static const std::uint64_t seed = [fallback] {
    const char* text = std::getenv("QUINDO_SEED");
    const std::uint64_t value = text != nullptr ? ParseSeed(text) : fallback;
    std::cout << "random seed " << value << " (replay with QUINDO_SEED=" << value << ")" << std::endl;
    return value;
  }();
  return seed;
}

std::uint64_t ClockSeed() {
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace quindo::test
