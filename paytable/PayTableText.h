#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Library/Extended.h"
#include "engine/PayVariants.h"
#include "engine/Ticket.h"

namespace quindo {

// The text of a pay table file, one line at a time: the record rules of the
// loader and the conversions it uses. No file access and no engine state.

// The text of a pay table file reads the same in every locale: "." is its
// decimal point, "," only ever groups thousands and "$" marks money.

// The number the text holds after trimming characters 1 .. 32 from both
// ends: optional sign, decimal digits with "." as the decimal point,
// optional exponent ("E" or "e", optional sign, digits). Nothing when the
// text is anything else or out of the extended range.
std::optional<extended> ParseFloat(std::string_view text);

// The variant records, one type for each word of their first field:
//   multiplier VALUE WEIGHT       one line of the multiplier table
//   multiplier-cost EXTRA         extra bets per bet for the multiplier
//   no-multiplier SPOTS CATCHES   a cell the multiplier leaves as it is
//   ball-bonus first|last FACTOR  the prize times FACTOR when that ball is a catch
//   eggs COUNT                    eggs among the numbers not picked
//   egg-multiplier DRAWN FACTOR   the prize times FACTOR when DRAWN eggs are drawn
//   jackpot SPOTS CATCHES METER   the cell pays the meter per 1 bet
//   combination-of B              a bet on S numbers is C(S, B) bets on B numbers
struct MultiplierCostRecord {
  extended Extra = 0;
  friend bool operator==(const MultiplierCostRecord&, const MultiplierCostRecord&) = default;
};
struct NoMultiplierRecord {
  PayCell Cell;
  friend bool operator==(const NoMultiplierRecord&, const NoMultiplierRecord&) = default;
};
struct EggsRecord {
  std::int32_t Eggs = 0;
  friend bool operator==(const EggsRecord&, const EggsRecord&) = default;
};
struct EggFactorRecord {
  std::int32_t Drawn = 0;
  extended Factor = 1;
  friend bool operator==(const EggFactorRecord&, const EggFactorRecord&) = default;
};
struct CombinationRecord {
  std::int32_t Of = 0;
  friend bool operator==(const CombinationRecord&, const CombinationRecord&) = default;
};
using VariantRecord = std::variant<MultiplierEntry, MultiplierCostRecord, NoMultiplierRecord,
                                   BallBonus, EggsRecord, EggFactorRecord, Jackpot,
                                   CombinationRecord>;

// The game record, "game POOL DRAW": the pool and draw the file is for.
struct GameRecord {
  std::int32_t Pool = 0;
  std::int32_t Draw = 0;
  friend bool operator==(const GameRecord&, const GameRecord&) = default;
};
// The ticket records, beside the variant records:
//   groups G1 G2 ... Gn     the spots in groups of these sizes, in the order chosen
//   ways K BET              every way of exactly K groups at BET bets a way
//   aggregate-limit A       no game pays more than A bets on the whole ticket
//   region NAME             a bet on the region NAME (top, bottom, left,
//                           right, edge, odd, even) instead of chosen spots
// and the payout records of regions of more than 20 numbers,
//   R H PAY                 H of the numbers drawn in a region of R numbers pay PAY.
struct GroupsRecord {
  std::vector<std::int32_t> Sizes;
  friend bool operator==(const GroupsRecord&, const GroupsRecord&) = default;
};
struct AggregateLimitRecord {
  extended Limit = 0;
  friend bool operator==(const AggregateLimitRecord&, const AggregateLimitRecord&) = default;
};
struct RegionRecord {
  Region Bet = Region::Top;
  friend bool operator==(const RegionRecord&, const RegionRecord&) = default;
};
using TicketRecord = std::variant<GroupsRecord, WayBet, AggregateLimitRecord, RegionRecord>;

enum class PayTableLineKind {
  Skipped,  // empty after the replacements
  Comment,  // starts with ";" after the replacements: kept in the editor as it is
  Record,   // a good payout record
  Variant,  // a good variant record
  Game,     // a game record; one whose Problem is not empty refuses the file
  Ticket,   // a good ticket record
  RegionPayout,  // a good payout record of a region of more than 20 numbers
  Bad,      // a bad record: to be reported with the line as read
};

struct PayTableLine {
  PayTableLineKind Kind = PayTableLineKind::Skipped;
  std::int32_t Spots = 0;
  std::int32_t Catches = 0;
  extended Payout = 0;
  // Of a Variant line.
  VariantRecord Variant = MultiplierEntry{};
  // Of a Game line.
  GameRecord Game;
  // Of a Ticket line.
  TicketRecord Ticket = GroupsRecord{};
  // Of a Bad line whose fault can be named: why it is bad, such as "abc is
  // not a number"; empty for the others.
  std::string Problem;
};

// Examines one line of a pay table file (without its line end): every "$"
// becomes a blank and every "," goes; an empty result is skipped, one
// starting with ";" is a comment. A line whose first field starts with a letter is a
// variant record: the word and exactly its fields, separated by blanks,
// each after skipping characters 1 .. 32; counts of spots and catches are
// decimal integers in 0 .. 20, B in 1 .. 20, eggs in 0 .. 100, a weight a
// decimal integer of 32 bits, the other fields numbers as ParseFloat reads
// them; anything else is a bad record. Any other line is a payout record:
// the fields spot count, catch count and payout; the counts are decimal
// integers in 0 .. 20, else the record is bad; a missing payout is 0, and
// what follows it is ignored. Every number field, a payout's too, must be
// a number as ParseFloat reads it within -kMaxPayTableNumber ..
// kMaxPayTableNumber, else the record is bad with that as its Problem; a
// number too small for extended is 0. A line whose first field is "game" is
// a game record (ParseGameRecord).
//
// Ticket records are read as the variant records are: group sizes in 1 ..
// 20 adding up to at most 20, K in 1 .. 20, BET and A numbers above 0, a
// region by its name. A payout record whose spot count is above 20 is a
// region's (RegionPayout): its size R in 21 .. 100, H in 0 .. 50.
PayTableLine ParsePayTableLine(std::string_view line);

// The fields of a game record after its word: a pool of 20 .. 100 and a
// draw of 1 .. 50 within it, decimal integers, and nothing else. A Game
// line either way; its Problem says what is wrong with the fields.
PayTableLine ParseGameRecord(std::string_view fields);

// The game record as a line that ParsePayTableLine reads back to it.
std::string GameRecordLine(const GameRecord& record);

// The record into ticket: groups and a region replace earlier ones, ways
// set the bet of their size, a limit replaces an earlier one.
void AddTicketRecord(TicketBet& ticket, const TicketRecord& record);

// The ticket record as a line that ParsePayTableLine reads back to the
// same record.
std::string TicketRecordLine(const TicketRecord& record);

// The record's variant into variants: a multiplier line adds to the table,
// a no-multiplier cell to the cells, an egg factor sets that count's
// factor; the other records set their variant, a later one replacing an
// earlier one.
void AddVariantRecord(PayVariants& variants, const VariantRecord& record);

// The variant record as a line that ParsePayTableLine reads back to the
// same record.
std::string VariantRecordLine(const VariantRecord& record);

// The bytes as valid UTF-8 for showing to the user: valid UTF-8 sequences
// stay, every other byte is taken as a Latin-1 character.
std::string ReadableText(std::string_view bytes);

}  // namespace quindo
