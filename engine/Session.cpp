#include "engine/Session.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include <immintrin.h>

#include "Library/Extended.h"
#include "engine/PossibleCatches.h"
#include "engine/Significance.h"
#include "engine/Translate.h"
#include "engine/VariantGames.h"

namespace quindo {

namespace {

// Prizes beyond this many cents ($10^11) are refused: sums of them stay far
// inside 64 bits.
constexpr std::int64_t kMaxPayCents = 10'000'000'000'000;
// The exact figures keep at most this many probabilities at once (320 MB),
// and do at most this much work (amounts times outcomes, summed over the
// games).
constexpr std::int64_t kMaxProbabilities = 40'000'000;
constexpr double kMaxWork = 6e11;
// A cumulative probability this close below a quantile's level reaches it:
// the sums carry rounding errors far smaller than this.
constexpr double kQuantileSlack = 1e-12;
// The most probability the band drops from its ends over a session: far
// below what any figure shows.
constexpr extended kDroppedBudget = 1e-13L;
// A session whose remaining games reach the margin with at most this chance
// is folded into the moments of the sessions far above it.
constexpr double kFoldRisk = 1e-14;

// One outcome of a game: the change of the bankroll, in steps of the
// session's step, and its probability. The top prize's catch count is an
// outcome of its own.
struct Outcome {
  std::int64_t Change = 0;
  double Probability = 0;
  bool Top = false;
};

struct GameLaw {
  std::vector<Outcome> Outcomes;
  std::int64_t Step = 1;        // cents: every bankroll is the start plus a multiple
  std::int64_t MostLoss = 0;    // in steps, at least 0
  std::int64_t MostGain = 0;    // in steps, at least 0
  double Mean = 0;              // of the change, in cents
  double Variance = 0;          // in cents squared
  double PTop = 0;
  std::int64_t CostCents = 0;   // a bankroll below this is ruined
  bool PrizeTooLarge = false;
};

GameLaw LawOfAGame(const SessionGame& game) {
  const std::vector<GameOutcomeCents>& outcomes = game.Outcomes;
  GameLaw law;
  law.CostCents = game.CostCents;
  if (law.CostCents >= kMaxPayCents) law.PrizeTooLarge = true;
  std::int64_t step = law.CostCents;
  for (const GameOutcomeCents& o : outcomes) {
    if (std::llabs(o.ChangeCents + law.CostCents) >= kMaxPayCents) law.PrizeTooLarge = true;
    step = std::gcd(step, std::llabs(o.ChangeCents));
  }
  if (law.PrizeTooLarge) return law;
  law.Step = step;
  for (const GameOutcomeCents& o : outcomes) {
    const std::int64_t change = o.ChangeCents / step;
    auto same = std::find_if(law.Outcomes.begin(), law.Outcomes.end(),
                             [&](const Outcome& other) { return other.Change == change && other.Top == o.Top; });
    if (same == law.Outcomes.end()) {
      law.Outcomes.push_back({change, o.Probability, o.Top});
    } else {
      same->Probability += o.Probability;
    }
    if (o.Top) law.PTop += o.Probability;
    law.Mean += o.Probability * static_cast<double>(o.ChangeCents);
    law.MostLoss = std::max(law.MostLoss, -change);
    law.MostGain = std::max(law.MostGain, change);
  }
  for (const Outcome& o : law.Outcomes) {
    const double d = static_cast<double>(o.Change * step) - law.Mean;
    law.Variance += o.Probability * d * d;
  }
  return law;
}

// The bankroll amounts of a session in steps n from the start (bankroll =
// start + n Step). The band of amounts still in play after game t is
// Low <= n < Decided(t): below Ruin the session is ruined, from Ruin to
// below Low it ends at its stop-loss. With a win goal, Decided(t) is the
// goal, where the session ends. Without one, from Decided(t) on a session
// can neither be ruined nor end at or below start + Margin, so that only
// its moments matter. Of the band, only the amounts t games can reach are
// kept: t games move the bankroll by at most t MostLoss down and t MostGain
// up, so a short session keeps a few amounts whatever its bankroll.
struct Amounts {
  std::int64_t Ruin = 0;
  std::int64_t Low = 0;
  std::optional<std::int64_t> Goal;
  std::int64_t MarginSteps = 0;  // the last amount the final law tells apart
  std::int64_t Games = 0;
  // [r]: how far r games can fall, but for a chance of at most kFoldRisk.
  const std::vector<std::int64_t>* Drops = nullptr;
  std::int64_t Decided(std::int64_t t) const {
    return Goal ? *Goal : MarginSteps + 1 + (*Drops)[static_cast<std::size_t>(Games - t)];
  }
};

// [r] for r = 0 .. games: a fall in steps that r games reach with a chance
// of at most kFoldRisk, and never more than r times the most a game loses.
// For any theta > 0, exp(-theta S_s) / M(theta)^s is a martingale of mean 1
// over the sums S_s of s games, M(theta) = E exp(-theta X) of one game; so
// by Ville's inequality some S_s with s <= r falls to -D or below with a
// chance of at most exp(-theta D) max(1, M(theta))^r. The least D that
// makes this kFoldRisk, over a range of theta, is the fall.
std::vector<std::int64_t> LikelyDrops(const GameLaw& law, std::int64_t games) {
  const double scale = 1 / static_cast<double>(std::max<std::int64_t>(1, law.MostLoss));
  std::vector<std::pair<double, double>> bounds;  // theta, max(0, ln M(theta))
  for (double theta = 1e-4 * scale; theta <= 20 * scale; theta *= 1.3) {
    double m = 0;
    for (const Outcome& o : law.Outcomes) m += o.Probability * std::exp(-theta * static_cast<double>(o.Change));
    bounds.emplace_back(theta, std::max(0.0, std::log(m)));
  }
  const double risk = -std::log(kFoldRisk);
  std::vector<std::int64_t> drops(static_cast<std::size_t>(games) + 1);
  for (std::int64_t r = 0; r <= games; ++r) {
    double fall = static_cast<double>(r * law.MostLoss);
    for (const auto& [theta, log] : bounds) fall = std::min(fall, (risk + static_cast<double>(r) * log) / theta);
    drops[static_cast<std::size_t>(r)] = std::min(r * law.MostLoss, static_cast<std::int64_t>(std::ceil(fall)));
  }
  return drops;
}

// to[i] = the sum over k of from[k][i] weights[k] for i = first .. count - 1,
// added in the order of k to 0 (onto: to to[i]): each amount gets the same
// sum as adding the terms one by one.
void SumShiftedLoop(double* __restrict to, const double* const* from, const double* weights, std::size_t terms,
                    bool onto, std::size_t first, std::size_t count) {
  for (std::size_t i = first; i < count; ++i) {
    double sum = onto ? to[i] : 0;
    for (std::size_t k = 0; k < terms; ++k) sum += from[k][i] * weights[k];
    to[i] = sum;
  }
}

// The same sums sixteen amounts at a time in four registers of four
// doubles, held there while the terms are added, then eight or fewer at a
// time: each term is still one product and one addition, rounded alike, so
// the figures are the same bits on any processor.
[[gnu::target("avx,avx2")]] void SumShiftedWide(double* __restrict to, const double* const* from, const double* weights,
                                               std::size_t terms, bool onto, std::size_t count) {
  std::size_t i = 0;
  for (; i + 16 <= count; i += 16) {
    __m256d a = onto ? _mm256_loadu_pd(to + i) : _mm256_setzero_pd();
    __m256d b = onto ? _mm256_loadu_pd(to + i + 4) : _mm256_setzero_pd();
    __m256d c = onto ? _mm256_loadu_pd(to + i + 8) : _mm256_setzero_pd();
    __m256d d = onto ? _mm256_loadu_pd(to + i + 12) : _mm256_setzero_pd();
    for (std::size_t k = 0; k < terms; ++k) {
      const __m256d w = _mm256_set1_pd(weights[k]);
      const double* f = from[k] + i;
      a = _mm256_add_pd(a, _mm256_mul_pd(_mm256_loadu_pd(f), w));
      b = _mm256_add_pd(b, _mm256_mul_pd(_mm256_loadu_pd(f + 4), w));
      c = _mm256_add_pd(c, _mm256_mul_pd(_mm256_loadu_pd(f + 8), w));
      d = _mm256_add_pd(d, _mm256_mul_pd(_mm256_loadu_pd(f + 12), w));
    }
    _mm256_storeu_pd(to + i, a);
    _mm256_storeu_pd(to + i + 4, b);
    _mm256_storeu_pd(to + i + 8, c);
    _mm256_storeu_pd(to + i + 12, d);
  }
  for (; i + 8 <= count; i += 8) {
    __m256d low = onto ? _mm256_loadu_pd(to + i) : _mm256_setzero_pd();
    __m256d high = onto ? _mm256_loadu_pd(to + i + 4) : _mm256_setzero_pd();
    for (std::size_t k = 0; k < terms; ++k) {
      const __m256d w = _mm256_set1_pd(weights[k]);
      low = _mm256_add_pd(low, _mm256_mul_pd(_mm256_loadu_pd(from[k] + i), w));
      high = _mm256_add_pd(high, _mm256_mul_pd(_mm256_loadu_pd(from[k] + i + 4), w));
    }
    _mm256_storeu_pd(to + i, low);
    _mm256_storeu_pd(to + i + 4, high);
  }
  SumShiftedLoop(to, from, weights, terms, onto, i, count);
}

bool HasWideRegisters() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
}

void SumShifted(double* __restrict to, const double* const* from, const double* weights, std::size_t terms, bool onto,
                std::size_t count) {
  static const bool wide = HasWideRegisters();
  if (wide) {
    SumShiftedWide(to, from, weights, terms, onto, count);
  } else {
    SumShiftedLoop(to, from, weights, terms, onto, 0, count);
  }
}

// The running sums of a band's moments, lane by lane.
constexpr std::size_t kMomentLanes = 4;
struct MomentLanes {
  double Mass[kMomentLanes] = {}, Cents[kMomentLanes] = {}, Squares[kMomentLanes] = {}, NotHit[kMomentLanes] = {};
};

// The band is shared out among threads in slices of this many amounts, the
// same slices whatever the threads: every sum then adds the same numbers in
// the same order, and the figures are the same on any number of threads.
constexpr std::size_t kSlice = 1 << 13;
// A band of this many amounts or more is shared out; at most this many
// threads take part.
constexpr std::size_t kSharedWidth = 1 << 15;
constexpr unsigned kMostThreads = 8;

// Threads that run a piece of work each, the caller's thread among them,
// and wait for all of them. Pieces come every few microseconds, far less
// than it takes to wake a sleeping thread: a waiting thread spins a while
// before it sleeps.
class SliceWorkers {
 public:
  explicit SliceWorkers(unsigned count) {
    for (unsigned k = 1; k < count; ++k) threads_.emplace_back([this, k] { Serve(k); });
  }
  ~SliceWorkers() {
    quit_.store(true, std::memory_order_relaxed);
    Start();
    for (std::thread& thread : threads_) thread.join();
  }
  SliceWorkers(const SliceWorkers&) = delete;
  SliceWorkers& operator=(const SliceWorkers&) = delete;

  unsigned Count() const { return static_cast<unsigned>(threads_.size()) + 1; }
  // work(k) for k = 0 .. Count() - 1, each on a thread of its own.
  void Run(const std::function<void(unsigned)>& work) {
    work_ = &work;
    pending_.store(Count() - 1, std::memory_order_relaxed);
    Start();
    work(0);
    for (unsigned left; (left = pending_.load(std::memory_order_acquire)) != 0;) AwaitChange(pending_, left);
  }

 private:
  void Start() {
    generation_.fetch_add(1, std::memory_order_release);
    generation_.notify_all();
  }
  void Serve(unsigned k) {
    std::uint64_t seen = 0;
    for (;;) {
      seen = AwaitChange(generation_, seen);
      if (quit_.load(std::memory_order_relaxed)) return;
      (*work_)(k);
      if (pending_.fetch_sub(1, std::memory_order_acq_rel) == 1) pending_.notify_one();
    }
  }
  // The value of a once it is no longer old: spinning, then giving way to
  // other threads (on a busy machine, one that has work of ours to finish),
  // then asleep.
  template <class T>
  static T AwaitChange(const std::atomic<T>& a, T old) {
    constexpr int kSpins = 1 << 10;
    constexpr int kYields = 1 << 10;
    for (int i = 0; i < kSpins + kYields; ++i) {
      const T now = a.load(std::memory_order_acquire);
      if (now != old) return now;
      if (i < kSpins) {
        _mm_pause();
      } else {
        std::this_thread::yield();
      }
    }
    for (;;) {
      a.wait(old, std::memory_order_acquire);
      const T now = a.load(std::memory_order_acquire);
      if (now != old) return now;
    }
  }

  std::atomic<std::uint64_t> generation_{0};
  std::atomic<unsigned> pending_{0};
  std::atomic<bool> quit_{false};
  const std::function<void(unsigned)>* work_ = nullptr;
  std::vector<std::thread> threads_;
};

// As many threads as help a band this wide, or none where one is enough or
// no thread can be started.
std::unique_ptr<SliceWorkers> WorkersFor(std::size_t width) {
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const auto count = static_cast<unsigned>(std::min<std::size_t>({cores, kMostThreads, width / kSlice}));
  if (width < kSharedWidth || count < 2) return nullptr;
  try {
    return std::make_unique<SliceWorkers>(count);
  } catch (const std::system_error&) {
    return nullptr;
  }
}

bool Stopped(const std::atomic<bool>* stop) {
  return stop != nullptr && stop->load(std::memory_order_relaxed);
}

SessionAnalysis StoppedAnalysis() {
  SessionAnalysis stopped;
  stopped.Stopped = true;
  stopped.Error = Tr(QT_TRANSLATE_NOOP("Sessions", "The exact figures were stopped"));
  return stopped;
}

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return a >= 0 ? (a + b - 1) / b : -(-a / b); }
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// The session's dynamic program over bankroll amounts, for one margin.
class SessionProgram {
 public:
  SessionProgram(const GameLaw& law, const SessionSetup& setup, std::int64_t marginCents,
                 const std::vector<std::int64_t>& drops)
      : law_(law), setup_(setup) {
    amounts_.Drops = &drops;
    amounts_.Ruin = CeilDiv(law.CostCents - setup.BankrollCents, law.Step);
    amounts_.Low = amounts_.Ruin;
    if (setup.StopLossCents) {
      amounts_.Low = std::max(amounts_.Low, FloorDiv(*setup.StopLossCents - setup.BankrollCents, law.Step) + 1);
    }
    amounts_.MarginSteps = FloorDiv(marginCents, law.Step);
    if (setup.StopWinCents) amounts_.Goal = CeilDiv(*setup.StopWinCents - setup.BankrollCents, law.Step);
    amounts_.Games = setup.Games;
    // The band is kept after games 0 .. Games - 1 only: the last game ends
    // every session.
    const std::int64_t kept = setup.Games - 1;
    floor_ = std::max(amounts_.Low, -kept * law.MostLoss);
    ceiling_ = std::min(amounts_.Decided(0), kept * law.MostGain + 1);
    // A session ends at most one game's loss below the band.
    finalFirst_ = floor_ - law.MostLoss;
    // Where a catch of the top prize from any amount of the band leaves
    // it (escaped or at the goal), the band holds only sessions that have
    // not caught it: the not-hit layer would be the band itself.
    topLeaves_ = std::any_of(law.Outcomes.begin(), law.Outcomes.end(), [](const Outcome& o) { return o.Top; });
    for (const Outcome& o : law.Outcomes) {
      if (o.Top) topLeaves_ = topLeaves_ && floor_ + o.Change >= amounts_.Decided(1);
    }
  }

  // Whether the program keeps few enough probabilities and does little
  // enough work to be run.
  bool Fits() const { return Probabilities() <= kMaxProbabilities && Work() <= kMaxWork; }
  // The probabilities the program keeps at once, and an estimate of its work.
  std::int64_t Probabilities() const {
    return 4 * (ceiling_ - floor_) + (amounts_.MarginSteps - finalFirst_ + 1);
  }
  double Work() const {
    double work = 0;
    const double spread = static_cast<double>(law_.MostGain + law_.MostLoss);
    for (std::int64_t t = 0; t < setup_.Games; ++t) {
      const double band = static_cast<double>(std::min(amounts_.Decided(t), ceiling_) - floor_);
      work += std::min(band, 1 + static_cast<double>(t) * spread);
    }
    return 2 * work * static_cast<double>(law_.Outcomes.size());
  }

  // Stopped (Error set, no figures) once stop is set, checked before each game.
  SessionAnalysis Run(const std::atomic<bool>* stop);
  // A session of one game, its final law kept as the amounts the outcomes
  // end with, each told apart whatever the margin: in steps it would hold
  // every amount from the bet's loss to the margin.
  SessionAnalysis PlayOneGame();

 private:
  // The mass that leaves the band upwards in one game: sums over its
  // amounts (as gains from the start), folded into the figures once the
  // game is played.
  struct Escaped {
    double Mass = 0, Cents = 0, Squares = 0, NotHit = 0;
    void Add(double cents, double all, double notHit) {
      Mass += all;
      Cents += all * cents;
      Squares += all * cents * cents;
      NotHit += notHit;
    }
    void Add(const Escaped& other) {
      Mass += other.Mass;
      Cents += other.Cents;
      Squares += other.Squares;
      NotHit += other.NotHit;
    }
  };
  // One outcome's share of the band that leaves it upwards, escaped:
  // amounts Begin .. End - 1 move to amount index + Shift.
  struct Exit {
    std::size_t Begin = 0, End = 0;
    std::int64_t Shift = 0;
    double All = 0, NotHit = 0;
  };
  void Fold(std::int64_t t, const Escaped& escaped);
  void Step(std::int64_t t);
  void Trim();
  void Forget(std::size_t begin, std::size_t end);
  // One outcome's share of the band that stays in it: amounts From ..
  // From + Count - 1 move to To .. To + Count - 1 of the next band.
  struct Move {
    std::size_t From = 0, Count = 0, To = 0;
    double All = 0, NotHit = 0;
  };
  // The next band of width amounts from the moves, slice by slice, and the
  // moments of each of its slices.
  void Spread(const std::vector<Move>& moves, std::size_t width);
  void SpreadSlice(const std::vector<Move>& moves, std::size_t begin, std::size_t end);
  // The band's mass, its first two moments as gains on the start and the
  // mass of its not-hit layer.
  struct Moments {
    double Mass = 0, Cents = 0, Squares = 0, NotHit = 0;
  };
  // Of amounts begin .. end - 1 of a band (notHit null with no such layer).
  Moments MomentsOf(const double* all, const double* notHit, std::size_t begin, std::size_t end) const;
  // From the moments of the slices, less what Trim dropped.
  Moments BandMoments() const;
  // Of amounts begin .. end - 1 of the band, in slice k.
  Moments SliceMoments(std::size_t k, std::size_t begin, std::size_t end) const;
  // The sums of one exit from the moments of the amounts that take it.
  Escaped ExitSums(const Exit& exit, const Moments& moments) const;
  // Runs work(slice) on each of slices slices, shared out among the workers.
  void ForEachSlice(std::size_t slices, const std::function<void(std::size_t)>& work);
  // Once, at the end: the final law moves into the figures.
  SessionAnalysis Figures();
  // Of the final bankroll's gain on the start, in cents.
  struct FinalMoments {
    extended Mean = 0, Variance = 0;
  };
  FinalMoments CentralMoments() const;
  // Amount n as cents won from the start: sums of gains keep their
  // precision where sums of bankrolls of millions would cancel.
  double Gain(std::int64_t n) const { return static_cast<double>(n * law_.Step); }
  // The amount of final_[i], in steps.
  std::int64_t FinalSteps(std::size_t i) const {
    return finalSteps_.empty() ? finalFirst_ + static_cast<std::int64_t>(i) : finalSteps_[i];
  }

  const GameLaw& law_;
  const SessionSetup& setup_;
  Amounts amounts_;
  // The amounts the band keeps: floor_ <= n < ceiling_.
  std::int64_t floor_ = 0, ceiling_ = 0;
  std::int64_t finalFirst_ = 0;
  // The band after game t: index i is amount floor_ + i. The not-hit layer
  // holds the sessions that have not caught the top prize yet.
  std::vector<double> all_, notHit_, nextAll_, nextNotHit_;
  // [k]: the moments of slice k of the band (of the next band while it is
  // spread); the amounts Trim drops are taken out of them.
  std::vector<Moments> sliceMoments_, nextSliceMoments_;
  bool topLeaves_ = false;
  std::unique_ptr<SliceWorkers> workers_;
  std::vector<Move> moves_;
  // The exits of a game and their sums by slice of the band: [k * exits + x]
  // is exit x over slice k.
  std::vector<Exit> exits_;
  std::vector<Escaped> exitParts_;
  std::size_t exitSlices_ = 0;
  std::int64_t low_ = 0, high_ = 0;  // the band's support, as indexes
  // Final law: index i is amount finalFirst_ + i, up to the margin, or
  // amount finalSteps_[i] where that is not empty.
  std::vector<double> final_;
  std::vector<std::int64_t> finalSteps_;
  // [t]: the sessions that play game t + 1.
  std::vector<extended> playing_;
  extended ruined_ = 0, atGoal_ = 0, atStopLoss_ = 0;
  // The mass dropped from the band's ends, never more than the budget, and
  // the chance that sessions folded may have fallen back after all.
  extended dropped_ = 0;
  extended foldRisk_ = 0;
  extended escaped_ = 0, escapedSum_ = 0, escapedSquares_ = 0;
  // Of the escaped mass, the sessions that play on (not those at their goal).
  extended escapedPlaying_ = 0;
  extended topPrize_ = 0;
};

// The sessions escaped after game t play the other games without a
// chance of ruin: their finals add those games' mean and variance.
void SessionProgram::Fold(std::int64_t t, const Escaped& e) {
  const auto left = static_cast<extended>(setup_.Games - t);
  const extended drift = left * law_.Mean;
  escaped_ += e.Mass;
  escapedSum_ += e.Cents + drift * e.Mass;
  escapedSquares_ += e.Squares + 2 * drift * e.Cents + (drift * drift + left * law_.Variance) * e.Mass;
  topPrize_ += e.NotHit * (1 - std::pow(1 - static_cast<extended>(law_.PTop), left));
}

// Game t + 1 played from the band after game t.
void SessionProgram::Step(std::int64_t t) {
  const std::int64_t low = amounts_.Low;
  const bool last = t + 1 == setup_.Games;
  // After the last game every session ends where it is: up to the margin in
  // the final law, above it as escaped.
  const std::int64_t decided = last ? amounts_.MarginSteps + 1 : amounts_.Decided(t + 1);
  const bool atGoal = amounts_.Goal && !last;
  const Moments band = BandMoments();
  const double mass = band.Mass, cents = band.Cents, squares = band.Squares;
  const extended notHitMass = topLeaves_ ? mass : band.NotHit;
  // The escaped sessions play every game left. While few sessions have
  // ended, what is left of 1 holds more digits than a sum of the band.
  const extended ended = ruined_ + atGoal_ + atStopLoss_;
  playing_[static_cast<std::size_t>(t)] = ended < 0.5L ? 1 - ended : mass + escapedPlaying_;
  topPrize_ += notHitMass * law_.PTop;
  const auto width = last ? 0 : static_cast<std::size_t>(std::min(decided, ceiling_) - floor_);
  moves_.clear();
  exits_.clear();
  std::int64_t newLow = static_cast<std::int64_t>(width);
  std::int64_t newHigh = -1;
  Escaped escaped;
  // Sessions at their goal above the margin: they play no more games.
  Escaped atGoalAbove;
  // Each outcome moves the band by its change: the amounts that land below
  // the ruin line (or end the session), in the band, and above it are three
  // runs of indexes, the middle one a plain vector loop.
  for (const Outcome& o : law_.Outcomes) {
    const double p = o.Probability;
    const double pNotHit = o.Top ? 0.0 : p;
    const std::int64_t shift = floor_ + o.Change;  // amount of index i is i + shift
    const std::int64_t bandEnd = std::clamp(decided - shift, low_, high_ + 1);
    const std::int64_t bandBegin = last ? bandEnd : std::clamp(low - shift, low_, bandEnd);
    for (std::int64_t i = low_; i < bandBegin; ++i) {
      const double all = all_[static_cast<std::size_t>(i)] * p;
      final_[static_cast<std::size_t>(i + shift - finalFirst_)] += all;
      if (last) continue;
      (i + shift < amounts_.Ruin ? ruined_ : atStopLoss_) += all;
    }
    if (bandBegin < bandEnd) {
      moves_.push_back({static_cast<std::size_t>(bandBegin), static_cast<std::size_t>(bandEnd - bandBegin),
                        static_cast<std::size_t>(bandBegin + o.Change), p, pNotHit});
      newLow = std::min(newLow, bandBegin + o.Change);
      newHigh = std::max(newHigh, bandEnd - 1 + o.Change);
    }
    if (bandEnd == low_ && !atGoal) {
      // The whole band escapes: its moments, moved by the change.
      const double change = Gain(o.Change);
      escaped.Mass += p * mass;
      escaped.Cents += p * (cents + change * mass);
      escaped.Squares += p * (squares + 2 * change * cents + change * change * mass);
      escaped.NotHit += static_cast<double>(pNotHit * notHitMass);
      continue;
    }
    // Escaped amounts are summed slice by slice while the band is spread.
    if (!atGoal && bandEnd <= high_) {
      exits_.push_back({static_cast<std::size_t>(bandEnd), static_cast<std::size_t>(high_) + 1, shift, p, pNotHit});
    }
    for (std::int64_t i = bandEnd; atGoal && i <= high_; ++i) {
      const double all = all_[static_cast<std::size_t>(i)] * p;
      atGoal_ += all;
      if (i + shift <= amounts_.MarginSteps) {
        final_[static_cast<std::size_t>(i + shift - finalFirst_)] += all;
      } else {
        atGoalAbove.Add(Gain(i + shift), all, 0);
      }
    }
  }
  Spread(moves_, width);
  for (std::size_t x = 0; x < exits_.size(); ++x) {
    for (std::size_t k = 0; k < exitSlices_; ++k) escaped.Add(exitParts_[k * exits_.size() + x]);
  }
  Fold(t + 1, escaped);
  escapedPlaying_ += escaped.Mass;
  // Folded from below the sure line, a session may yet fall to the margin.
  const std::int64_t left = setup_.Games - (t + 1);
  if ((*amounts_.Drops)[static_cast<std::size_t>(left)] < left * law_.MostLoss) foldRisk_ += escaped.Mass * kFoldRisk;
  Fold(setup_.Games, atGoalAbove);
  std::swap(all_, nextAll_);
  std::swap(notHit_, nextNotHit_);
  std::swap(sliceMoments_, nextSliceMoments_);
  low_ = newLow;
  high_ = newHigh;
  Trim();
}

void SessionProgram::ForEachSlice(std::size_t slices, const std::function<void(std::size_t)>& work) {
  if (!workers_) {
    for (std::size_t k = 0; k < slices; ++k) work(k);
    return;
  }
  // Thread t owns slices t, t + count, ...: the same every game, so that
  // what it writes in one game it reads in the next from its own cache. A
  // thread done with its own takes the others' not yet taken, so that a
  // thread on a busy core holds no one up. Which thread takes a slice does
  // not change its sums.
  const unsigned count = workers_->Count();
  std::atomic<std::size_t> taken[kMostThreads];
  for (unsigned t = 0; t < count; ++t) taken[t].store(0, std::memory_order_relaxed);
  workers_->Run([&](unsigned thread) {
    for (unsigned i = 0; i < count; ++i) {
      const unsigned owner = (thread + i) % count;
      for (std::size_t k; (k = owner + taken[owner].fetch_add(1, std::memory_order_relaxed) * count) < slices;) work(k);
    }
  });
}

// Summed in four lanes, amount begin + j + 4 m in lane j, the lanes then
// added in their order: four sums in flight at once instead of one. Gains
// are whole cents, so adding the stride keeps them exact.
void MomentsLoop(const double* all, const double* notHit, std::size_t count, double* gain, double stride,
                 MomentLanes& lanes) {
  for (std::size_t i = 0; i < count; i += kMomentLanes) {
    for (std::size_t j = 0; j < kMomentLanes && i + j < count; ++j) {
      const double a = all[i + j];
      lanes.Mass[j] += a;
      lanes.Cents[j] += a * gain[j];
      lanes.Squares[j] += a * gain[j] * gain[j];
      if (notHit != nullptr) lanes.NotHit[j] += notHit[i + j];
      gain[j] += stride;
    }
  }
}

// The same lanes in one register each, a product and an addition a term as
// above: the same bits on any processor.
[[gnu::target("avx,avx2")]] void MomentsWide(const double* all, const double* notHit, std::size_t count,
                                            double* gain, double stride, MomentLanes& lanes) {
  __m256d mass = _mm256_loadu_pd(lanes.Mass), cents = _mm256_loadu_pd(lanes.Cents);
  __m256d squares = _mm256_loadu_pd(lanes.Squares), notHitMass = _mm256_loadu_pd(lanes.NotHit);
  __m256d g = _mm256_loadu_pd(gain);
  const __m256d step = _mm256_set1_pd(stride);
  std::size_t i = 0;
  for (; i + kMomentLanes <= count; i += kMomentLanes) {
    const __m256d a = _mm256_loadu_pd(all + i);
    const __m256d weighted = _mm256_mul_pd(a, g);
    mass = _mm256_add_pd(mass, a);
    cents = _mm256_add_pd(cents, weighted);
    squares = _mm256_add_pd(squares, _mm256_mul_pd(weighted, g));
    if (notHit != nullptr) notHitMass = _mm256_add_pd(notHitMass, _mm256_loadu_pd(notHit + i));
    g = _mm256_add_pd(g, step);
  }
  _mm256_storeu_pd(lanes.Mass, mass);
  _mm256_storeu_pd(lanes.Cents, cents);
  _mm256_storeu_pd(lanes.Squares, squares);
  _mm256_storeu_pd(lanes.NotHit, notHitMass);
  _mm256_storeu_pd(gain, g);
  MomentsLoop(all + i, notHit == nullptr ? nullptr : notHit + i, count - i, gain, stride, lanes);
}

SessionProgram::Moments SessionProgram::MomentsOf(const double* all, const double* notHit, std::size_t begin,
                                                  std::size_t end) const {
  static const bool wide = HasWideRegisters();
  MomentLanes lanes;
  double gain[kMomentLanes];
  for (std::size_t j = 0; j < kMomentLanes; ++j) gain[j] = Gain(static_cast<std::int64_t>(begin + j) + floor_);
  const double stride = Gain(kMomentLanes);
  const double* notHitFrom = notHit == nullptr ? nullptr : notHit + begin;
  if (wide) {
    MomentsWide(all + begin, notHitFrom, end - begin, gain, stride, lanes);
  } else {
    MomentsLoop(all + begin, notHitFrom, end - begin, gain, stride, lanes);
  }
  Moments m;
  for (std::size_t j = 0; j < kMomentLanes; ++j) {
    m.Mass += lanes.Mass[j];
    m.Cents += lanes.Cents[j];
    m.Squares += lanes.Squares[j];
    m.NotHit += lanes.NotHit[j];
  }
  return m;
}

SessionProgram::Moments SessionProgram::BandMoments() const {
  Moments sum;
  if (low_ > high_) return sum;
  for (std::size_t k = static_cast<std::size_t>(low_) / kSlice; k <= static_cast<std::size_t>(high_) / kSlice; ++k) {
    const Moments& m = sliceMoments_[k];
    sum.Mass += m.Mass;
    sum.Cents += m.Cents;
    sum.Squares += m.Squares;
    sum.NotHit += m.NotHit;
  }
  return sum;
}

void SessionProgram::Spread(const std::vector<Move>& moves, std::size_t width) {
  nextAll_.resize(width);
  if (!topLeaves_) nextNotHit_.resize(width);
  nextSliceMoments_.assign((width + kSlice - 1) / kSlice, Moments{});
  // The exits start in the band, which may reach past the next one.
  const std::size_t reach = std::max(width, low_ <= high_ ? static_cast<std::size_t>(high_) + 1 : 0);
  exitSlices_ = (reach + kSlice - 1) / kSlice;
  exitParts_.assign(exitSlices_ * exits_.size(), Escaped{});
  ForEachSlice(exitSlices_, [&](std::size_t k) {
    const std::size_t begin = k * kSlice;
    if (begin < width) SpreadSlice(moves, begin, std::min(width, begin + kSlice));
    for (std::size_t x = 0; x < exits_.size(); ++x) {
      const Exit& exit = exits_[x];
      const std::size_t from = std::max(begin, exit.Begin);
      const std::size_t to = std::min(begin + kSlice, exit.End);
      if (from < to) exitParts_[k * exits_.size() + x] = ExitSums(exit, SliceMoments(k, from, to));
    }
  });
}

// A slice's part of the band has its moments already.
SessionProgram::Moments SessionProgram::SliceMoments(std::size_t k, std::size_t begin, std::size_t end) const {
  const std::size_t sliceBegin = k * kSlice;
  const bool whole = begin == std::max(sliceBegin, static_cast<std::size_t>(low_)) &&
                     end == std::min(sliceBegin + kSlice, static_cast<std::size_t>(high_) + 1);
  return whole ? sliceMoments_[k] : MomentsOf(all_.data(), topLeaves_ ? nullptr : notHit_.data(), begin, end);
}

// The exit's amounts land Gain(change) above where they are: their sums
// follow from their moments where they are.
SessionProgram::Escaped SessionProgram::ExitSums(const Exit& exit, const Moments& m) const {
  const double change = Gain(exit.Shift - floor_);
  Escaped sums;
  sums.Mass = exit.All * m.Mass;
  sums.Cents = exit.All * (m.Cents + change * m.Mass);
  sums.Squares = exit.All * (m.Squares + 2 * change * m.Cents + change * change * m.Mass);
  // Without a not-hit layer the band holds only sessions that have not
  // caught the top prize.
  sums.NotHit = exit.NotHit * (topLeaves_ ? m.Mass : m.NotHit);
  return sums;
}

// Each amount of the slice adds the outcomes' shares in their order. The
// ends of the moves cut the slice into runs reached by the same moves; each
// run is summed amount by amount over its moves, a few dozen moves at a time
// (nothing is allocated on the workers).
void SessionProgram::SpreadSlice(const std::vector<Move>& moves, std::size_t begin, std::size_t end) {
  constexpr std::size_t kTerms = 32;
  const double* all[kTerms];
  const double* notHit[kTerms];
  double allWeights[kTerms], notHitWeights[kTerms];
  for (std::size_t from = begin; from < end;) {
    std::size_t to = end;
    for (const Move& m : moves) {
      const std::size_t cut = m.To > from ? m.To : m.To + m.Count;
      if (cut > from) to = std::min(to, cut);
    }
    std::size_t terms = 0;
    bool onto = false;
    const auto add = [&] {
      SumShifted(nextAll_.data() + from, all, allWeights, terms, onto, to - from);
      if (!topLeaves_) SumShifted(nextNotHit_.data() + from, notHit, notHitWeights, terms, onto, to - from);
      terms = 0;
      onto = true;
    };
    for (const Move& m : moves) {
      if (m.To > from || m.To + m.Count < to) continue;
      const std::size_t source = m.From + (from - m.To);
      all[terms] = all_.data() + source;
      allWeights[terms] = m.All;
      notHit[terms] = topLeaves_ ? nullptr : notHit_.data() + source;
      notHitWeights[terms] = m.NotHit;
      if (++terms == kTerms) add();
    }
    if (terms > 0 || !onto) add();
    from = to;
  }
  nextSliceMoments_[begin / kSlice] =
      MomentsOf(nextAll_.data(), topLeaves_ ? nullptr : nextNotHit_.data(), begin, end);
}

// The band follows the mass: amounts at its two ends whose probabilities
// add up to at most a game's share of the budget are dropped, so that the
// band stays as wide as the mass that matters and no wider.
void SessionProgram::Trim() {
  const extended share = kDroppedBudget / static_cast<extended>(2 * setup_.Games);
  const std::int64_t low = low_, high = high_;
  extended lowMass = 0;
  while (low_ <= high_ && lowMass + all_[static_cast<std::size_t>(low_)] <= share) lowMass += all_[static_cast<std::size_t>(low_++)];
  extended highMass = 0;
  while (low_ <= high_ && highMass + all_[static_cast<std::size_t>(high_)] <= share) {
    highMass += all_[static_cast<std::size_t>(high_--)];
  }
  dropped_ += lowMass + highMass;
  Forget(static_cast<std::size_t>(low), static_cast<std::size_t>(low_));
  Forget(static_cast<std::size_t>(std::max(low_, high_ + 1)), static_cast<std::size_t>(high + 1));
}

// Amounts begin .. end - 1 have left the band: their slices' moments lose them.
void SessionProgram::Forget(std::size_t begin, std::size_t end) {
  for (std::size_t from = begin; from < end;) {
    const std::size_t to = std::min(end, (from / kSlice + 1) * kSlice);
    const Moments m = MomentsOf(all_.data(), topLeaves_ ? nullptr : notHit_.data(), from, to);
    Moments& slice = sliceMoments_[from / kSlice];
    slice.Mass -= m.Mass;
    slice.Cents -= m.Cents;
    slice.Squares -= m.Squares;
    slice.NotHit -= m.NotHit;
    from = to;
  }
}

SessionAnalysis SessionProgram::Run(const std::atomic<bool>* stop) {
  const auto width = static_cast<std::size_t>(ceiling_ - floor_);
  workers_ = WorkersFor(width);
  all_.assign(width, 0.0);
  if (!topLeaves_) notHit_.assign(width, 0.0);
  final_.assign(static_cast<std::size_t>(amounts_.MarginSteps - finalFirst_ + 1), 0.0);
  playing_.assign(static_cast<std::size_t>(setup_.Games), 0.0L);
  low_ = high_ = -floor_;
  all_[static_cast<std::size_t>(low_)] = 1;
  if (!topLeaves_) notHit_[static_cast<std::size_t>(low_)] = 1;
  sliceMoments_.assign((width + kSlice - 1) / kSlice, Moments{});
  const auto start = static_cast<std::size_t>(low_);
  sliceMoments_[start / kSlice] = MomentsOf(all_.data(), topLeaves_ ? nullptr : notHit_.data(), start, start + 1);
  std::int64_t t = 0;
  for (; t < setup_.Games && low_ <= high_; ++t) {
    if (Stopped(stop)) return StoppedAnalysis();
    Step(t);
  }
  // Once the band is empty, only the escaped sessions play on.
  for (; t < setup_.Games; ++t) playing_[static_cast<std::size_t>(t)] = escapedPlaying_;
  return Figures();
}

SessionAnalysis SessionProgram::PlayOneGame() {
  std::map<std::int64_t, double> ends;
  for (const Outcome& o : law_.Outcomes) ends[o.Change] += o.Probability;
  for (const auto& [change, probability] : ends) {
    finalSteps_.push_back(change);
    final_.push_back(probability);
  }
  playing_.assign(1, 1.0L);
  topPrize_ = law_.PTop;
  return Figures();
}

// The least amount whose cumulative probability reaches level, or the end.
std::size_t QuantileIndex(const std::vector<double>& law, double level) {
  extended cumulative = 0;
  for (std::size_t i = 0; i < law.size(); ++i) {
    cumulative += law[i];
    if (cumulative >= level - kQuantileSlack) return i;
  }
  return law.size();
}

SessionAnalysis SessionProgram::Figures() {
  SessionAnalysis analysis;
  SessionFigures& f = analysis.Figures;
  // After game t a session is still playing where it plays game t + 1;
  // after the last game, where it played it.
  extended games = 0;
  f.Survival.resize(static_cast<std::size_t>(setup_.Games));
  for (std::size_t t = 0; t < f.Survival.size(); ++t) {
    games += playing_[t];
    f.Survival[t] = static_cast<double>(playing_[std::min(t + 1, f.Survival.size() - 1)]);
  }
  analysis.ErrorBound = static_cast<double>(dropped_ + foldRisk_);
  f.PRuin = static_cast<double>(ruined_);
  f.PWinGoal = static_cast<double>(atGoal_);
  f.PStopLoss = static_cast<double>(atStopLoss_);
  f.ExpectedGames = static_cast<double>(games);
  extended ahead = escaped_;
  extended even = 0;
  for (std::size_t i = 0; i < final_.size(); ++i) {
    const std::int64_t n = FinalSteps(i);
    if (n > 0) ahead += final_[i];
    if (n == 0) even += final_[i];
  }
  f.PAhead = static_cast<double>(ahead);
  f.PEven = static_cast<double>(even);
  f.PBehind = static_cast<double>(std::max<extended>(0, 1 - ahead - even));
  const FinalMoments moments = CentralMoments();
  f.ExpectedFinal = static_cast<double>(static_cast<extended>(setup_.BankrollCents) + moments.Mean);
  f.SdFinal = static_cast<double>(std::sqrt(std::max<extended>(0, moments.Variance)));
  f.PTopPrize = static_cast<double>(topPrize_);
  f.TopCatch = 0;
  const auto amount = [&](std::size_t i) { return setup_.BankrollCents + FinalSteps(i) * law_.Step; };
  f.Q05Final = amount(QuantileIndex(final_, 0.05));
  f.MedianFinal = amount(QuantileIndex(final_, 0.5));
  f.Q95Final = amount(QuantileIndex(final_, 0.95));
  std::vector<std::int64_t> cents;
  for (std::size_t i = 0; i < finalSteps_.size(); ++i) cents.push_back(amount(i));
  analysis.Final = {amount(0), law_.Step, std::move(final_), std::move(cents), static_cast<double>(escaped_)};
  return analysis;
}

// The mean is taken about the most likely amount and the variance about
// the mean, so that a law of one amount has that amount as its mean and a
// variance of 0: E[X^2] - E[X]^2 of sums near 1 - 1e-15 would cancel to
// noise of the size of the bankroll squared.
SessionProgram::FinalMoments SessionProgram::CentralMoments() const {
  std::size_t likeliest = 0;
  for (std::size_t i = 0; i < final_.size(); ++i) {
    if (final_[i] > final_[likeliest]) likeliest = i;
  }
  const extended origin = final_.empty() ? 0 : Gain(FinalSteps(likeliest));
  extended offset = escapedSum_ - origin * escaped_;
  for (std::size_t i = 0; i < final_.size(); ++i) offset += final_[i] * (Gain(FinalSteps(i)) - origin);
  FinalMoments moments;
  moments.Mean = origin + offset;
  // The escaped sessions' spread about the mean from their sums.
  moments.Variance = escapedSquares_ - 2 * moments.Mean * escapedSum_ + moments.Mean * moments.Mean * escaped_;
  for (std::size_t i = 0; i < final_.size(); ++i) {
    const extended d = Gain(FinalSteps(i)) - moments.Mean;
    moments.Variance += final_[i] * d * d;
  }
  return moments;
}

// Whether the final law up to the margin holds the 95% quantile.
bool QuantilesKnown(const SessionAnalysis& analysis) {
  return QuantileIndex(analysis.Final.Probability, 0.95) < analysis.Final.Probability.size();
}

// The final law tells amounts apart up to start + margin; the margin
// doubles until it holds the 95% quantile. It starts at start, need not
// pass the most the games can win, and starts no wider than the
// probabilities kept allow.
SessionAnalysis AnalyzeByMargins(const GameLaw& law, const SessionSetup& setup, std::int64_t start,
                                 const std::atomic<bool>* stop) {
  const std::int64_t reach = setup.Games * law.MostGain * law.Step;
  const std::vector<std::int64_t> drops = LikelyDrops(law, setup.Games);
  const std::int64_t spare = kMaxProbabilities - SessionProgram(law, setup, 0, drops).Probabilities();
  // A step of margin adds at most one amount to the band's four layers and the final law.
  const std::int64_t fits = std::max<std::int64_t>(0, spare / 5) * law.Step;
  for (std::int64_t margin = std::min({start, reach, fits});; margin = std::min(2 * margin + law.Step, reach)) {
    SessionProgram program(law, setup, margin, drops);
    // One game is never refused, so that fewer games is advice that helps.
    const bool kept = program.Fits();
    if (!kept && setup.Games > 1) {
      SessionAnalysis refused;
      refused.OutOfReach = true;
      refused.Error = Tr(QT_TRANSLATE_NOOP("Sessions", "The exact figures need too many bankroll amounts: try fewer games, "
                                           "or a bet and prizes in whole dollars"));
      return refused;
    }
    SessionAnalysis analysis = kept ? program.Run(stop) : program.PlayOneGame();
    // Up to the reach, every amount is told apart.
    if (analysis.Stopped || QuantilesKnown(analysis) || margin >= reach) return analysis;
  }
}

// The game in steps of whole bets: each change of the bankroll is split
// between the two multiples of the bet around it, in shares that keep its
// mean. Only a guide to the figures of the game itself.
GameLaw InWholeBets(const GameLaw& law, std::int64_t betCents) {
  GameLaw coarse = law;
  coarse.Step = betCents;
  coarse.Outcomes.clear();
  coarse.MostLoss = coarse.MostGain = 0;
  for (const Outcome& o : law.Outcomes) {
    const std::int64_t cents = o.Change * law.Step;
    const std::int64_t below = FloorDiv(cents, betCents);
    const double up = static_cast<double>(cents - below * betCents) / static_cast<double>(betCents);
    coarse.Outcomes.push_back({below, o.Probability * (1 - up), o.Top});
    if (up > 0) coarse.Outcomes.push_back({below + 1, o.Probability * up, o.Top});
    coarse.MostLoss = std::max(coarse.MostLoss, -below);
    coarse.MostGain = std::max(coarse.MostGain, below + (up > 0 ? 1 : 0));
  }
  return coarse;
}

}  // namespace

std::string SessionSetupError(const SessionSetup& s) {
  if (s.BankrollCents <= 0) return Tr(QT_TRANSLATE_NOOP("Sessions", "The bankroll must be more than zero"));
  if (s.BetCents <= 0) return Tr(QT_TRANSLATE_NOOP("Sessions", "The bet must be more than zero"));
  if (s.BankrollCents > kMaxSessionCents) return Tr(QT_TRANSLATE_NOOP("Sessions", "The bankroll must be at most 10,000,000.00"));
  if (s.BetCents > s.BankrollCents) return Tr(QT_TRANSLATE_NOOP("Sessions", "The bet must not be more than the bankroll"));
  if (s.Games < 1 || s.Games > kMaxSessionGames) {
    return Tr(QT_TRANSLATE_NOOP("Sessions", "The games per session must be 1 to %1"), {std::to_string(kMaxSessionGames)});
  }
  if (s.StopWinCents && *s.StopWinCents <= s.BankrollCents) {
    return Tr(QT_TRANSLATE_NOOP("Sessions", "The win goal must be above the bankroll"));
  }
  if (s.StopWinCents && *s.StopWinCents > kMaxSessionCents) {
    return Tr(QT_TRANSLATE_NOOP("Sessions", "The win goal must be at most 10,000,000.00"));
  }
  if (s.StopLossCents && *s.StopLossCents < 0) {
    return Tr(QT_TRANSLATE_NOOP("Sessions", "The stop-loss must not be below zero"));
  }
  if (s.StopLossCents && *s.StopLossCents >= s.BankrollCents) {
    return Tr(QT_TRANSLATE_NOOP("Sessions", "The stop-loss must be below the bankroll"));
  }
  return {};
}

std::int64_t SessionPrizeCents(std::int64_t betCents, extended prizeInBets) {
  const extended cents = static_cast<extended>(betCents) * prizeInBets;
  if (!(std::fabs(cents) <= static_cast<extended>(kMaxPayCents))) {
    return cents > 0 ? kMaxPayCents : -kMaxPayCents;
  }
  // A payout read from decimal text may fall a hair below a half cent.
  const extended slack = 1e-12L * std::max<extended>(1, std::fabs(cents));
  return static_cast<std::int64_t>(std::floor(cents + 0.5L + slack));
}

std::vector<std::int64_t> SessionPays(const GameState& state, std::int64_t betCents) {
  std::vector<std::int64_t> pays;
  for (std::int32_t k = 0; k <= state.SpotCount; ++k) {
    pays.push_back(SessionPrizeCents(betCents, state.PayTable[state.SpotCount][k].Payout));
  }
  return pays;
}

std::int64_t SessionGameCost(const GameState& state, std::int64_t betCents) {
  return SessionPrizeCents(betCents, BetsPerGame(state.Variants, state.SpotCount));
}

std::vector<GameOutcomeCents> SessionOutcomes(const GameState& state, std::int64_t betCents) {
  const CatchDistribution p = ExactCatchDistribution(state.PoolSize, state.DrawSize, state.SpotCount);
  const CatchSpan possible = PossibleCatches(state.PoolSize, state.DrawSize, state.SpotCount);
  const std::int32_t top = TopPrizeCatch(state);
  const std::int64_t cost = SessionGameCost(state, betCents);
  std::vector<GameOutcomeCents> outcomes;
  const std::optional<VariantGames> variants = VariantGamesOf(state);
  if (!variants) {
    const std::vector<std::int64_t> pays = SessionPays(state, betCents);
    for (std::int32_t k = possible.Fewest; k <= possible.Most; ++k) {
      const auto probability = static_cast<double>(p[static_cast<std::size_t>(k)]);
      if (probability > 0) outcomes.push_back({pays[static_cast<std::size_t>(k)] - cost, probability, k == top});
    }
    return outcomes;
  }
  // Given the catches, the multiplier, the bonus ball and the eggs are
  // independent draws.
  const PayVariants& v = state.Variants;
  const std::int64_t weights = MultiplierTotalWeight(v);
  const std::size_t entries = std::max<std::size_t>(1, v.Multipliers.size());
  for (std::int32_t k = possible.Fewest; k <= possible.Most; ++k) {
    const std::vector<extended> eggs = EggsDrawnDistribution(v, state.PoolSize, state.DrawSize, state.SpotCount, k);
    const extended caught = static_cast<extended>(k) / static_cast<extended>(state.DrawSize);
    for (std::size_t m = 0; m < entries; ++m) {
      const extended pm = weights > 0 ? static_cast<extended>(v.Multipliers[m].Weight) / static_cast<extended>(weights) : 1;
      for (const bool ball : {false, true}) {
        if (ball && !v.Bonus) continue;
        const extended pb = !v.Bonus ? 1 : ball ? caught : 1 - caught;
        for (std::size_t e = 0; e < std::max<std::size_t>(1, eggs.size()); ++e) {
          const extended pe = eggs.empty() ? 1 : eggs[e];
          const auto probability = static_cast<double>(p[static_cast<std::size_t>(k)] * pm * pb * pe);
          if (!(probability > 0)) continue;
          const VariantDraw draw{static_cast<std::int32_t>(m), ball, static_cast<std::int32_t>(e)};
          outcomes.push_back({SessionPrizeCents(betCents, variants->Prize(k, draw)) - cost, probability, k == top});
        }
      }
    }
  }
  return outcomes;
}

std::string SessionGameError(const GameState& state, const SessionSetup& setup) {
  return SessionCostError(SessionGameCost(state, setup.BetCents), setup);
}

std::string SessionCostError(std::int64_t costCents, const SessionSetup& setup) {
  if (costCents > setup.BankrollCents) {
    return Tr(QT_TRANSLATE_NOOP("Sessions", "A game of this pay table costs more than the bankroll"));
  }
  return {};
}

std::int32_t TopPrizeCatch(const GameState& state) {
  const CatchSpan possible = PossibleCatches(state.PoolSize, state.DrawSize, state.SpotCount);
  std::int32_t top = possible.Most;
  for (std::int32_t k = possible.Most; k >= possible.Fewest; --k) {
    if (state.PayTable[state.SpotCount][k].Payout > state.PayTable[state.SpotCount][top].Payout) top = k;
  }
  return top;
}

SessionGame SessionGameOf(const GameState& state, std::int64_t betCents) {
  return {SessionOutcomes(state, betCents), SessionGameCost(state, betCents), TopPrizeCatch(state), state.SpotCount};
}

SessionAnalysis AnalyzeSession(const GameState& state, const SessionSetup& setup, const std::atomic<bool>* stop) {
  return AnalyzeSession(SessionGameOf(state, setup.BetCents), setup, stop);
}

SessionAnalysis AnalyzeSession(const SessionGame& game, const SessionSetup& setup, const std::atomic<bool>* stop) {
  SessionAnalysis refused;
  refused.Error = SessionSetupError(setup);
  if (refused.Error.empty()) refused.Error = SessionCostError(game.CostCents, setup);
  if (refused.Error.empty() && game.Outcomes.empty()) refused.Error = Tr(QT_TRANSLATE_NOOP("Sessions", "This setup cannot be played"));
  if (!refused.Error.empty()) return refused;
  const GameLaw law = LawOfAGame(game);
  if (law.PrizeTooLarge) {
    refused.OutOfReach = true;
    refused.Error = Tr(QT_TRANSLATE_NOOP("Sessions", "A prize of this pay table is too large for the exact figures"));
    return refused;
  }
  const std::int64_t start = std::max(100 * setup.BetCents, std::min(setup.BankrollCents, setup.Games * setup.BetCents));
  // In steps finer than the bet, a copy of the session in whole bets (a
  // hundredth of the amounts for a bet of $1) tells where the 95% quantile
  // lies, so that the margin starts wide enough to hold it at once.
  std::int64_t guess = 0;
  if (law.Step < setup.BetCents && setup.Games > 1) {
    const SessionAnalysis coarse = AnalyzeByMargins(InWholeBets(law, setup.BetCents), setup, start, stop);
    if (coarse.Stopped) return coarse;
    if (coarse.Error.empty()) guess = (coarse.Figures.Q95Final - setup.BankrollCents) / 4 * 5 + 10 * setup.BetCents;
  }
  SessionAnalysis analysis = AnalyzeByMargins(law, setup, std::max(start, guess), stop);
  if (analysis.Error.empty()) analysis.Figures.TopCatch = game.TopCatch;
  return analysis;
}

}  // namespace quindo
