#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/KenoEngine.h"
#include "paytable/LineSplitter.h"

namespace quindo {

// Loading pay table files into the engine's PayTable and saving the pay
// table editor's text, and the window's handlers that do it.

// Filter and default extension of the open dialog, in the
// "Description|pattern|..." form of FileDialogOptions; the dialog shows the
// filter translated.
extern const char* const kPayTableOpenFilter;
inline constexpr const char* kPayTableOpenExtension = ".pay";
inline constexpr const char* kPayTableSaveExtension = "pay";

// The largest pay table file read: a bigger one is refused before reading,
// since every record is echoed into the editor.
inline constexpr std::int64_t kMaxPayTableFileSize = std::int64_t{64} << 20;

enum class PayTableLoadStatus {
  Loaded,     // the whole file was read and taken over
  NotOpened,  // the file could not be opened, or is not one Quindo reads
  NotRead,    // reading stopped early
  Refused,    // read to its end, but its variants make no sense for the setup
};

// What a load did. Only a load read to its end changes the engine.
struct PayTableLoadResult {
  PayTableLoadStatus Status = PayTableLoadStatus::NotRead;
  // Good records taken over.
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
  // Of a load taken over: that the table pays nothing for the spots chosen
  // and for which spot counts it pays; empty when it pays for them.
  std::string Unpaid;

  bool Loaded() const { return Status == PayTableLoadStatus::Loaded; }
  bool HasBadRecords() const { return !BadRecords.empty() || UnlistedBadRecords > 0; }
};

// The one message a load shows: its error, or else its bad records, one a
// line, with a line counting those not listed, and then Unpaid; empty when
// there is none of these.
std::string LoadMessage(const PayTableLoadResult& result);

// Reads the regular file at path, of at most kMaxPayTableFileSize bytes,
// into the engine's pay table, variants and editor (TakeOverPayTable). A
// file that cannot be opened or read to its end, or whose variants make no
// sense for the setup, leaves them as they were. The engine
// remembers path as its pay table file when the file was read (with
// whether it had bad records), and also when it could not be opened, so
// that "Save" creates it.
PayTableLoadResult LoadPayTable(KenoEngine& engine, const std::string& path);

struct PayTableSaveResult {
  // Why the file was not saved, as a sentence naming it; empty when saved.
  std::string Error;
  bool Saved() const { return Error.empty(); }
};

// Replaces the file path with the editor's lines, each ending in CR LF;
// then the engine remembers path as its pay table file, which FileLbl
// names. When that fails the earlier file stays as it was, and the file
// remembered and FileLbl keep their values.
PayTableSaveResult SavePayTable(KenoEngine& engine, const std::string& path);

// The handlers of "Load... ", "Save" and "Save as...": they ask the view
// for a file where needed, call the functions above and show their message.
// "Load... " returns true when the whole file was read.
bool LoadBtnClick(KenoEngine& engine);
// "Use these payouts": the editor's text loaded as the text of a file is,
// through PayTableLoad; the remembered file stays. Returns true when the
// table was taken over.
bool UseBtnClick(KenoEngine& engine);
// Without a remembered file, says so; when the remembered file had records
// that its load could not read, asks before writing over them.
void SaveBtnClick(KenoEngine& engine);
// Proposes the remembered file.
void SaveAsBtnClick(KenoEngine& engine);

// One load of pay table text into the engine, fed with the bytes of the
// file as they are read. The records are gathered aside and echoed in
// their order: each good payout record as "%d %d %m", each variant record
// as VariantRecordLine writes it, each comment as it is. Finish without a failure takes
// them over: every payout of PayTable not in the text becomes 0, the
// variants are those of the text and the editor shows the echoes; the
// result says when the table pays nothing for the spots chosen (Unpaid). Finish
// with a failure changes nothing, nor does a refusal of the variants
// (Status Refused, Error "Cannot use the pay table: " and the problem).
class PayTableLoad {
 public:
  // Bad records listed in the result; the rest are only counted.
  static constexpr std::size_t kListedBadRecords = 20;
  // Characters of a bad line shown before it is cut off with "...".
  static constexpr std::size_t kShownLineLength = 200;

  explicit PayTableLoad(KenoEngine& engine,
                        std::size_t maxLineLength = LineSplitter::kDefaultMaxLineLength);
  PayTableLoad(const PayTableLoad&) = delete;
  PayTableLoad& operator=(const PayTableLoad&) = delete;

  // Returns false once a Ctrl-Z has ended the text.
  bool Feed(std::string_view bytes);
  // The end of the text. failure, when not empty, is why reading stopped
  // early; it becomes the result's Error.
  PayTableLoadResult Finish(const std::string& failure = {});

 private:
  void TakeLine(std::string_view line);
  void NoteBadRecord(std::string_view line, const std::string& problem);

  KenoEngine& engine_;
  LineSplitter lines_;
  PayoutTable payouts_ = {};
  PayVariants variants_;
  // The editor's new lines, each ended by a "\n": one buffer, not one
  // string per record, keeps a large file's echo small.
  std::string echo_;
  std::size_t records_ = 0;
  std::vector<std::string> listedBadRecords_;
  std::size_t unlistedBadRecords_ = 0;
};

}  // namespace quindo
