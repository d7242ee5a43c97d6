/*
 * Feeds texts to a LineSplitter in pieces of several sizes and compares the lines its callback
 * collects, which must not depend on where the pieces are cut. Feed returning false means that
 * nothing more will be taken, and Finish ends the input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "paytable/LineSplitter.h"

namespace quindo {

namespace {

using Lines = std::vector<std::string>;

// Finish hands over a last line without a line end. pieceSize must be above 0, or the loop never
// advances.
Lines Split(const std::string& text, std::size_t pieceSize, std::size_t maxLineLength = 100) {
  Lines lines;
  LineSplitter splitter([&lines](std::string_view line) { lines.emplace_back(line); },
                        maxLineLength);
  for (std::size_t at = 0; at < text.size(); at += pieceSize) {
    if (!splitter.Feed(std::string_view(text).substr(at, pieceSize))) break;
  }
  splitter.Finish();
  return lines;
}

// CR LF ends one line but LF CR ends two, so "a\n\rb" has an empty line in the middle.
TEST(LineSplitter, SplitsAtEveryLineEndInAnyPieces) {
  const struct {
    std::string text;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"\r\n\r\n", {"", ""}},
      {"a\x1a" "b\r\nc", {"a"}},
      {"a\r\n\x1a" "b", {"a"}},
      {"\x1a" "a", {}},
      {std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
  };
  for (const auto& c : cases) {
    for (std::size_t pieceSize : {1, 2, 3, 1000}) {
      EXPECT_EQ(Split(c.text, pieceSize), c.lines)
          << "text of " << c.text.size() << " bytes in pieces of " << pieceSize;
    }
  }
}

TEST(LineSplitter, CutsLongLinesAndGoesOnAfterThem) {
  const std::string text = std::string(10, 'x') + "\r\n" + "abc" + "\n" + std::string(7, 'y');
  for (std::size_t pieceSize : {1, 4, 1000}) {
    EXPECT_EQ(Split(text, pieceSize, 4), (Lines{"xxxx", "abc", "yyyy"}));
  }
}

TEST(LineSplitter, IgnoresEverythingAfterCtrlZ) {
  Lines lines;
  LineSplitter splitter([&lines](std::string_view line) { lines.emplace_back(line); });
  EXPECT_TRUE(splitter.Feed("a\r"));
  // The LF completes the CR that ended the previous piece, so no empty line comes between "a" and
  // "b".
  EXPECT_FALSE(splitter.Feed("\nb\x1a" "c\r\n"));
  EXPECT_FALSE(splitter.Feed("d\r\n"));
  splitter.Finish();
  EXPECT_EQ(lines, (Lines{"a", "b"}));
}

}  // namespace

}  // namespace quindo
