/*
 * Connects the pay table page's buttons to the reader and writer of pay tables. A load, from a
 * file or from the editor's lines, gives a result that TakeOver hands to the engine only when it
 * is Loaded. The file name remembered in the engine's state links the commands: loading and saving
 * files set it, "Save" writes to it and "Save as..." proposes it. LoadPayTable and SavePayTable
 * return their result without showing anything; the button handlers show the message.
 */
#include "paytable/PayTableButtons.h"

#include <optional>

#include "engine/Translate.h"

namespace quindo {

namespace {
constexpr TrText kOpenFilter = QT_TRANSLATE_NOOP("Files", "Payout files (*.pay)|*.pay|All files (*.*)|*.*");
}  // namespace

const char* const kPayTableOpenFilter = kOpenFilter.Text;

namespace {

// A Loaded table into the engine. Its variants were checked against the
// engine's setup, so the engine does not refuse them.
void TakeOver(KenoEngine& engine, const PayTableLoadResult& result) {
  if (result.Loaded()) engine.TakeOverPayTable(result.Payouts, result.Variants, result.Echo);
}

void ShowMessageOf(KenoEngine& engine, const std::string& message) {
  if (!message.empty()) engine.View().ShowMessage(message);
}

}  // namespace

PayTableLoadResult LoadPayTable(KenoEngine& engine, const std::string& path) {
  PayTableLoadResult result = LoadPayTable(path, engine.State(), InputKinds::FilesOnly);
  TakeOver(engine, result);
  // A name that cannot be opened is kept for "Save" to create it.
  if (result.Status == PayTableLoadStatus::NotOpened) engine.RememberPayTableFile(path);
  // A file that was opened but not read to its end, or refused, is not remembered, so "Save" does
  // not turn to a file whose table never reached the editor.
  if (result.Loaded()) engine.RememberPayTableFile(path, result.HasBadRecords());
  return result;
}

PayTableSaveResult SavePayTable(KenoEngine& engine, const std::string& path) {
  PayTableSaveResult result = SavePayTable(path, engine.View().PayTableLines());
  if (result.Saved()) engine.RememberPayTableFile(path);
  return result;
}

bool LoadBtnClick(KenoEngine& engine) {
  FileDialogOptions options;
  options.Filter = Tr(kOpenFilter);
  options.DefaultExtension = kPayTableOpenExtension;
  options.StartFolder = engine.OpenDialogFolder();
  const std::optional<std::string> path = engine.View().ChooseFileToOpen(options);
  // Without a chosen path nothing is loaded or shown, and the result is false.
  return path && LoadFileClick(engine, *path);
}

bool LoadFileClick(KenoEngine& engine, const std::string& path) {
  const PayTableLoadResult result = LoadPayTable(engine, path);
  ShowMessageOf(engine, LoadMessage(result));
  return result.Loaded();
}

bool UseBtnClick(KenoEngine& engine) {
  PayTableLoad load(engine.State());
  for (const std::string& line : engine.View().PayTableLines()) {
    // Each line is fed with its own "\n", without which neighbouring lines would run together into
    // one record. A Ctrl-Z in a line ends the text here as it does in a file.
    if (!load.Feed(line) || !load.Feed("\n")) break;
  }
  const PayTableLoadResult result = load.Finish();
  TakeOver(engine, result);
  ShowMessageOf(engine, LoadMessage(result));
  return result.Loaded();
}

void SaveBtnClick(KenoEngine& engine) {
  // A copy, because SavePayTable has the engine update its remembered name while this one is in
  // use.
  const std::string fileName = engine.State().PayoutFileName;
  if (fileName.empty()) {
    engine.View().ShowMessage(
        Tr(QT_TRANSLATE_NOOP("PayTable", "The pay table has no file name yet: choose one with \"Save as...\".")));
    return;
  }
  if (engine.State().PayoutFileMissesRecords &&
      !engine.View().AskYesNo(Tr(QT_TRANSLATE_NOOP("PayTable", "The pay table was loaded from %1 with records that could not be read; saving writes only what was read, and those records are lost. Save anyway?"),
                                 {QuotedPath(fileName)}))) {
    return;
  }
  // A successful save has an empty Error, for which no message is shown.
  ShowMessageOf(engine, SavePayTable(engine, fileName).Error);
}

void SaveAsBtnClick(KenoEngine& engine) {
  FileDialogOptions options;
  options.DefaultExtension = kPayTableSaveExtension;
  options.ProposedName = engine.State().PayoutFileName;
  const std::optional<std::string> path = engine.View().ChooseFileToSave(options);
  if (path) ShowMessageOf(engine, SavePayTable(engine, *path).Error);
}

}  // namespace quindo
