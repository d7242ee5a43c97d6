#include "paytable/PayTableFiles.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "paytable/AtomicFile.h"
#include "paytable/PayTableText.h"

namespace {

constexpr std::size_t kReadChunk = 64 * 1024;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::string ErrorText(int error) { return std::generic_category().message(error); }

std::string Quoted(const std::string& path) { return "\"" + ReadableText(path) + "\""; }

// Opens path for reading; on failure sets error and returns null. A folder
// opens on this platform but cannot be read, so it counts as a failure here.
File OpenForReading(const std::string& path, int& error) {
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    error = errno;
    return nullptr;
  }
  struct stat info {};
  if (fstat(fileno(file.get()), &info) == 0 && S_ISDIR(info.st_mode)) {
    error = EISDIR;
    return nullptr;
  }
  return file;
}

// Feeds the whole file to load; returns why reading stopped early, if it did.
std::string ReadInto(std::FILE* file, const std::string& path, PayTableLoad& load) {
  std::vector<char> buffer(kReadChunk);
  for (;;) {
    const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), file);
    if (count > 0 && !load.Feed(std::string_view(buffer.data(), count))) return {};
    if (count < buffer.size()) {
      if (std::ferror(file)) return "Cannot read file " + Quoted(path) + ": " + ErrorText(errno);
      return {};
    }
  }
}

// The first maxLength characters of text, which is valid UTF-8, and "..."
// when there were more.
std::string CutToLength(std::string text, std::size_t maxLength) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    if (startsCharacter && ++characters > maxLength) {
      text.resize(i);
      return text + "...";
    }
  }
  return text;
}

std::string JoinedWithCrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

// The text of filter up to the next "|"; filter keeps what follows it.
std::string_view TakeFilterPart(std::string_view& filter) {
  const std::size_t end = std::min(filter.find('|'), filter.size());
  const std::string_view part = filter.substr(0, end);
  filter.remove_prefix(std::min(end + 1, filter.size()));
  return part;
}

}  // namespace

void LoadBtnClick(KenoEngine& engine) {
  FileDialogOptions options;
  options.Filter = kPayTableOpenFilter;
  options.DefaultExtension = kPayTableOpenExtension;
  options.StartFolder = engine.OpenDialogFolder();
  const std::optional<std::string> path = engine.View().ChooseFileToOpen(options);
  if (!path) return;
  engine.State().PayoutFileName = *path;
  LoadPayTableFile(engine, *path);
}

void SaveBtnClick(KenoEngine& engine) {
  const std::string fileName = engine.State().PayoutFileName;
  if (fileName.empty()) {
    engine.View().ShowMessage(
        "The pay table has no file name yet: choose one with \"Save as...\".");
    return;
  }
  SavePayTableFile(engine, fileName);
}

void SaveAsBtnClick(KenoEngine& engine) {
  FileDialogOptions options;
  options.DefaultExtension = kPayTableSaveExtension;
  options.ProposedName = engine.State().PayoutFileName;
  const std::optional<std::string> path = engine.View().ChooseFileToSave(options);
  if (path) SavePayTableFile(engine, *path);
}

void LoadPayTableFile(KenoEngine& engine, const std::string& path) {
  int error = 0;
  const File file = OpenForReading(path, error);
  if (!file) {
    engine.View().ShowMessage("Cannot open file " + Quoted(path) + ": " + ErrorText(error));
    return;
  }
  PayTableLoad load(engine);
  load.Finish(ReadInto(file.get(), path, load));
}

void SavePayTableFile(KenoEngine& engine, const std::string& fileName) {
  const std::error_code error =
      WriteFileAtomically(fileName, JoinedWithCrLf(engine.View().PayTableLines()));
  if (error) {
    engine.View().ShowMessage("Cannot save file " + Quoted(fileName) + ": " + error.message());
    return;
  }
  engine.State().PayoutFileName = fileName;
  engine.View().SetLabelText(ViewLabel::FileLbl,
                             std::filesystem::path(fileName).filename().string());
}

PayTableLoad::PayTableLoad(KenoEngine& engine, std::size_t maxLineLength)
    : engine_(engine), lines_([this](std::string_view line) { TakeLine(line); }, maxLineLength) {
  for (auto& row : engine_.State().PayTable) {
    for (PayEntry& entry : row) entry.Payout = 0;
  }
  engine_.View().ClearPayTableEditor();
}

bool PayTableLoad::Feed(std::string_view bytes) { return lines_.Feed(bytes); }

void PayTableLoad::Finish(const std::string& failure) {
  lines_.Finish();
  engine_.State().PayTableChanged = true;
  const std::string message = Message(failure);
  if (!message.empty()) engine_.View().ShowMessage(message);
}

void PayTableLoad::TakeLine(std::string_view line) {
  const PayTableLine parsed = ParsePayTableLine(line, engine_.Format());
  switch (parsed.Kind) {
    case PayTableLineKind::Skipped:
      return;
    case PayTableLineKind::Bad:
      NoteBadRecord(line);
      return;
    case PayTableLineKind::Record:
      break;
  }
  engine_.View().AppendPayTableLine(FormatInteger(parsed.Spots) + " " +
                                    FormatInteger(parsed.Catches) + " " +
                                    FormatMoney(parsed.Payout, engine_.Format()));
  engine_.State().PayTable[parsed.Spots][parsed.Catches].Payout = parsed.Payout;
}

void PayTableLoad::NoteBadRecord(std::string_view line) {
  if (listedBadRecords_.size() == kListedBadRecords) {
    ++unlistedBadRecords_;
    return;
  }
  // Only what can be shown is kept: a few bytes more than the characters
  // shown tell whether the line goes on.
  const std::string_view shown = line.substr(0, kShownLineLength * 4 + 1);
  listedBadRecords_.push_back("Error in record: " +
                              CutToLength(ReadableText(shown), kShownLineLength));
}

std::string PayTableLoad::Message(const std::string& failure) const {
  std::string message;
  const auto addLine = [&message](const std::string& line) {
    if (!message.empty()) message += '\n';
    message += line;
  };
  for (const std::string& record : listedBadRecords_) addLine(record);
  if (unlistedBadRecords_ > 0) {
    addLine("... and " + std::to_string(unlistedBadRecords_) + " more bad record" +
            (unlistedBadRecords_ == 1 ? "" : "s"));
  }
  if (!failure.empty()) addLine(failure);
  return message;
}

std::string QtFileDialogFilter(std::string_view filter) {
  std::string qtFilter;
  while (!filter.empty()) {
    std::string_view description = TakeFilterPart(filter);
    std::string patterns(TakeFilterPart(filter));
    if (description.ends_with(')')) description = description.substr(0, description.rfind('('));
    while (description.ends_with(' ')) description.remove_suffix(1);
    std::replace(patterns.begin(), patterns.end(), ';', ' ');
    // "*.*" stands for all files; taken literally it would match only names with a dot.
    if (patterns == "*.*") patterns = "*";
    if (!qtFilter.empty()) qtFilter += ";;";
    qtFilter.append(description).append(" (").append(patterns).append(")");
  }
  return qtFilter;
}
