/*
 * Reads pay tables, has the engine compare them and prints the result as text, CSV or JSON.
 * RunCompare drives the command: ReadTables turns the options' paths into tables or an exit
 * status, CompareTables works out the figures, and one of three writers prints them. The writers
 * only read the finished Comparison, whose rows are addressed by game and row index. Nothing goes
 * to the output stream until the last check has passed, so a failed or stopped run leaves it
 * empty. WritePresets stands apart and prints the presets as a table.
 */
#include "cli/Compare.h"

#include <optional>
#include <string>
#include <vector>

#include "cli/Messages.h"
#include "cli/Output.h"
#include "engine/Comparison.h"
#include "engine/ComparisonText.h"
#include "engine/Csv.h"
#include "engine/Presets.h"
#include "engine/ReportSentences.h"
#include "paytable/ComparedFiles.h"

namespace quindo::cli {
namespace {

// The tables to compare, or the exit status of the first file that fails.
struct Tables {
  // After a failure this still holds the tables read before the failing file, so check Status
  // before using it.
  std::vector<ComparedTable> List;
  int Status = kExitOk;
};

// Only pool, draw and spots come from the options; the rest of the state keeps its defaults.
GameState StateOf(const Options& options) {
  GameState state;
  state.PoolSize = options.pool;
  state.DrawSize = options.draw;
  state.SpotCount = options.spots;
  return state;
}

// The file as a table in its game's pool and draw (the options' without a
// game record), its bad records reported; or the exit status of its failure.
std::optional<ComparedTable> ReadTable(const Options& options, const std::string& path, MessageSink& messages,
                                       std::ostream& err, int& status) {
  // The state passed here supplies the pool and draw for a file that has no game record of its
  // own.
  ComparedFile file = ReadComparedFile(path, StateOf(options), InputKinds::FilesAndPipes);
  if (!file.BadRecords.empty()) messages.Write(file.BadRecords);
  const std::optional<GameRecord>& game = file.Load.Game;
  // Checked before the file's own error, so a file that both contradicts the options and has an
  // error ends with the usage status and only the conflict's message.
  if (file.Load.Loaded() && game) {
    const std::string conflict = GameRecordConflict(options, path, game->Pool, game->Draw);
    if (!conflict.empty()) {
      status = UsageFailure(err, conflict);
      return std::nullopt;
    }
  }
  if (!file.Error.empty()) {
    messages.Write(file.Error);
    status = kExitUnreadableFile;
  }
  // A member of a local is not moved by a plain return, so without std::move the table would be
  // copied.
  return std::move(file.Table);
}

// Without paths the list is the one default table. Otherwise the files are read in the order given
// and the first one without a table ends the loop, so later files are not opened and their errors
// not reported.
Tables ReadTables(const Options& options, MessageSink& messages, std::ostream& err) {
  Tables tables;
  if (options.payTables.empty()) {
    tables.List.push_back(DefaultTables(options.pool, options.draw));
    return tables;
  }
  for (const std::string& path : options.payTables) {
    std::optional<ComparedTable> table = ReadTable(options, path, messages, err, tables.Status);
    if (!table) return tables;
    tables.List.push_back(std::move(*table));
  }
  return tables;
}

// WriteColumns takes rows of strings, so the cells of the header and of each row are copied into
// that shape.
std::vector<std::string> Row(const ComparisonCells& cells) { return {cells.begin(), cells.end()}; }

// Each game gets its own table, so column widths are worked out per game and not across the whole
// comparison.
void WriteCompareText(std::ostream& out, const Comparison& comparison, const FormatSettings& format) {
  out << ComparisonSessionLine(comparison.Session, format) << '\n';
  for (std::size_t g = 0; g < comparison.Games.size(); ++g) {
    const ComparedGame& game = comparison.Games[g];
    out << '\n' << ComparedGameTitle(game) << '\n';
    std::vector<std::vector<std::string>> table{Row(ComparisonHeader())};
    for (std::size_t r = 0; r < game.Rows.size(); ++r) {
      table.push_back(Row(ComparisonRowCells(comparison, {g, r}, format)));
    }
    // The table already holds its header, so the test is on the game's rows: a game without any
    // shows its title and notes but no bare header.
    if (!game.Rows.empty()) WriteColumns(out, table);
    for (const std::string& note : ComparedGameNotes(game)) out << note << '\n';
  }
  out << '\n' << ComparisonBestLine(comparison, format) << '\n';
}

// Of a row of the comparison: "all" for the best of all, "file" for the
// best of its game, else empty.
std::string BestKey(const Comparison& comparison, ComparisonCell cell) {
  // An empty Best equals no cell, so without an overall best no row is marked "all". Row 0 counts
  // as the best of its game, which relies on the rows being ordered best first. With Best at game
  // 1, row 0, that row gives "all", row 0 of game 0 gives "file" and row 1 of either gives an
  // empty string.
  if (comparison.Best == cell) return "all";
  return cell.Row == 0 ? "file" : "";
}

// The member pointer picks the figure, so one function serves both PRuin and PAhead. A row without
// session figures gives an empty string, which the CSV keeps as an empty field and the JSON turns
// into null.
std::string SessionNumber(const ComparisonRow& row, double SessionFigures::*field) {
  return row.Session ? JsonNumber((*row.Session).*field) : "";
}

// The values below must stay in the order of these fourteen column names. Numbers do not use the
// environment's format, so the CSV is the same whatever the user's settings.
void WriteCompareCsv(std::ostream& out, const Comparison& comparison) {
  std::string csv;
  AddCsvLine(csv, {"file", "pool", "draw", "spots", "return", "house_edge", "hit_frequency", "std_dev", "cost",
                   "top_prize", "top_prize_odds", "p_ruin", "p_ahead", "best"});
  for (std::size_t g = 0; g < comparison.Games.size(); ++g) {
    const ComparedGame& game = comparison.Games[g];
    for (std::size_t r = 0; r < game.Rows.size(); ++r) {
      const ComparisonRow& row = game.Rows[r];
      const PayTableSummary& s = row.Summary;
      AddCsvLine(csv, {game.Name, FormatInteger(game.Pool), FormatInteger(game.Draw), FormatInteger(row.Spots),
                       JsonNumber(s.Return), JsonNumber(s.HouseEdge), JsonNumber(s.HitFrequency),
                       JsonNumber(s.StdDev), JsonNumber(s.Cost), JsonNumber(row.TopPrize),
                       JsonNumber(row.TopPrizeOdds), SessionNumber(row, &SessionFigures::PRuin),
                       SessionNumber(row, &SessionFigures::PAhead), BestKey(comparison, {g, r})});
    }
  }
  out << csv;
}

// Only a missing figure becomes null; a probability of zero is still written as a number.
std::string OrNull(std::string value) { return value.empty() ? "null" : value; }

void WriteCompareJson(std::ostream& out, const Comparison& comparison) {
  std::string games;
  for (const ComparedGame& game : comparison.Games) {
    std::string rows;
    for (const ComparisonRow& row : game.Rows) {
      const PayTableSummary& s = row.Summary;
      // The comma goes before each row but the first, told by whether any text has gathered yet.
      // The ticket key is left out when a row has none, unlike p_ruin and p_ahead, which are
      // always there and may be null.
      rows += std::string(rows.empty() ? "" : ",") + "{\"spots\":" + FormatInteger(row.Spots) +
              ",\"return\":" + JsonNumber(s.Return) + ",\"house_edge\":" + JsonNumber(s.HouseEdge) +
              ",\"hit_frequency\":" + JsonNumber(s.HitFrequency) + ",\"std_dev\":" + JsonNumber(s.StdDev) +
              ",\"cost\":" + JsonNumber(s.Cost) + ",\"top_prize\":" + JsonNumber(row.TopPrize) +
              ",\"top_prize_odds\":" + JsonNumber(row.TopPrizeOdds) +
              ",\"p_ruin\":" + OrNull(SessionNumber(row, &SessionFigures::PRuin)) +
              ",\"p_ahead\":" + OrNull(SessionNumber(row, &SessionFigures::PAhead)) +
              (row.Ticket ? ",\"ticket\":" + TicketJson(*row.Ticket) : "") + "}";
    }
    games += std::string(games.empty() ? "" : ",") + "{\"file\":" + JsonString(game.Name) +
             ",\"pool\":" + FormatInteger(game.Pool) + ",\"draw\":" + FormatInteger(game.Draw) +
             ",\"rows\":[" + rows + "]}";
  }
  std::string best = "null";
  if (comparison.Best) {
    // Best holds indexes, so its row must be looked up in the game it names and not in another.
    const ComparedGame& game = comparison.Games[comparison.Best->Game];
    best = "{\"file\":" + JsonString(game.Name) +
           ",\"spots\":" + FormatInteger(game.Rows[comparison.Best->Row].Spots) + "}";
  }
  out << "{\"games\":[" << games << "],\"best\":" << best << "}\n";
}

}  // namespace

int RunCompare(const Options& options, std::ostream& out, std::ostream& err,
               const CliEnvironment& environment) {
  MessageSink messages(err);
  const Tables tables = ReadTables(options, messages, err);
  if (tables.Status != kExitOk) return tables.Status;
  const SessionSetup session{options.bankrollCents, options.betCents, options.games};
  const Comparison comparison = CompareTables(tables.List, session, environment.interrupt);
  // Tested before any writer runs, because a stopped comparison is not printed even in part.
  if (comparison.Stopped) {
    err << "quindo-cli: stopped\n";
    return kExitInterrupted;
  }
  // Only the text output follows the user's number format; the two data formats take none.
  switch (options.format) {
    case OutputFormat::Text:
      WriteCompareText(out, comparison, environment.format);
      break;
    case OutputFormat::Csv:
      WriteCompareCsv(out, comparison);
      break;
    case OutputFormat::Json:
      WriteCompareJson(out, comparison);
      break;
  }
  return kExitOk;
}

void WritePresets(std::ostream& out) {
  std::vector<std::vector<std::string>> rows{{"Name", "Game", "Pool", "Draw", "Spots", "Game file"}};
  for (const Preset& preset : Presets()) {
    rows.push_back({std::string(preset.Name), std::string(preset.Title), FormatInteger(preset.Setup.Pool),
                    FormatInteger(preset.Setup.Draw), FormatInteger(preset.Setup.Spots),
                    std::string(preset.ExampleFile)});
  }
  WriteColumns(out, rows);
}

}  // namespace quindo::cli
