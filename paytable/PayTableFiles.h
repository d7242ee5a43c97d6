#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/KenoEngine.h"
#include "paytable/LineSplitter.h"

// Loading pay table files into the engine's PayTable and saving the pay
// table editor's text: the handlers of "Load... ", "Save" and "Save as...".

// Filter and default extension of the open dialog, in the
// "Description|pattern|..." form of FileDialogOptions.
inline constexpr const char* kPayTableOpenFilter = "Payout files (*.pay)|*.pay|All files (*.*)|*.*";
inline constexpr const char* kPayTableOpenExtension = ".pay";
inline constexpr const char* kPayTableSaveExtension = "pay";

// The largest pay table file read: a bigger one is refused before reading,
// since every record is echoed into the editor.
inline constexpr std::int64_t kMaxPayTableFileSize = std::int64_t{64} << 20;

// "Load... ": asks for a file and loads it. The chosen name is remembered
// in PayoutFileName when the file is read, and also when it cannot be
// opened; a read that fails midway changes nothing. True when the whole
// file was read.
bool LoadBtnClick(KenoEngine& engine);
// "Save": saves to PayoutFileName; without one, says so.
void SaveBtnClick(KenoEngine& engine);
// "Save as...": asks for a name, proposing PayoutFileName, and saves to it.
void SaveAsBtnClick(KenoEngine& engine);

// Reads the regular file at path, of at most kMaxPayTableFileSize bytes,
// into PayTable and the editor. When it cannot be opened or read to its
// end, says so and changes nothing. True when the whole file was read.
bool LoadPayTableFile(KenoEngine& engine, const std::string& path);

// Replaces the file fileName with the editor's lines, each ending in CR LF,
// then remembers fileName in PayoutFileName and shows its name without the
// folder in FileLbl. When that fails the earlier file stays as it was, the
// error is shown and PayoutFileName and FileLbl keep their values.
void SavePayTableFile(KenoEngine& engine, const std::string& fileName);

// One load of pay table text into the engine, fed with the bytes of the
// file as they are read. The records are gathered aside: each good record
// is echoed as "%d %d %m". Finish without a failure takes them over: every
// payout of PayTable not in the text becomes 0, the editor shows the echoes,
// PayTableChanged is set and the bad records of the load are shown in one
// message. Finish with a failure shows it and changes nothing.
class PayTableLoad {
 public:
  // Bad records listed in the message; the rest are only counted.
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
  // early. True when the load was taken over.
  bool Finish(const std::string& failure = {});

 private:
  void TakeLine(std::string_view line);
  void NoteBadRecord(std::string_view line);
  void TakeOver();
  std::string Message() const;

  KenoEngine& engine_;
  LineSplitter lines_;
  extended payouts_[kMaxSpotCount + 1][kMaxSpotCount + 1] = {};
  // The editor's new lines, each ended by a "\n": one buffer, not one
  // string per record, keeps a large file's echo small.
  std::string echo_;
  std::vector<std::string> listedBadRecords_;
  std::size_t unlistedBadRecords_ = 0;
};

// The filter of a FileDialogOptions in the form a Qt file dialog takes:
// "Payout files (*.pay)|*.pay|All files (*.*)|*.*" becomes
// "Payout files (*.pay);;All files (*)". Each description is followed by
// its patterns in parentheses, blank-separated, replacing any parenthesised
// list the description ends with; a lone "*.*" (all files) becomes "*".
// Empty for no filter.
std::string QtFileDialogFilter(std::string_view filter);
