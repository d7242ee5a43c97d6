#include <gtest/gtest.h>

#include <string>

#include "engine/Escape.h"

namespace quindo {

namespace {

TEST(EscapeControls, WritesEveryControlCharacterAsHex) {
  struct Case {
    std::string raw;
    const char* shown;
  } cases[] = {
      {"10 5 $1.77", "10 5 $1.77"},
      {"\x1b]0;TITLE\x07\x1b[2J", "\\x1b]0;TITLE\\x07\\x1b[2J"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"tab\there\r\n", "tab\\x09here\\x0d\\x0a"},
      {"\x7f", "\\x7f"},
      {"C:\\x1b", "C:\\\\x1b"},
      // U+009B (CSI) in UTF-8, and ordinary UTF-8 text beside it.
      {"\xc2\x9b" "2J caf\xc3\xa9 \xc2\xa0", "\\xc2\\x9b2J caf\xc3\xa9 \xc2\xa0"},
      // A lone lead byte at the end stays.
      {"x\xc2", "x\xc2"},
  };
  for (const Case& c : cases) EXPECT_EQ(EscapeControls(c.raw), c.shown) << c.shown;
}

}  // namespace

}  // namespace quindo
