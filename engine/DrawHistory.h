#pragma once

#include <bit>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SetupRanges.h"

namespace quindo {

// A lottery's published draws, read line by line: the operator's download
// layout ("Concurso;Data Sorteio;Bola1;...;Bola15;..." with ';' or ',',
// quoted fields, other columns ignored) or a plain one (an optional draw
// number and date, then the numbers, separated by commas, semicolons or
// blanks, a header line optional). Each line is checked against the pool
// and the draw of the game.

// The numbers of one draw: bit n - 1 for number n (1 .. kMaxPoolSize).
struct NumberSet {
  std::uint64_t Words[2] = {0, 0};

  bool Has(std::int32_t n) const { return ((Words[(n - 1) >> 6] >> ((n - 1) & 63)) & 1) != 0; }
  void Add(std::int32_t n) { Words[(n - 1) >> 6] |= std::uint64_t{1} << ((n - 1) & 63); }
  std::int32_t Count() const { return std::popcount(Words[0]) + std::popcount(Words[1]); }
  // How many numbers the two sets share.
  std::int32_t Common(const NumberSet& other) const {
    return std::popcount(Words[0] & other.Words[0]) + std::popcount(Words[1] & other.Words[1]);
  }
  // The numbers in ascending order.
  std::vector<std::int32_t> Numbers() const;
};

struct DrawRecord {
  // The line of the input it was read from, from 1.
  std::int64_t Line = 0;
  // The draw's number, where the input gives one.
  std::optional<std::int64_t> Number;
  // "2019-02-01", where the input gives a date (ISO or dd/mm/yyyy); else empty.
  std::string Date;
  NumberSet Drawn;

  // The year of Date, 0 without a date.
  std::int32_t Year() const;
};

// A line that was not taken, and why, as a sentence fragment in the user's
// language ("has 14 numbers, not 15").
struct SkippedLine {
  std::int64_t Line = 0;
  std::string Reason;
};

// The skipped lines reported one by one; the others are only counted.
inline constexpr std::size_t kMaxReportedLines = 20;

struct DrawHistory {
  std::int32_t Pool = 0;
  std::int32_t Draw = 0;
  // In the order of the input.
  std::vector<DrawRecord> Draws;
  // The first kMaxReportedLines skipped lines, then SkippedCount counts all.
  std::vector<SkippedLine> Skipped;
  std::int64_t SkippedCount = 0;
  // Why nothing could be read (a header whose number columns do not match
  // the draw); empty otherwise.
  std::string Error;
};

// Takes an input's lines one at a time (without their line ends).
class DrawHistoryReader {
 public:
  // pool 1 .. kMaxPoolSize, draw 1 .. min(pool, kMaxDrawSize).
  DrawHistoryReader(std::int32_t pool, std::int32_t draw);

  void AddLine(std::string_view line);
  DrawHistory Finish();

 private:
  // The columns a header names; ball columns in their order.
  struct Columns {
    char Separator = ',';
    std::optional<std::size_t> Number;
    std::optional<std::size_t> Date;
    std::vector<std::size_t> Balls;
  };

  void ReadHeader(std::string_view line);
  void ReadDraw(std::string_view line);
  void Skip(std::string reason);
  // The field as a number of the pool, or why it is none.
  std::optional<std::int32_t> Ball(std::string_view field);

  DrawHistory history_;
  std::int64_t line_ = 0;
  bool sawFirstLine_ = false;
  std::optional<Columns> columns_;
  std::map<std::int64_t, std::int64_t> lineOfDraw_;
};

}  // namespace quindo
