#pragma once

#include <string>

#include "engine/KenoEngine.h"
#include "paytable/PayTableFiles.h"

namespace quindo {

// The pay table page's file commands on the engine: loads taken over into its
// pay table, variants and editor, saves of its editor, and the handlers of
// the page's buttons.

// Filter and default extension of the open dialog, in the
// "Description|pattern|..." form of FileDialogOptions; the dialog shows the
// filter translated.
extern const char* const kPayTableOpenFilter;
inline constexpr const char* kPayTableOpenExtension = ".pay";
inline constexpr const char* kPayTableSaveExtension = "pay";

// Reads path for the engine's setup (LoadPayTable, regular files only: the
// window does not wait on a FIFO) and, when it is Loaded,
// has the engine take it over (TakeOverPayTable); any other load leaves the
// engine's pay table, variants and editor as they were. The engine
// remembers path as its pay table file when the file was read (with
// whether it had bad records), and also when it could not be opened, so
// that "Save" creates it.
PayTableLoadResult LoadPayTable(KenoEngine& engine, const std::string& path);

// Saves the editor's lines to path (SavePayTable); then the engine remembers
// path as its pay table file, which FileLbl names. When that fails the file
// remembered and FileLbl keep their values.
PayTableSaveResult SavePayTable(KenoEngine& engine, const std::string& path);

// The handlers of "Load... ", "Save" and "Save as...": they ask the view
// for a file where needed, call the functions above and show their message.
// "Load... " returns true when the whole file was read.
bool LoadBtnClick(KenoEngine& engine);
// "Load... " of path without asking, as a file given to the program opens.
bool LoadFileClick(KenoEngine& engine, const std::string& path);
// "Use these payouts": the editor's text loaded as the text of a file is,
// through PayTableLoad; the remembered file stays. Returns true when the
// table was taken over.
bool UseBtnClick(KenoEngine& engine);
// Without a remembered file, says so; when the remembered file had records
// that its load could not read, asks before writing over them.
void SaveBtnClick(KenoEngine& engine);
// Proposes the remembered file.
void SaveAsBtnClick(KenoEngine& engine);

}  // namespace quindo
