#include "ui/Texts.h"

#include <QtGlobal>

namespace quindo::ui {

// The introduction shown on the first page: 28 lines, the last one empty.
const char* const kIntroductionText = QT_TRANSLATE_NOOP("Texts", R"QUINDO(Keno is a casino game of chance.  No skill short of precognition will improve your chances of winning.

The specific rules and payouts depend on the game operator but, in essence, you pick a set of
numbers (called the "Spots")  from a given pool of numbers (the "Pool", usually  integers from 1 to 80) .
For each game, the computer or some mechanical device (e.g. ping-pong ball blower) randomly
selects a specified number of numbers (the  "Draw", usually 20 numbers) fron the pool.

You pay a fixed amount for each game  and receive a payout based on the number of  spots which
match numbers in the draw (matches are called the "Catch") and a pre-established  "Payout" or rate
table.

The house margin is usually measured as the percent of money taken in which is not returned back to
the player as winnings.  House percentages seem to range from 5% to 30%.  Higher margins are made
attractive by offering little or no payout  for small catches and  very attractive payouts for
high match counts, which are also very unlikely to occur.  Who could resist the chance of winning
$25,000 for a $1 investment?

This version of the program expands choices for Pool, Draw and Spots to include a Brazilian lottery
game called "LotoMania".  In Lotomania the pool is 100 numbers, the Draw is 50 numbers and 20 Spots
are selected.  The Payout grid has been expanded to include both the theroretical odds of catching each
number of spots and the experimental odds for each of the extended simulation runs (100,000 or
1,000,000 runs per button click.)

Each game setup has a default payout table table which will let you break even if you play enough games,
i.e. the house percentage is 0%.  On the "Payout Table Maintenance" page you can define other payout
tables and save them
for future use. You can also reload previously saved payout tables.
)QUINDO");

// The explanation beside the pay table editor: 18 lines.
const char* const kPayTableExplanation = QT_TRANSLATE_NOOP("Texts", R"QUINDO(The payout table defines how much money is
paid out based on the number of numbers in the
draw which match  the spots selected by the
player.

Payout data may be saved in a file with each
record containing the three fields for each row :

  Nbr of spots selected,
  Number of matches, and
  Payout dollars for that outcome for each $1 bet.

The  fields in each record must be separated  by
one or more spaces.

You may create or modify a payout file in the
area on the right and use "Save" or "Save as"
buttons to save it.)QUINDO");

}  // namespace quindo::ui
