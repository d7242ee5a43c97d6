// The engine's number and money settings read from Qt locales, against the
// settings the engine itself gives for the same locales.
#include <QTest>

#include "tests/WindowTest.h"
#include "ui/LocaleFormat.h"

using namespace quindo;

// Checks FormatSettingsFor field by field against the engine's presets, one table row per locale,
// with a separate check for a currency without decimals. The metatype declaration lets the test
// table carry FormatSettings as a column type.
Q_DECLARE_METATYPE(FormatSettings)

class LocaleFormatTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Qt Test calls this first, then runs settingsFollowTheLocale once per row; column names and
  // types must match its QFETCH lines.
  void settingsFollowTheLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<FormatSettings>("expected");
    QTest::newRow("en_US") << QStringLiteral("en_US") << FormatSettings::UsEnglish();
    QTest::newRow("de_DE") << QStringLiteral("de_DE") << FormatSettings::German();
    QTest::newRow("pt_BR") << QStringLiteral("pt_BR") << FormatSettings::BrazilianPortuguese();
    QTest::newRow("C reads as US English") << QStringLiteral("C") << FormatSettings::UsEnglish();
  }

  // A failed QCOMPARE returns at once, so a row reports only its first differing field.
  void settingsFollowTheLocale() {
    QFETCH(QString, locale);
    QFETCH(FormatSettings, expected);
    const FormatSettings actual = quindo::ui::FormatSettingsFor(QLocale(locale));
    // Converted to QString so that a mismatch prints both texts.
    QCOMPARE(QString::fromStdString(actual.CurrencySymbol), QString::fromStdString(expected.CurrencySymbol));
    QCOMPARE(actual.SymbolBefore, expected.SymbolBefore);
    QCOMPARE(actual.SymbolSpaced, expected.SymbolSpaced);
    QCOMPARE(int(actual.NegativeForm), int(expected.NegativeForm));
    QCOMPARE(actual.CurrencyDecimals, expected.CurrencyDecimals);
    QCOMPARE(QString::fromStdString(actual.ThousandsSeparator),
             QString::fromStdString(expected.ThousandsSeparator));
    QCOMPARE(QString::fromStdString(actual.DecimalSeparator), QString::fromStdString(expected.DecimalSeparator));
  }

  // Every row above expects one of three presets; the yen is checked for its decimal count alone.
  void currenciesWithoutDecimals() {
    QCOMPARE(quindo::ui::FormatSettingsFor(QLocale(QStringLiteral("ja_JP"))).CurrencyDecimals, 0);
  }
};

int main(int argc, char* argv[]) { return RunWindowTests<LocaleFormatTest>(argc, argv); }

#include "LocaleFormatTest.moc"
