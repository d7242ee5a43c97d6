#pragma once

#include <cstddef>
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

// "Load... ": asks for a file and loads it. The chosen name is remembered
// in PayoutFileName even when the file cannot be opened.
void LoadBtnClick(KenoEngine& engine);
// "Save": saves to PayoutFileName; without one, says so.
void SaveBtnClick(KenoEngine& engine);
// "Save as...": asks for a name, proposing PayoutFileName, and saves to it.
void SaveAsBtnClick(KenoEngine& engine);

// Reads the file at path into PayTable and the editor. When it cannot be
// opened, says so and changes nothing.
void LoadPayTableFile(KenoEngine& engine, const std::string& path);

// Replaces the file fileName with the editor's lines, each ending in CR LF,
// then remembers fileName in PayoutFileName and shows its name without the
// folder in FileLbl. When that fails the earlier file stays as it was, the
// error is shown and PayoutFileName and FileLbl keep their values.
void SavePayTableFile(KenoEngine& engine, const std::string& fileName);

// One load of pay table text into the engine, fed with the bytes of the
// file as they are read. Starting it sets every payout of PayTable to 0 and
// empties the editor; each good record is stored and echoed into the editor
// as "%d %d %m"; Finish sets PayTableChanged and shows the bad records of
// the load in one message.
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
  // early; it follows the bad records in the message.
  void Finish(const std::string& failure = {});

 private:
  void TakeLine(std::string_view line);
  void NoteBadRecord(std::string_view line);
  std::string Message(const std::string& failure) const;

  KenoEngine& engine_;
  LineSplitter lines_;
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
