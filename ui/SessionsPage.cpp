#include "ui/SessionsPage.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

#include "engine/Escape.h"
#include "engine/KenoEngine.h"
#include "ui/MoneyText.h"
#include "ui/SessionCharts.h"

namespace quindo::ui {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

void SetCell(QTableWidget* grid, int row, int col, const QString& text) {
  QTableWidgetItem* item = grid->item(row, col);
  if (item == nullptr) {
    item = new QTableWidgetItem;
    grid->setItem(row, col, item);
  }
  item->setText(text);
}

// Why a field holds no amount of money, with an example in the format.
std::string NotMoney(const char* field, const QString& text, const FormatSettings& format) {
  return std::string("The ") + field + " \"" + EscapeControls(text.toStdString()) +
         "\" is not an amount of money such as " + FormatMoney(1234.5L, format) +
         " (at most two decimals)";
}

bool SameSession(const SessionSetup& a, const SessionSetup& b) {
  return a.BankrollCents == b.BankrollCents && a.BetCents == b.BetCents && a.Games == b.Games;
}

}  // namespace

SessionsPage::SessionsPage(const Form1Controls& controls, KenoEngine& engine)
    : controls_(controls), engine_(engine) {
  refreshTimer_.setSingleShot(true);
  refreshTimer_.setInterval(0);
  QObject::connect(&refreshTimer_, &QTimer::timeout, [this] { CheckGame(); });
}

SessionsPage::FieldsRead SessionsPage::ReadFields() const {
  const FormatSettings& format = engine_.Format();
  const std::optional<std::int64_t> bankroll = ParseMoneyCents(controls_.BankrollEdit->text(), format);
  if (!bankroll) return {std::nullopt, NotMoney("bankroll", controls_.BankrollEdit->text(), format)};
  const std::optional<std::int64_t> bet = ParseMoneyCents(controls_.BetEdit->text(), format);
  if (!bet) return {std::nullopt, NotMoney("bet", controls_.BetEdit->text(), format)};
  const SessionSetup setup{*bankroll, *bet, controls_.SessionGamesEdit->value()};
  std::string error = SessionSetupError(setup);
  if (!error.empty()) return {std::nullopt, std::move(error)};
  return {setup, {}};
}

void SessionsPage::ShowSetup(const SessionSetup& setup) {
  const FormatSettings& format = engine_.Format();
  controls_.BankrollEdit->setText(Text(FormatMoney(static_cast<extended>(setup.BankrollCents) / 100, format)));
  controls_.BetEdit->setText(Text(FormatMoney(static_cast<extended>(setup.BetCents) / 100, format)));
  controls_.SessionGamesEdit->setValue(static_cast<int>(setup.Games));
}

bool SessionsPage::TakeFields() {
  const FieldsRead read = ReadFields();
  if (!read.Setup) {
    engine_.View().ShowMessage(read.Error);
    return false;
  }
  if (!analysed_ || !SameSession(*analysed_, *read.Setup)) tally_.reset();
  analysed_ = read.Setup;
  ShowSetup(*analysed_);
  return true;
}

void SessionsPage::Analyse() {
  if (TakeFields()) AnalyseNow();
}

void SessionsPage::Simulate() {
  if (!TakeFields()) return;
  CheckGame();
  if (stale_) AnalyseNow();
  SessionPlayOptions options;
  options.Sessions = controls_.SessionCountEdit->value();
  options.NewSpotsPerSession = controls_.SessionRandomSpots->isChecked();
  options.RandomFill = controls_.RandomFill->isChecked();
  SessionRun run = engine_.PlaySessions(*analysed_, options);
  if (!run.Error.empty()) {
    engine_.View().ShowMessage(run.Error);
    return;
  }
  if (run.End == KenoEngine::RunEnd::MissingSpots) return;
  tally_ = std::move(run.Tally);
  ShowFigures();
}

void SessionsPage::RequestRefresh() {
  if (!refreshTimer_.isActive()) refreshTimer_.start();
}

void SessionsPage::Shown() {
  CheckGame();
  if (stale_) AnalyseNow();
}

bool SessionsPage::InView() const {
  return controls_.PageControl1->currentWidget() == controls_.SessionsSheet;
}

SessionsPage::GameKey SessionsPage::CurrentGame() const {
  const GameState& state = engine_.State();
  GameKey key{state.PoolSize, state.DrawSize, state.SpotCount, {}};
  for (std::int32_t k = 0; k <= state.SpotCount; ++k) {
    key.Payouts.push_back(state.PayTable[state.SpotCount][k].Payout);
  }
  return key;
}

// A setup step half-way or a run going on asks again once it ends.
void SessionsPage::CheckGame() {
  refreshTimer_.stop();
  if (engine_.SetupInProgress() || engine_.RunInProgress() || engine_.State().PoolSize == 0) return;
  GameKey now = CurrentGame();
  if (now != game_) {
    game_ = std::move(now);
    stale_ = true;
    tally_.reset();
  }
  if (stale_ && InView()) AnalyseNow();
}

void SessionsPage::AnalyseNow() {
  if (engine_.State().PoolSize == 0) return;
  if (!analysed_) analysed_ = SessionSetup{};
  game_ = CurrentGame();
  exact_ = AnalyzeSession(engine_.State(), *analysed_);
  stale_ = false;
  ShowFigures();
}

void SessionsPage::ShowFigures() {
  QTableWidget* grid = controls_.SessionGrid;
  const bool known = exact_.Error.empty();
  const std::vector<std::pair<QString, QString>> exact = FigureRows(exact_.Figures);
  std::vector<std::pair<QString, QString>> observed;
  if (tally_) observed = FigureRows(ObservedFigures(*tally_, *analysed_));
  grid->setRowCount(static_cast<int>(exact.size()));
  for (int row = 0; row < grid->rowCount(); ++row) {
    const auto r = static_cast<std::size_t>(row);
    SetCell(grid, row, 0, exact[r].first);
    SetCell(grid, row, 1, known ? exact[r].second : QString());
    SetCell(grid, row, 2, observed.empty() ? QString() : observed[r].second);
    SetCell(grid, row, 3, QString());
  }
  controls_.SessionNoteLbl->setText(Text(exact_.Error));
  controls_.AgreementLbl->clear();
}

std::vector<std::pair<QString, QString>> SessionsPage::FigureRows(const SessionFigures& f) const {
  const FormatSettings& format = engine_.Format();
  const auto money = [&](double cents) { return Text(FormatMoney(static_cast<extended>(cents) / 100, format)); };
  const auto share = [&](double p) { return Text(FormatFixed(p, 0, 6, format)); };
  const std::vector<std::pair<QString, QString>> rows = {
      {QStringLiteral("Ruined"), share(f.PRuin)},
      {QStringLiteral("Games played (mean)"), Text(FormatNumber(f.ExpectedGames, 1, format))},
      {QStringLiteral("Ends ahead"), share(f.PAhead)},
      {QStringLiteral("Ends even"), share(f.PEven)},
      {QStringLiteral("Ends behind"), share(f.PBehind)},
      {QStringLiteral("Final bankroll (mean)"), money(f.ExpectedFinal)},
      {QStringLiteral("Final bankroll (sd)"), money(f.SdFinal)},
      {QStringLiteral("Final bankroll (median)"), money(static_cast<double>(f.MedianFinal))},
      {QStringLiteral("Final bankroll (5%)"), money(static_cast<double>(f.Q05Final))},
      {QStringLiteral("Final bankroll (95%)"), money(static_cast<double>(f.Q95Final))},
      {QStringLiteral("Top prize at least once"), share(f.PTopPrize)},
  };
  return rows;
}

}  // namespace quindo::ui
