/*
 * Reads past draws from text, one line at a time, into a DrawHistory. AddLine counts the lines and
 * decides on the first non-blank one whether it is a header; ReadHeader may then fix a column
 * layout in columns_, and without one ReadDraw works out the layout of each line from its fields.
 * A draw line that does not fit is skipped with a reason and reading goes on, while a header with
 * the wrong number of ball columns sets an error that ends it. Call AddLine for the lines in
 * order, then Finish once, which moves the result out.
 */
#include "engine/DrawHistory.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/Translate.h"

namespace quindo {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool AllDigits(std::string_view text) {
  // The empty check is needed because all_of is true of an empty range.
  return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// The fields of a line between separators, each trimmed; a field in double
// quotes may hold the separator, and "" within it stands for one quote.
std::vector<std::string> QuotedFields(std::string_view line, char separator) {
  std::vector<std::string> fields;
  std::string field;
  bool quoted = false;
  // The line a,"b,""c""" gives the fields a and b,"c". A quote may open in the middle of a field,
  // and one left open takes in the rest of the line, separators included.
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c != '"') {
        field += c;
      } else if (i + 1 < line.size() && line[i + 1] == '"') {
        field += '"';
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == separator) {
      fields.emplace_back(Trim(field));
      field.clear();
    } else {
      field += c;
    }
  }
  fields.emplace_back(Trim(field));
  return fields;
}

// The fields of a plain line: runs of anything but commas, semicolons and
// blanks.
std::vector<std::string> PlainFields(std::string_view line) {
  std::vector<std::string> fields;
  const auto isSeparator = [](char c) { return c == ',' || c == ';' || IsBlank(c); };
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && isSeparator(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !isSeparator(line[i])) ++i;
    // Separators at the end of the line leave an empty run, which is not a field: "1,,2;" gives
    // two fields.
    if (i > start) fields.emplace_back(line.substr(start, i - start));
  }
  return fields;
}

// "2019-02-01" from "2019-02-01" or "01/02/2019"; nothing for other text.
std::optional<std::string> IsoDate(std::string_view text) {
  const auto digitsAt = [text](std::size_t at, std::size_t count) {
    return AllDigits(text.substr(at, count));
  };
  // The length is checked before digitsAt runs, since the fixed positions below need all ten
  // characters.
  if (text.size() != 10) return std::nullopt;
  if (text[4] == '-' && text[7] == '-' && digitsAt(0, 4) && digitsAt(5, 2) && digitsAt(8, 2)) {
    return std::string(text);
  }
  if (text[2] == '/' && text[5] == '/' && digitsAt(0, 2) && digitsAt(3, 2) && digitsAt(6, 4)) {
    std::string iso(text.substr(6, 4));
    return iso.append("-").append(text.substr(3, 2)).append("-").append(text.substr(0, 2));
  }
  return std::nullopt;
}

// A header's name of a column of drawn numbers: letters, perhaps a blank,
// then digits ("Bola1", "n12", "Ball 3").
bool IsBallColumn(std::string_view name) {
  std::size_t i = 0;
  while (i < name.size() && IsLetter(name[i])) ++i;
  // A name must start with a letter, so a bare "12" is no ball column; one without digits, such as
  // "Concurso", fails at AllDigits, which refuses the empty rest.
  if (i == 0) return false;
  if (i < name.size() && (IsBlank(name[i]) || name[i] == '_')) ++i;
  return AllDigits(name.substr(i));
}

bool IsNumberColumn(const std::string& lower) {
  return lower == "concurso" || lower == "draw" || lower == "contest" || lower == "draw number" ||
         lower == "drawing" || lower == "#";
}

bool IsDateColumn(const std::string& lower) {
  return lower == "data sorteio" || lower == "data do sorteio" || lower == "data" || lower == "date" ||
         lower == "draw date";
}

// A field as the messages quote it: at most 24 bytes, cut between
// characters.
std::string Quoted(std::string_view field) {
  constexpr std::size_t kLongest = 24;
  if (field.size() <= kLongest) return "'" + std::string(field) + "'";
  // A byte of the form 10xxxxxx continues a UTF-8 character. If a two-byte character fills bytes
  // 23 and 24, counted from 0, end steps back from 24 to 23 and the character is dropped whole.
  std::size_t end = kLongest;
  while (end > 0 && (static_cast<unsigned char>(field[end]) & 0xC0) == 0x80) --end;
  return "'" + std::string(field.substr(0, end)) + "...'";
}

std::optional<std::int64_t> DrawNumber(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars accepts a minus sign, so AllDigits is what keeps out "-5"; more digits than 64 bits
  // can hold come back as an error.
  if (!AllDigits(text) || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::vector<std::int32_t> NumberSet::Numbers() const {
  std::vector<std::int32_t> numbers;
  numbers.reserve(static_cast<std::size_t>(Count()));
  for (int w = 0; w < 2; ++w) {
    // Bit b of word w stands for the number 64 * w + b + 1, and word & (word - 1) clears the
    // lowest set bit, so the numbers come out ascending. Bit 35 of word 1 is 64 + 35 + 1 = 100.
    for (std::uint64_t word = Words[w]; word != 0; word &= word - 1) {
      numbers.push_back(64 * w + std::countr_zero(word) + 1);
    }
  }
  return numbers;
}

std::int32_t DrawRecord::Year() const {
  if (Date.size() < 4) return 0;
  std::int32_t year = 0;
  std::from_chars(Date.data(), Date.data() + 4, year);
  return year;
}

DrawHistoryReader::DrawHistoryReader(std::int32_t pool, std::int32_t draw) {
  history_.Pool = pool;
  history_.Draw = draw;
}

void DrawHistoryReader::AddLine(std::string_view line) {
  // Blank and ignored lines count too, so that the line numbers in messages are those of the
  // input.
  ++line_;
  // A UTF-8 byte order mark left in place would make a first field of digits look like a name, and
  // its line like a header.
  if (!sawFirstLine_ && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
  if (Trim(line).empty() || !history_.Error.empty()) return;
  if (!sawFirstLine_) {
    sawFirstLine_ = true;
    const std::vector<std::string> fields = PlainFields(line);
    const bool isHeader = std::any_of(fields.begin(), fields.end(), [](const std::string& field) {
      const std::string_view text = Trim(field);
      return !AllDigits(text) && !IsoDate(text);
    });
    if (isHeader) {
      ReadHeader(line);
      return;
    }
  }
  ReadDraw(line);
}

void DrawHistoryReader::ReadHeader(std::string_view line) {
  Columns columns;
  // One semicolon anywhere makes it the separator, for the draw lines as well, and commas then
  // belong to the fields.
  columns.Separator = line.find(';') != std::string_view::npos ? ';' : ',';
  const std::vector<std::string> names = QuotedFields(line, columns.Separator);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string lower = Lower(names[i]);
    if (IsBallColumn(names[i])) {
      columns.Balls.push_back(i);
    } else if (!columns.Number && IsNumberColumn(lower)) {
      columns.Number = i;
    } else if (!columns.Date && IsDateColumn(lower)) {
      columns.Date = i;
    }
  }
  // A header without columns of numbers only names the plain layout's.
  if (columns.Balls.empty()) return;
  if (std::cmp_not_equal(columns.Balls.size(), history_.Draw)) {
    history_.Error = Tr(QT_TRANSLATE_N_NOOP("Draws", "The header on line %1 names %2 columns of drawn numbers, but the game draws %3."),
                        "The header on line %1 names %2 column of drawn numbers, but the game draws %3.",
                        static_cast<std::int64_t>(columns.Balls.size()),
                        {std::to_string(line_), std::to_string(columns.Balls.size()), std::to_string(history_.Draw)});
    return;
  }
  // Set only for a usable layout; while columns_ is empty, ReadDraw takes the plain one.
  columns_ = std::move(columns);
}

void DrawHistoryReader::Skip(std::string reason) {
  ++history_.SkippedCount;
  // The count goes on past the cap on listed reasons, so it stays the full total.
  if (history_.Skipped.size() < kMaxReportedLines) history_.Skipped.push_back({line_, std::move(reason)});
}

// Calls Skip itself on failure, so the caller only has to return.
std::optional<std::int32_t> DrawHistoryReader::Ball(std::string_view field) {
  std::int32_t value = 0;
  // At most three digits reach from_chars, so the value cannot overflow.
  if (!AllDigits(field) || field.size() > 3) {
    Skip(Tr(QT_TRANSLATE_NOOP("Draws", "%1 is not a number"), {Quoted(field)}));
    return std::nullopt;
  }
  std::from_chars(field.data(), field.data() + field.size(), value);
  // LotoMania's balls run 00 .. 99: its "00" is number 100.
  if (value == 0 && history_.Pool == kMaxPoolSize) value = kMaxPoolSize;
  if (value < 1 || value > history_.Pool) {
    Skip(Tr(QT_TRANSLATE_NOOP("Draws", "%1 lies outside the pool 1..%2"),
            {std::string(field), std::to_string(history_.Pool)}));
    return std::nullopt;
  }
  return value;
}

void DrawHistoryReader::ReadDraw(std::string_view line) {
  DrawRecord record;
  record.Line = line_;
  std::vector<std::string> fields;
  std::optional<std::string> number;
  std::vector<std::string> balls;
  if (columns_) {
    fields = QuotedFields(line, columns_->Separator);
    // A line of separators alone, such as ";;;", is passed over like a blank one and not counted
    // as skipped.
    if (std::all_of(fields.begin(), fields.end(), [](const std::string& f) { return f.empty(); })) return;
    const auto at = [&fields](std::size_t i) { return i < fields.size() ? fields[i] : std::string(); };
    if (columns_->Number) number = at(*columns_->Number);
    if (columns_->Date) record.Date = IsoDate(at(*columns_->Date)).value_or("");
    for (const std::size_t column : columns_->Balls) {
      // Empty ball cells are left out, so a row with gaps is refused below for its count of
      // numbers.
      if (!at(column).empty()) balls.push_back(at(column));
    }
  } else {
    fields = PlainFields(line);
    std::size_t first = 0;
    if (!fields.empty() && IsoDate(fields[0])) {
      record.Date = *IsoDate(fields[0]);
      first = 1;
    } else if (fields.size() > 1 && IsoDate(fields[1])) {
      number = fields[0];
      record.Date = *IsoDate(fields[1]);
      first = 2;
    } else if (std::cmp_equal(fields.size(), history_.Draw + 1)) {
      // Without a date, one field more than the game draws marks the first as the draw number: 21
      // fields when 20 are drawn. Otherwise all fields are taken as balls and the record has no
      // number.
      number = fields[0];
      first = 1;
    }
    balls.assign(fields.begin() + static_cast<std::ptrdiff_t>(first), fields.end());
  }
  if (number) {
    record.Number = DrawNumber(*number);
    if (!record.Number) {
      Skip(Tr(QT_TRANSLATE_NOOP("Draws", "the draw number %1 is not a number"), {Quoted(*number)}));
      return;
    }
  }
  if (std::cmp_not_equal(balls.size(), history_.Draw)) {
    Skip(Tr(QT_TRANSLATE_N_NOOP("Draws", "has %1 numbers, not %2"), "has %1 number, not %2",
            static_cast<std::int64_t>(balls.size()), {std::to_string(balls.size()), std::to_string(history_.Draw)}));
    return;
  }
  for (const std::string& field : balls) {
    const std::optional<std::int32_t> ball = Ball(field);
    if (!ball) return;
    if (record.Drawn.Has(*ball)) {
      Skip(Tr(QT_TRANSLATE_NOOP("Draws", "repeats the number %1"), {std::to_string(*ball)}));
      return;
    }
    record.Drawn.Add(*ball);
  }
  if (record.Number) {
    // Entered only after the balls have passed, so a skipped line does not claim its draw number
    // and a later line can still use it. Draws without a number are not checked for repeats.
    const auto [seen, isNew] = lineOfDraw_.try_emplace(*record.Number, line_);
    if (!isNew) {
      Skip(Tr(QT_TRANSLATE_NOOP("Draws", "repeats draw %1 of line %2"),
              {std::to_string(*record.Number), std::to_string(seen->second)}));
      return;
    }
  }
  history_.Draws.push_back(std::move(record));
}

DrawHistory DrawHistoryReader::Finish() {
  // An error stands alone in the result, with no draws or skipped lines beside it.
  if (!history_.Error.empty()) {
    history_.Draws.clear();
    history_.Skipped.clear();
    history_.SkippedCount = 0;
  }
  return std::move(history_);
}

}  // namespace quindo
