<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="*">
<context>
    <name>Analysis</name>
    <message>
        <source>%1 to %2 catches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 catch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 catches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none, the return is 100% or more at any meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none, the meter does not raise the return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplier: E[M] = %1, costs nothing extra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplier: E[M] = %1, costs %2 extra bet per bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplier: E[M] = %1, costs %2 extra bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplier: E[M] = %1, costs %2 extra bets per bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplier: E[M] = %1, costs %2 extra bets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 cell not multiplied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 cells not multiplied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last-ball bonus: %1 when the last ball drawn is a catch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First-ball bonus: %1 when the first ball drawn is a catch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eggs: %1 among the numbers not picked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 when %2 is drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 when %2 are drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progressive jackpot: %1 of %2 pays the meter, %3 per bet; break-even meter %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grid&apos;s Expected Val. total (%1) also counts catches that cannot occur in this setup, to which its formula gives small probabilities; the return to player (%2) uses the exact odds, in which only %3 can occur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to player: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>House edge: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variance: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard deviation: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hit frequency: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost per game: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break-even jackpot: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combination bet: %1 bets on %2 of the %3 numbers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Charts</name>
    <message>
        <source>Catches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theoretical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jackpot meter (per bet)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than %1: %2 exact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than %1: %2 exact, %3 simulated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final bankroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Payout files (*.pay)|*.pay|All files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)|*.csv|All files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Cannot export the results to &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size of number pool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size of computer draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of player Spots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup default keno (80,20,10)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup Brazilian Lotomania (100,50,20)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click cells below to select or deselect spots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill missing selected spots randomly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games to play per set of Spots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>95% interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run against the odds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribution of catches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return against the jackpot meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payout table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail &amp; Summary results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bankroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bet per game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games per session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sessions to simulate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulate sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New random spots for each simulated session (else the spots of Play)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final bankroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still playing after each game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payout Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quindo V2.0 – a keno and LotoMania simulator. Click here for the user guide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quindo V2.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payout table maintenance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Select %1 numbers first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You selected: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawn numbers: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hit(s): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payout: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sessions to simulate must be 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another run is in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tot payout:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Games played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 games/second</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PayTable</name>
    <message>
        <source>larger than %1 MiB, the largest pay table file Quindo reads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... and %1 more bad record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... and %1 more bad records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot use file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pay table has no file name yet: choose one with &quot;Save as...&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot use the pay table: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in record: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Observed return: %1 (95% interval %2 to %3), exact %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payout Table for %1 Spots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected Val.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obs. Odds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chi-square %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 degrees of freedom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sessions</name>
    <message>
        <source>The bankroll must be more than zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bet must be more than zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bankroll must be at most 10,000,000.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bet must not be more than the bankroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The games per session must be 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sessions are worked out on plain pay tables: this one has variants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This setup cannot be played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A prize of this pay table is too large for the exact figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The exact figures need too many bankroll amounts: try fewer games, or a bet and prizes in whole dollars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probability of ruin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected games played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probability of ending ahead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probability of ending even</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probability of ending behind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected final bankroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard deviation of the final bankroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median final bankroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5% quantile of the final bankroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>95% quantile of the final bankroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top prize catch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probability of catching %1 of %2 at least once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The exact figures are not known for this setup: %1. The simulation is not checked against them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The simulation agrees with the exact figures: all %1 figures tested pass their tests at the %2 level each, together a test at the 5% level (Bonferroni). The standard deviation is not tested, as rare large prizes can decide it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The simulation does not agree with the exact figures: %1 fails its test at the %2 level, of %3 figures tested together at the 5% level (Bonferroni).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The simulation does not agree with the exact figures: %1 fail their tests at the %2 level, of %3 figures tested together at the 5% level (Bonferroni).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>up to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working out the exact figures of this session…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bankroll &quot;%1&quot; is not an amount of money such as %2 (at most two decimals)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bet &quot;%1&quot; is not an amount of money such as %2 (at most two decimals)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot export the sessions to &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>they are being worked out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No exact figures: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Significance</name>
    <message>
        <source>The run is consistent with the odds (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run is not consistent with the odds (%1): a deviation this large would arise by chance in fewer than 1 run in 20.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run is not consistent with the odds: it has games with catches that cannot occur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too few games to test the run against the odds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one catch count can occur in this setup: there is nothing to test.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Keno is a casino game of chance.  No skill short of precognition will improve your chances of winning.

The specific rules and payouts depend on the game operator but, in essence, you pick a set of
numbers (called the &quot;Spots&quot;)  from a given pool of numbers (the &quot;Pool&quot;, usually  integers from 1 to 80) .
For each game, the computer or some mechanical device (e.g. ping-pong ball blower) randomly
selects a specified number of numbers (the  &quot;Draw&quot;, usually 20 numbers) fron the pool.

You pay a fixed amount for each game  and receive a payout based on the number of  spots which
match numbers in the draw (matches are called the &quot;Catch&quot;) and a pre-established  &quot;Payout&quot; or rate
table.

The house margin is usually measured as the percent of money taken in which is not returned back to
the player as winnings.  House percentages seem to range from 5% to 30%.  Higher margins are made
attractive by offering little or no payout  for small catches and  very attractive payouts for
high match counts, which are also very unlikely to occur.  Who could resist the chance of winning
$25,000 for a $1 investment?

This version of the program expands choices for Pool, Draw and Spots to include a Brazilian lottery
game called &quot;LotoMania&quot;.  In Lotomania the pool is 100 numbers, the Draw is 50 numbers and 20 Spots
are selected.  The Payout grid has been expanded to include both the theroretical odds of catching each
number of spots and the experimental odds for each of the extended simulation runs (100,000 or
1,000,000 runs per button click.)

Each game setup has a default payout table table which will let you break even if you play enough games,
i.e. the house percentage is 0%.  On the &quot;Payout Table Maintenance&quot; page you can define other payout
tables and save them
for future use. You can also reload previously saved payout tables.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The payout table defines how much money is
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
area on the right and use &quot;Save&quot; or &quot;Save as&quot;
buttons to save it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Variants</name>
    <message>
        <source>Multiplier: %1x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First ball: %1, a catch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last ball: %1, a catch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First ball: %1, not a catch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last ball: %1, not a catch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eggs: %1 (%2 drawn)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
