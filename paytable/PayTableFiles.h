#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameState.h"
#include "engine/PayVariants.h"
#include "paytable/InputFile.h"
#include "paytable/LineSplitter.h"

namespace quindo {

// Reading pay table files into a value, for the setup of a game, and saving
// pay table text. Taking a table over is its caller's (PayTableButtons.h does
// it for the engine).

// The largest pay table file read: a bigger one is refused before reading,
// since every record is echoed into the editor.
inline constexpr std::int64_t kMaxPayTableFileSize = std::int64_t{64} << 20;

enum class PayTableLoadStatus {
  Loaded,     // the whole file was read, and its variants fit the setup
  NotOpened,  // the file could not be opened, or is not one Quindo reads
  NotRead,    // reading stopped early
  Refused,    // read to its end, but its variants make no sense for the setup
};

// What a load read. Only a load read to its end (Loaded or Refused) holds a
// table, and only a Loaded one is to be taken over.
struct PayTableLoadResult {
  PayTableLoadStatus Status = PayTableLoadStatus::NotRead;
  // Of a load read to its end: the payouts of its records, 0 where it has
  // none; its variants; and the editor's new text, lines each ended by "\n":
  // each good payout record as "%d %d %m", each variant record as
  // VariantRecordLine writes it, each comment as it is, in their order.
  PayoutTable Payouts = {};
  PayVariants Variants;
  std::string Echo;
  // Good records read.
  std::size_t Records = 0;
  // The first bad records (PayTableLoad::kListedBadRecords at most), each
  // as "Error in record: " and the line, readable, escaped and cut short.
  std::vector<std::string> BadRecords;
  // The bad records beyond those listed.
  std::size_t UnlistedBadRecords = 0;
  // Why the file was not loaded, as a sentence naming it; empty when loaded.
  std::string Error;
  // Of a refused load: why its variants make no sense (VariantProblem).
  std::string Problem;
  // Of a Loaded load: that the table pays nothing for the spots of the setup
  // and for which spot counts it pays; empty when it pays for them.
  std::string Unpaid;

  bool Loaded() const { return Status == PayTableLoadStatus::Loaded; }
  bool HasBadRecords() const { return !BadRecords.empty() || UnlistedBadRecords > 0; }
};

// The one message a load shows: its error, or else its bad records, one a
// line, with a line counting those not listed, and then Unpaid; empty when
// there is none of these.
std::string LoadMessage(const PayTableLoadResult& result);

// Reads the input at path (InputFile, of the kinds given), of at most
// kMaxPayTableFileSize bytes, through PayTableLoad for the pool, draw and
// spots of game.
PayTableLoadResult LoadPayTable(const std::string& path, const GameState& game,
                                InputKinds kinds = InputKinds::FilesAndPipes);

struct PayTableSaveResult {
  // Why the file was not saved, as a sentence naming it; empty when saved.
  std::string Error;
  bool Saved() const { return Error.empty(); }
};

// Replaces the file path with lines, each ending in CR LF. When that fails
// the earlier file stays as it was.
PayTableSaveResult SavePayTable(const std::string& path, const std::vector<std::string>& lines);

// One load of pay table text for the pool, draw and spots of a game, fed
// with the bytes of the file as they are read. The records are gathered in
// the result: a later record of a payout replaces an earlier one, and the
// variant records add up as AddVariantRecord adds them. Variants that make
// no sense for the setup refuse the table (Status Refused, Error "Cannot
// use the pay table: " and the problem).
class PayTableLoad {
 public:
  // Bad records listed in the result; the rest are only counted.
  static constexpr std::size_t kListedBadRecords = 20;
  // Characters of a bad line shown before it is cut off with "...".
  static constexpr std::size_t kShownLineLength = 200;

  explicit PayTableLoad(const GameState& game,
                        std::size_t maxLineLength = LineSplitter::kDefaultMaxLineLength);
  PayTableLoad(const PayTableLoad&) = delete;
  PayTableLoad& operator=(const PayTableLoad&) = delete;

  // Returns false once a Ctrl-Z has ended the text.
  bool Feed(std::string_view bytes);
  // The end of the text. failure, when not empty, is why reading stopped
  // early; it becomes the result's Error, and the result holds no table.
  PayTableLoadResult Finish(const std::string& failure = {});

 private:
  void TakeLine(std::string_view line);
  void NoteBadRecord(std::string_view line, const std::string& problem);

  std::int32_t pool_;
  std::int32_t draw_;
  std::int32_t spots_;
  LineSplitter lines_;
  // Gathered as the lines are read. The echo is one buffer, not one string
  // per record, which keeps a large file's echo small.
  PayTableLoadResult result_;
};

}  // namespace quindo
