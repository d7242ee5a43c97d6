// Fuzz target for the pay table loader: the input is the content of a pay
// table file. It is loaded twice, once in one piece and once in small
// pieces under another locale's settings, and both loads must agree; every
// echoed editor line must read back as a record or a comment, the variant records to the
// variants taken over; the message must be valid UTF-8; and no probability
// may change.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/HeadlessView.h"
#include "engine/KenoEngine.h"
#include "paytable/PayTableFiles.h"
#include "paytable/PayTableText.h"

using namespace quindo;

namespace {

constexpr extended kEarlierPayout = 1;

class CapturingView : public HeadlessView {
 public:
  void ClearPayTableEditor() override { lines.clear(); }
  void AppendPayTableLine(const std::string& line) override { lines.push_back(line); }

  std::vector<std::string> lines;
};

void Require(bool condition) {
  if (!condition) std::abort();
}

FormatSettings SettingsFor(std::size_t size) {
  switch (size % 3) {
    case 0:
      return FormatSettings::UsEnglish();
    case 1:
      return FormatSettings::German();
    default:
      return FormatSettings::BrazilianPortuguese();
  }
}

struct Outcome {
  std::vector<std::string> lines;
  std::vector<std::string> messages;
  std::vector<extended> payouts;
  PayVariants variants;
};

// Loads text in pieces of pieceSize bytes (all of it when 0), with lines
// cut at maxLineLength.
Outcome Load(std::string_view text, const FormatSettings& format, std::size_t pieceSize,
             std::size_t maxLineLength) {
  CapturingView view;
  KenoEngine engine(view, format);
  PayoutTable earlier;
  for (auto& row : earlier) std::fill(std::begin(row), std::end(row), kEarlierPayout);
  engine.TakeOverPayTable(earlier, "");
  PayTableLoad load(engine, maxLineLength);
  const std::size_t step = pieceSize == 0 ? text.size() + 1 : pieceSize;
  for (std::size_t at = 0; at < text.size(); at += step) {
    if (!load.Feed(text.substr(at, step))) break;
  }
  const std::string message = LoadMessage(load.Finish());
  Require(engine.State().PayTableChanged);

  Outcome outcome{view.lines, {}, {}, engine.State().Variants};
  if (!message.empty()) outcome.messages.push_back(message);
  for (const auto& row : engine.State().PayTable) {
    for (const PayEntry& entry : row) {
      Require(entry.Probability == 0);
      outcome.payouts.push_back(entry.Payout);
    }
  }
  return outcome;
}

bool SamePayouts(const std::vector<extended>& a, const std::vector<extended>& b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    // NaN cannot be read, so every payout equals itself.
    if (!(a[i] == b[i])) return false;
  }
  return a.size() == b.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::size_t maxLineLength = 16 + size % 64;

  const Outcome whole = Load(text, SettingsFor(size), 0, maxLineLength);
  const Outcome pieces = Load(text, SettingsFor(size + 1), 1 + size % 5, maxLineLength);
  Require(whole.lines == pieces.lines);
  Require(whole.messages == pieces.messages);
  Require(SamePayouts(whole.payouts, pieces.payouts));

  Require(whole.messages.size() <= 1);
  for (const std::string& message : whole.messages) Require(ReadableText(message) == message);
  // The echo reads back as records, the variant records to the variants taken.
  PayVariants echoed;
  for (const std::string& line : whole.lines) {
    const PayTableLine echo = ParsePayTableLine(line);
    Require(echo.Kind == PayTableLineKind::Record || echo.Kind == PayTableLineKind::Variant ||
            echo.Kind == PayTableLineKind::Comment);
    if (echo.Kind == PayTableLineKind::Variant) AddVariantRecord(echoed, echo.Variant);
  }
  Require(echoed == whole.variants);
  Require(whole.variants == pieces.variants);
  return 0;
}
