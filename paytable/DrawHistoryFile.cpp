/*
 * Streams draw history text line by line into a DrawHistoryReader, whether the bytes come from an
 * input in chunks or from a string in one piece. HistoryLines joins the splitter and the reader,
 * and its Finish has to come after the last Feed. The skipped lines of the resulting history can
 * then be turned into text to show.
 */
#include "paytable/DrawHistoryFile.h"

#include "engine/Translate.h"
#include "paytable/InputFile.h"
#include "paytable/LineSplitter.h"
#include "paytable/PayTableText.h"

namespace quindo {

namespace {

std::string TooLarge() {
  // The shift by 20 turns bytes into MiB, so 256 << 20 is shown as 256.
  return Tr(QT_TRANSLATE_NOOP("Draws", "larger than %1 MiB, the largest draw history Quindo reads"),
            {std::to_string(kMaxDrawHistoryFileSize >> 20)});
}

// The reader fed with the lines of bytes as they arrive, each made readable.
class HistoryLines {
 public:
  // The handler holds this, so the object must stay where it was built.
  HistoryLines(std::int32_t pool, std::int32_t draw)
      : reader_(pool, draw), lines_([this](std::string_view line) { reader_.AddLine(ReadableText(line)); }) {}

  bool Feed(std::string_view bytes) { return lines_.Feed(bytes); }
  DrawHistory Finish() {
    // The splitter finishes first, since a last line without a line end reaches the reader only
    // here.
    lines_.Finish();
    return reader_.Finish();
  }

 private:
  DrawHistoryReader reader_;
  LineSplitter lines_;
};

}  // namespace

DrawHistoryLoad LoadDrawHistory(const std::string& path, std::int32_t pool, std::int32_t draw,
                                InputKinds kinds) {
  DrawHistoryLoad load;
  InputFile file(path, kMaxDrawHistoryFileSize, TooLarge(), kinds);
  if (!file.IsOpen()) {
    load.Error = Tr(QT_TRANSLATE_NOOP("Draws", "Cannot open file %1: %2"), {QuotedPath(path), file.OpenError()});
    return load;
  }
  HistoryLines lines(pool, draw);
  // A Ctrl-Z makes Feed return false, which stops the reading with an empty error and so counts as
  // the end.
  load.Error = file.ReadAll([&lines](std::string_view chunk) { return lines.Feed(chunk); });
  if (!load.Loaded()) return load;
  load.History = lines.Finish();
  // A history read to its end can still carry an error; copying it makes Loaded() false.
  if (!load.History.Error.empty()) {
    load.Error = Tr(QT_TRANSLATE_NOOP("Draws", "Cannot use file %1: %2"), {QuotedPath(path), load.History.Error});
  }
  return load;
}

DrawHistory ReadDrawHistoryText(std::string_view text, std::int32_t pool, std::int32_t draw) {
  HistoryLines lines(pool, draw);
  lines.Feed(text);
  return lines.Finish();
}

std::vector<std::string> SkippedLinesText(const DrawHistory& history) {
  std::vector<std::string> lines;
  for (const SkippedLine& skipped : history.Skipped) {
    lines.push_back(Tr(QT_TRANSLATE_NOOP("Draws", "Line %1: %2"), {std::to_string(skipped.Line), skipped.Reason}));
  }
  // With 23 lines skipped and 20 of them reported, more is 3.
  const std::int64_t more = history.SkippedCount - static_cast<std::int64_t>(history.Skipped.size());
  if (more > 0) {
    lines.push_back(Tr(QT_TRANSLATE_N_NOOP("Draws", "... and %1 more lines skipped"), "... and %1 more line skipped",
                       more, {std::to_string(more)}));
  }
  return lines;
}

}  // namespace quindo
