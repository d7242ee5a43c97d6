// The window under the locale of its environment, started as the program
// starts: the application object sets the C library's locale from LC_ALL or
// LANG, and the window takes its number and money settings from the
// system locale. One ctest entry runs this program under each locale; every
// locale has its row of whole texts below, so nothing the C library's locale
// changes can slip through.
#include <QBarCategoryAxis>
#include <QButtonGroup>
#include <QCategoryAxis>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>
#include <memory>

#include "Library/Random.h"
#include "engine/ReportSentences.h"
#include "engine/SessionReport.h"
#include "tests/ScriptedDesktop.h"
#include "tests/WindowTest.h"
#include "ui/CatchChart.h"
#include "ui/Form1.h"
#include "ui/MeterChart.h"
#include "ui/SessionCharts.h"
#include "ui/LinesEdit.h"
#include "ui/LocaleFormat.h"

using namespace quindo;

namespace {

// fr_FR groups digits with a narrow no-break space.
#define NNBSP "\u202F"
// ja_JP writes the yen as the full-width sign.
#define YEN "\uFFE5"

struct LocaleTexts {
  const char* Locale;  // QLocale::system().name()
  const char* KenoTopPayout;
  const char* LotoManiaTopPayout;
  const char* ProbabilityTotal;
  const char* DefaultSummary[2];
  // The grid payouts of 5 and 10 catches from two-payouts.pay.
  const char* LoadedPayouts[2];
  // The first status line after a run of 1000 games, and the pattern of the
  // speed line.
  const char* GamesPlayed;
  const char* SpeedPattern;
  // The summary of the casino-style example table, which states its figures.
  const char* ExampleSummary[5];
  // The Sessions page: the first bankroll, a bankroll typed as the locale
  // writes it and as the field then shows it, one typed otherwise, and the
  // example of the message that refuses it.
  const char* FirstBankroll;
  const char* TypedBankroll[2];
  const char* WrongBankroll;
  const char* MoneyExample;
  // The "Games to play" items of 100,000 and 1,000,000 games, and the
  // introduction's amounts.
  const char* GamesCaptions[2];
  const char* IntroductionAmounts;
};

const LocaleTexts kTexts[] = {
    {"C", "$810,155.56", "$541,554.09", " 1.000",
     {"Return to player: 100.00%", "House edge: 0.00%"},
     {"$1.77", "$14,852.85"}, "1,000 Games played", R"(^\d{1,3}(,\d{3})*\.\d games/second$)",
     {"Return to player: 75.14%", "House edge: 24.86%", "Variance: 1,451.0382",
      "Standard deviation: $38.09", "Hit frequency: 6.47%"},
     "$100.00", {"1,234.5", "$1,234.50"}, "1.234,50", "$1,234.50",
     {"100,000", "1,000,000"}, "$25,000 for a $1 investment?"},
    {"de_DE", "810.155,56 €", "541.554,09 €", " 1,000",
     {"Return to player: 100,00%", "House edge: 0,00%"},
     {"1,77 €", "14.852,85 €"}, "1.000 Games played", R"(^\d{1,3}(\.\d{3})*,\d games/second$)",
     {"Return to player: 75,14%", "House edge: 24,86%", "Variance: 1.451,0382",
      "Standard deviation: 38,09 €", "Hit frequency: 6,47%"},
     "100,00 €", {"1.234,5 €", "1.234,50 €"}, "1,234.50", "1.234,50 €",
     {"100.000", "1.000.000"}, "25.000 € for a 1 € investment?"},
    {"pt_BR", "R$ 810.155,56", "R$ 541.554,09", " 1,000",
     {"Return to player: 100,00%", "House edge: 0,00%"},
     {"R$ 1,77", "R$ 14.852,85"}, "1.000 Games played", R"(^\d{1,3}(\.\d{3})*,\d games/second$)",
     {"Return to player: 75,14%", "House edge: 24,86%", "Variance: 1.451,0382",
      "Standard deviation: R$ 38,09", "Hit frequency: 6,47%"},
     "R$ 100,00", {"R$1.234,5", "R$ 1.234,50"}, "$1,234.50", "R$ 1.234,50",
     {"100.000", "1.000.000"}, "R$ 25.000 for a R$ 1 investment?"},
    {"fr_FR", "810" NNBSP "155,56 €", "541" NNBSP "554,09 €", " 1,000",
     {"Return to player: 100,00%", "House edge: 0,00%"},
     {"1,77 €", "14" NNBSP "852,85 €"}, "1" NNBSP "000 Games played",
     R"(^\d{1,3}()" NNBSP R"(\d{3})*,\d games/second$)",
     {"Return to player: 75,14%", "House edge: 24,86%", "Variance: 1" NNBSP "451,0382",
      "Standard deviation: 38,09 €", "Hit frequency: 6,47%"},
     "100,00 €", {"1 234,5", "1" NNBSP "234,50 €"}, "1.234,50", "1" NNBSP "234,50 €",
     {"100" NNBSP "000", "1" NNBSP "000" NNBSP "000"}, "25" NNBSP "000 € for a 1 € investment?"},
    // The yen has no decimals: an amount shows the cents it has.
    {"ja_JP", YEN "810,155.56", YEN "541,554.09", " 1.000",
     {"Return to player: 100.00%", "House edge: 0.00%"},
     {YEN "1.77", YEN "14,852.85"}, "1,000 Games played", R"(^\d{1,3}(,\d{3})*\.\d games/second$)",
     {"Return to player: 75.14%", "House edge: 24.86%", "Variance: 1,451.0382",
      "Standard deviation: " YEN "38.09", "Hit frequency: 6.47%"},
     YEN "100", {"1234.5", YEN "1,234.5"}, "1.234,50", YEN "1,234.5",
     {"100,000", "1,000,000"}, YEN "25,000 for a " YEN "1 investment?"},
};

const LocaleTexts* TextsFor(const QString& locale) {
  for (const LocaleTexts& texts : kTexts) {
    if (locale == QLatin1String(texts.Locale)) return &texts;
  }
  return nullptr;
}

QString GridText(const QTableWidget* grid, int row, int col) {
  const QTableWidgetItem* item = grid->item(row, col);
  return item == nullptr ? QString() : item->text();
}

QStringList Figures(const QLabel* label) {
  return label->text().replace(QChar(0x00A0), QLatin1Char(' ')).split(QStringLiteral("   "));
}

QStringList Texts(const char* const* texts, int count) {
  QStringList list;
  for (int i = 0; i < count; ++i) list.append(QString::fromUtf8(texts[i]));
  return list;
}

// The labels of an axis; Qt reads them through a non-const function only.
QStringList AxisLabels(const QCategoryAxis* axis) { return const_cast<QCategoryAxis*>(axis)->categoriesLabels(); }

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class LocaleWindowTest : public WindowTest {
  Q_OBJECT

 private:
  const LocaleTexts* expected_ = nullptr;


  void Load(const QString& path) {
    desktop_->openAnswers.push_back(path);
    ClickTab(C().PayTableSheet);
    QTest::mouseClick(C().LoadBtn, Qt::LeftButton);
    ClickTab(C().ResultsSheet);
    form_->Analysis().Settle();
  }

 private Q_SLOTS:
  // The environment is what the ctest entry set: its locale exists, and the
  // C library runs under it.
  void initTestCase() {
    const QByteArray wanted = qgetenv("LC_ALL");
    QVERIFY2(!wanted.isEmpty(), "run under LC_ALL=<locale>");
    QCOMPARE(QByteArray(std::setlocale(LC_ALL, nullptr)), wanted);
    expected_ = TextsFor(QLocale::system().name());
    QVERIFY2(expected_ != nullptr, qPrintable(QLocale::system().name()));
  }

  void init() { StartWindow(quindo::ui::StartUpFormat()); }

  void cleanup() { CloseWindow(); }

  void presetsShowTheLocalesMoney() {
    const QTableWidget* grid = C().Payoutgrid;
    QCOMPARE(GridText(grid, 10, 3), QString::fromUtf8(expected_->KenoTopPayout));
    QCOMPARE(GridText(grid, 11, 1), QString::fromUtf8(expected_->ProbabilityTotal));
    form_->Analysis().Settle();
    QCOMPARE(Figures(C().SummaryLbl).mid(0, 2), Texts(expected_->DefaultSummary, 2));
    // The pay table text is the same in every locale.
    QCOMPARE(C().Payoutfile->TextLines().constLast(), QStringLiteral("10  10  $810,155.56"));

    C().PageControl1->setCurrentWidget(C().TabSheet2);
    QTest::mouseClick(C().LotomaniaSetupBtn, Qt::LeftButton);
    QCOMPARE(GridText(grid, 0, 3), QString::fromUtf8(expected_->LotoManiaTopPayout));
    QCOMPARE(GridText(grid, 21, 1), QString::fromUtf8(expected_->ProbabilityTotal));
    form_->Analysis().Settle();
    QCOMPARE(Figures(C().SummaryLbl).mid(0, 2), Texts(expected_->DefaultSummary, 2));
  }

  void runStatusFollowsTheLocale() {
    C().PageControl1->setCurrentWidget(C().TabSheet2);
    C().NbrgamesItems->button(4)->click();  // 1000 games
    QTest::mouseClick(C().Play1Btn, Qt::LeftButton);
    const QStringList log = C().Memo1->TextLines();
    QCOMPARE(log[0], QString::fromUtf8(expected_->GamesPlayed));
    const QRegularExpression speed(QString::fromUtf8(expected_->SpeedPattern));
    QVERIFY2(speed.match(log[2]).hasMatch(), qPrintable(log[2]));
  }

  // A file loads to the same payouts in every locale; its echo in the
  // editor and the saved file keep the one pay table form.
  void payTablesReadAndWriteOneForm() {
    Load(QStringLiteral(QUINDO_UI_TEST_DATA "/two-payouts.pay"));
    QCOMPARE(GridText(C().Payoutgrid, 5, 3), QString::fromUtf8(expected_->LoadedPayouts[0]));
    QCOMPARE(GridText(C().Payoutgrid, 10, 3), QString::fromUtf8(expected_->LoadedPayouts[1]));
    QCOMPARE(C().Payoutfile->TextLines(),
             QStringList({QStringLiteral("; pay table for 10 spots, two winning catches"),
                          QStringLiteral("10 5 $1.77"), QStringLiteral("10 10 $14,852.85")}));

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString saved = folder.filePath(QStringLiteral("mine.pay"));
    desktop_->saveAnswers.push_back(saved);
    ClickTab(C().PayTableSheet);
    QTest::mouseClick(C().SaveAsBtn, Qt::LeftButton);
    QCOMPARE(FileBytes(saved), QByteArray("; pay table for 10 spots, two winning catches\r\n10 5 $1.77\r\n10 10 $14,852.85\r\n"));
  }

  // Money on the Sessions page is typed and shown as the locale writes it;
  // the figures are the report's in the locale's format.
  void sessionsPageReadsTheLocalesMoney() {
    Load(QDir(QString::fromStdString(form_->Engine().OpenDialogFolder()))
             .filePath(QStringLiteral("keno-10-spot.pay")));
    QCOMPARE(C().BankrollEdit->text(), QString::fromUtf8(expected_->FirstBankroll));
    C().SessionGamesEdit->setValue(100);
    ClickTab(C().SessionsSheet);
    C().BankrollEdit->setText(QString::fromUtf8(expected_->TypedBankroll[0]));
    QTest::mouseClick(C().AnalyseBtn, Qt::LeftButton);
    form_->Sessions().Settle();
    QCOMPARE(desktop_->messages, QStringList());
    QCOMPARE(C().BankrollEdit->text(), QString::fromUtf8(expected_->TypedBankroll[1]));
    const SessionSetup setup{123450, 100, 100};
    const SessionReport report = BuildSessionReport(State(), setup, AnalyzeSession(State(), setup),
                                                    nullptr, form_->Engine().Format());
    for (int row = 0; row < C().SessionGrid->rowCount(); ++row) {
      QCOMPARE(GridText(C().SessionGrid, row, 1),
               QString::fromStdString(SessionTableRow(report, report.Rows[static_cast<std::size_t>(row)])[1]));
    }
    const QString wrong = QString::fromUtf8(expected_->WrongBankroll);
    C().BankrollEdit->setText(wrong);
    QTest::mouseClick(C().AnalyseBtn, Qt::LeftButton);
    QCOMPARE(desktop_->messages,
             QStringList({"The bankroll \"" + wrong + "\" is not an amount of money such as " +
                          QString::fromUtf8(expected_->MoneyExample) + " (at most two decimals)"}));
  }

  // The captions and texts that hold numbers write them as the locale does;
  // a screen reader hears the same.
  void captionsAndTextsWriteTheLocalesNumbers() {
    for (int i = 0; i < 2; ++i) {
      const QAbstractButton* item = C().NbrgamesItems->button(5 + i);
      QCOMPARE(item->text(), QString::fromUtf8(expected_->GamesCaptions[i]));
      QCOMPARE(item->accessibleName(), item->text());
    }
    const QString introduction = C().Memo3->toPlainText();
    QVERIFY2(introduction.contains(QString::fromUtf8(expected_->IntroductionAmounts)), qPrintable(introduction));
  }

  void exampleTableSummaryFollowsTheLocale() {
    Load(QDir(QString::fromStdString(form_->Engine().OpenDialogFolder()))
             .filePath(QStringLiteral("keno-10-spot.pay")));
    QCOMPARE(desktop_->messages, QStringList());
    QCOMPARE(Figures(C().SummaryLbl), Texts(expected_->ExampleSummary, 5));
  }

  // Every chart axis writes its numbers as the locale does, as QLocale
  // writes them: groups of thousands, the decimal separator, and the
  // logarithmic axes' powers of ten in full down to 0.0001.
  void chartAxesFollowTheLocale() {
    const QLocale locale = QLocale::system();
    const FormatSettings format = quindo::ui::StartUpFormat();
    const auto fixed = [&locale](double v, int decimals) { return locale.toString(v, 'f', decimals); };

    quindo::ui::SurvivalChart survival;
    survival.Show({{0, 1.0, std::nullopt}, {10000, 0.5, std::nullopt}}, format);
    QCOMPARE(AxisLabels(survival.GamesAxis()),
             QStringList({fixed(0, 0), fixed(2000, 0), fixed(4000, 0), fixed(6000, 0), fixed(8000, 0),
                          fixed(10000, 0)}));
    QCOMPARE(AxisLabels(survival.ProbabilityAxis()),
             QStringList({fixed(0, 1), fixed(0.2, 1), fixed(0.4, 1), fixed(0.6, 1), fixed(0.8, 1), fixed(1, 1)}));

    quindo::ui::MeterChart meter;
    JackpotFigures jackpot;
    jackpot.Chart = {{0, 0.5L}, {10000, 2.5L}};
    meter.Show(jackpot, format);
    QCOMPARE(AxisLabels(meter.MeterAxis()),
             QStringList({fixed(0, 0), fixed(2000, 0), fixed(4000, 0), fixed(6000, 0), fixed(8000, 0),
                          fixed(10000, 0)}));
    QCOMPARE(AxisLabels(meter.ReturnAxis()).constLast(), fixed(280, 0));

    quindo::ui::CatchChart catches;
    CatchDistribution exact{};
    exact[0] = 0.9L;
    exact[1] = 0.098L;
    exact[2] = 0.002L;
    catches.Show(exact, 2, {}, format);
    QCOMPARE(AxisLabels(catches.ProbabilityLabels()),
             QStringList({fixed(0.0001, 4), fixed(0.001, 3), fixed(0.01, 2), fixed(0.1, 1), fixed(1, 0)}));
    if (locale.name() == QLatin1String("de_DE") || locale.name() == QLatin1String("pt_BR")) {
      QCOMPARE(AxisLabels(catches.ProbabilityLabels())[1], QStringLiteral("0,001"));
      QCOMPARE(AxisLabels(meter.MeterAxis())[5], QStringLiteral("10.000"));
    }
    exact[2] = 2e-7L;
    catches.Show(exact, 2, {}, format);
    QCOMPARE(AxisLabels(catches.ProbabilityLabels()).constFirst(), QStringLiteral("10⁻⁸"));

    // A bankroll law over five decades takes the logarithmic axis.
    quindo::ui::BankrollChart final;
    final.Show({{0, 100, 0.9, std::nullopt}, {100, 200, 1e-5, std::nullopt}, {200, 300, 0.0999, std::nullopt}},
               format);
    QVERIFY(final.Logarithmic());
    QVERIFY(final.MoneyAxis()->count() > 0);
  }
};

int main(int argc, char* argv[]) { return RunWindowTests<LocaleWindowTest>(argc, argv); }

#include "LocaleWindowTest.moc"
