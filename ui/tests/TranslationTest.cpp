// The window in the language of its environment, started as the program
// starts it: under pt_BR every caption, the engine's messages and the
// report's lines are in Brazilian Portuguese, with the numbers as the locale
// writes them; under any other locale the window stays English. One ctest
// entry runs this program under each language.
#include <QButtonGroup>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "Library/Hooks.h"
#include "tests/ScriptedDesktop.h"
#include "tests/WindowTest.h"
#include "ui/Form1.h"
#include "ui/LinesEdit.h"
#include "ui/LocaleFormat.h"
#include "ui/Translations.h"

using namespace quindo;

using quindo::ui::TForm1;

namespace {

enum PageIndex { kIntroduction, kPlay, kResults, kSessions, kPayTable };

bool Portuguese() { return QLocale::system().name() == QLatin1String("pt_BR"); }

QString HeaderText(const QTableWidget* grid, int col) { return grid->horizontalHeaderItem(col)->text(); }

}  // namespace

class TranslationTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    QCOMPARE(quindo::ui::InstallTranslations(), Portuguese());
    desktop_ = std::make_unique<ScriptedDesktop>();
    form_ = std::make_unique<TForm1>(*desktop_, quindo::ui::StartUpFormat());
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QTRY_COMPARE(form_->Engine().State().PoolSize, 80);
    form_->Analysis().Settle();
  }

  void cleanupTestCase() {
    form_.reset();
    SetTranslateHook({});
  }

  void captions_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("portuguese");
    const ui::Form1Controls& c = form_->Controls();
    const auto row = [](const char* name, const QString& shown, const char* english, const char* portuguese) {
      QTest::newRow(name) << shown << QString::fromUtf8(english) << QString::fromUtf8(portuguese);
    };
    row("tab Play", c.PageControl1->tabText(kPlay), "Play", "Jogar");
    row("tab Sessions", c.PageControl1->tabText(kSessions), "Sessions", "Sessões");
    row("tab pay table", c.PageControl1->tabText(kPayTable), "Payout table maintenance",
        "Manutenção da tabela de prêmios");
    row("button", c.Play1Btn->text(), "Play games", "Jogar");
    row("check box", c.RandomFill->text(), "Fill missing selected spots randomly",
        "Completar as dezenas que faltam ao acaso");
    // The payout grid's header comes from the engine, the Sessions grid's
    // from the window.
    row("payout grid header", HeaderText(c.Payoutgrid, 1), "Probability", "Probabilidade");
    row("payout grid odds", HeaderText(c.Payoutgrid, 4), "Expected Val.", "Valor esp.");
    row("sessions grid header", HeaderText(c.SessionGrid, 0), "Figure", "Indicador");
    row("grid label", c.PayoutTableLbl->text(), "Payout Table for 10 Spots", "Tabela de prêmios para 10 dezenas");
    row("introduction", c.Memo3->toPlainText().section(QLatin1Char('.'), 0, 0), "Keno is a casino game of chance",
        "O keno é um jogo de azar de cassino");
  }

  void captions() {
    QFETCH(QString, shown);
    QFETCH(QString, english);
    QFETCH(QString, portuguese);
    QCOMPARE(shown, Portuguese() ? portuguese : english);
  }

  // The summary's labels are translated, its figures formatted by the
  // locale: the default table returns exactly the stake.
  void reportLines() {
    const QString summary = form_->Controls().SummaryLbl->text().replace(QChar(0x00A0), QLatin1Char(' '));
    QVERIFY2(summary.contains(Portuguese() ? QStringLiteral("Retorno ao jogador: 100,00%")
                                           : QStringLiteral("Return to player: 100")),
             qPrintable(summary));
    QVERIFY2(summary.contains(Portuguese() ? QStringLiteral("Vantagem da casa: 0,00%") : QStringLiteral("House edge: 0")),
             qPrintable(summary));
  }

  // The engine's message for a play without its spots, with the count filled
  // in after the translation.
  void missingSpotsMessage() {
    const ui::Form1Controls& c = form_->Controls();
    c.PageControl1->setCurrentIndex(kPlay);
    c.RandomFill->setChecked(false);
    desktop_->messages.clear();
    QTest::mouseClick(c.Play1Btn, Qt::LeftButton);
    QCOMPARE(desktop_->messages,
             QStringList(Portuguese() ? QStringLiteral("Escolha 10 números primeiro")
                                      : QStringLiteral("Select 10 numbers first")));
    c.RandomFill->setChecked(true);
  }

  // A run's log and verdict come from the engine's templates.
  void runTexts() {
    const ui::Form1Controls& c = form_->Controls();
    QTest::mouseClick(c.Play1Btn, Qt::LeftButton);
    QTRY_VERIFY(c.Play1Btn->isEnabled());
    form_->Analysis().Settle();
    const QString log = c.Memo1->toPlainText();
    QVERIFY2(log.contains(Portuguese() ? QStringLiteral("Números sorteados: ") : QStringLiteral("Drawn numbers: ")),
             qPrintable(log));
    QVERIFY2(log.contains(Portuguese() ? QStringLiteral("Prêmio total:") : QStringLiteral("Tot payout:")),
             qPrintable(log));
    QVERIFY2(!log.contains(QLatin1String("%1")), qPrintable(log));
    const QString verdict = c.VerdictLbl->text();
    QVERIFY2(verdict.startsWith(Portuguese() ? QStringLiteral("Poucos jogos") : QStringLiteral("Too few games")),
             qPrintable(verdict));
  }

  // Counts in the singular and the plural forms of the language; the test
  // of a run names what it tested in the language too.
  void countsAndTheFitLine() {
    const ui::Form1Controls& c = form_->Controls();
    c.PageControl1->setCurrentIndex(kPlay);
    QTest::mouseClick(c.ClearBtn, Qt::LeftButton);
    c.NbrgamesItems->button(0)->click();  // 1 game
    QTest::mouseClick(c.Play1Btn, Qt::LeftButton);
    QTRY_VERIFY(c.Play1Btn->isEnabled());
    QCOMPARE(c.Memo1->TextLines().constFirst(), Portuguese() ? QStringLiteral("1 jogo jogado") : QStringLiteral("1 Game played"));
    c.NbrgamesItems->button(4)->click();  // 1000 games
    QTest::mouseClick(c.Play1Btn, Qt::LeftButton);
    QTRY_VERIFY(c.Play1Btn->isEnabled());
    form_->Analysis().Settle();
    const QString fit = c.FitTestLbl->text().replace(QChar(0x00A0), QLatin1Char(' '));
    const QString games = QString::fromStdString(FormatNumber(1001, 0, form_->Engine().Format()));
    QVERIFY2(fit.contains(games + (Portuguese() ? QStringLiteral(" jogos   quantidades de acertos testadas: 0, 1, ")
                                                : QStringLiteral(" games   catch counts tested: 0, 1, "))),
             qPrintable(fit));
  }

  // At the window's first size the introduction shows its lines whole,
  // without a horizontal scroll bar, and writes its amounts as the locale
  // writes money.
  void introductionFitsAndWritesTheLocalesMoney() {
    const ui::Form1Controls& c = form_->Controls();
    c.PageControl1->setCurrentIndex(kIntroduction);
    const auto* scroll = c.TabSheet1->findChild<QScrollArea*>();
    QVERIFY(scroll != nullptr);
    QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    const QString amounts = Portuguese() ? QStringLiteral("R$ 25.000 com um investimento de R$ 1?")
                            : QLocale::system().name() == QLatin1String("de_DE")
                                ? QStringLiteral("25.000 € for a 1 € investment?")
                                : QStringLiteral("$25,000 for a $1 investment?");
    QVERIFY2(c.Memo3->toPlainText().contains(amounts), qPrintable(c.Memo3->toPlainText()));
  }

 private:
  std::unique_ptr<ScriptedDesktop> desktop_;
  std::unique_ptr<TForm1> form_;
};

int main(int argc, char* argv[]) { return RunWindowTests<TranslationTest>(argc, argv); }

#include "TranslationTest.moc"
