// Fuzz target for the pay table reader: the input is the content of a pay
// table file. It is read twice, once in one piece and once in small pieces,
// for a setup of 80/20 and a spot count taken from its size, and both reads
// must agree; every echoed editor line must read back as a record or a
// comment, the variant records to the variants read; and the message must be
// valid UTF-8.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "paytable/PayTableFiles.h"
#include "paytable/PayTableText.h"

using namespace quindo;

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

struct Outcome {
  std::vector<std::string> lines;
  std::vector<std::string> messages;
  std::vector<extended> payouts;
  PayVariants variants;
};

// The echo's lines, each ended by a "\n" there.
std::vector<std::string> LinesOf(const std::string& echo) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = echo.find('\n'); end != std::string::npos; end = echo.find('\n', start)) {
    lines.push_back(echo.substr(start, end - start));
    start = end + 1;
  }
  Require(start == echo.size());
  return lines;
}

// Reads text in pieces of pieceSize bytes (all of it when 0), with lines
// cut at maxLineLength.
Outcome Load(std::string_view text, const GameState& game, std::size_t pieceSize,
             std::size_t maxLineLength) {
  PayTableLoad load(game, LoadSpots::Lowered, maxLineLength);
  const std::size_t step = pieceSize == 0 ? text.size() + 1 : pieceSize;
  for (std::size_t at = 0; at < text.size(); at += step) {
    if (!load.Feed(text.substr(at, step))) break;
  }
  const PayTableLoadResult result = load.Finish();
  const std::string message = LoadMessage(result);

  Outcome outcome{LinesOf(result.Echo), {}, {}, result.Variants};
  if (!message.empty()) outcome.messages.push_back(message);
  for (const auto& row : result.Payouts) outcome.payouts.insert(outcome.payouts.end(), std::begin(row), std::end(row));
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

  GameState game;
  game.PoolSize = 80;
  game.DrawSize = 20;
  game.SpotCount = static_cast<std::int32_t>(size % (kMaxSpotCount + 1));

  const Outcome whole = Load(text, game, 0, maxLineLength);
  const Outcome pieces = Load(text, game, 1 + size % 5, maxLineLength);
  Require(whole.lines == pieces.lines);
  Require(whole.messages == pieces.messages);
  Require(SamePayouts(whole.payouts, pieces.payouts));

  Require(whole.messages.size() <= 1);
  for (const std::string& message : whole.messages) Require(ReadableText(message) == message);
  // The echo reads back as records, the variant records to the variants read.
  PayVariants echoed;
  for (const std::string& line : whole.lines) {
    const PayTableLine echo = ParsePayTableLine(line);
    Require(echo.Kind == PayTableLineKind::Record || echo.Kind == PayTableLineKind::Variant ||
            echo.Kind == PayTableLineKind::Ticket || echo.Kind == PayTableLineKind::RegionPayout ||
            echo.Kind == PayTableLineKind::Comment);
    if (echo.Kind == PayTableLineKind::Variant) AddVariantRecord(echoed, echo.Variant);
  }
  Require(echoed == whole.variants);
  Require(whole.variants == pieces.variants);
  return 0;
}
