// Money typed into the window, read in the format the window writes money
// in: every amount the formatter writes reads back to its cents, and text
// that is not such an amount reads as nothing.
#include <QTest>

#include "engine/Format.h"
#include "tests/WindowTest.h"
#include "ui/LocaleFormat.h"
#include "ui/MoneyText.h"

using namespace quindo;
using quindo::ui::MoneyFault;

// Test data rows hold their values as QVariant, so the format needs a metatype before addColumn
// and QFETCH can carry it. The macro has to stand outside every namespace.
Q_DECLARE_METATYPE(FormatSettings)

namespace {

FormatSettings French() {
  FormatSettings french = FormatSettings::German();
  // Only the grouping changes: the decimal comma and the euro sign stay German. U+202F takes
  // several bytes in UTF-8, so these rows also cover a separator longer than one char.
  french.ThousandsSeparator = "\u202F";
  return french;
}

// A currency of three decimals.
FormatSettings Kuwaiti() {
  // The separators stay American, so in "1.250 KWD" the point starts the decimals.
  FormatSettings kuwaiti = FormatSettings::UsEnglish();
  kuwaiti.CurrencySymbol = "KWD";
  kuwaiti.CurrencyDecimals = 3;
  return kuwaiti;
}

}  // namespace

class MoneyTextTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void writtenAmountsReadBack_data() {
    QTest::addColumn<FormatSettings>("format");
    QTest::newRow("en_US") << FormatSettings::UsEnglish();
    QTest::newRow("de_DE") << FormatSettings::German();
    QTest::newRow("pt_BR") << FormatSettings::BrazilianPortuguese();
    QTest::newRow("fr_FR") << French();
    // The yen has no decimals: the cents still show.
    QTest::newRow("ja_JP") << quindo::ui::FormatSettingsFor(QLocale(QStringLiteral("ja_JP")));
    QTest::newRow("three decimals") << Kuwaiti();
  }

  void writtenAmountsReadBack() {
    QFETCH(FormatSettings, format);
    // The amounts run from a lone cent, through 1,234.56 with one group, to fifteen digits
    // counting the cents.
    for (std::int64_t cents : {1LL, 50LL, 100LL, 123456LL, 100000000LL, 999999999999999LL}) {
      // The cast comes before the division: in integers, 50 / 100 would be 0 and the cents would
      // be lost.
      const std::string text = FormatMoney(static_cast<extended>(cents) / 100, format);
      QCOMPARE(quindo::ui::ParseMoneyCents(QString::fromStdString(text), format),
               std::optional<std::int64_t>(cents));
    }
  }

  void typedAmounts_data() {
    QTest::addColumn<FormatSettings>("format");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("cents");  // -1: not an amount
    const FormatSettings us = FormatSettings::UsEnglish();
    const FormatSettings de = FormatSettings::German();
    QTest::newRow("plain") << us << "100" << qint64(10000);
    // A single decimal counts tenths: 50 cents, not 5.
    QTest::newRow("one decimal") << us << "0.5" << qint64(50);
    QTest::newRow("blanks around the symbol") << us << "  $ 1,234.56 " << qint64(123456);
    QTest::newRow("symbol after") << us << "7.25$" << qint64(725);
    QTest::newRow("ungrouped") << us << "1234.56" << qint64(123456);
    QTest::newRow("German") << de << "1.234,5 €" << qint64(123450);
    QTest::newRow("German without symbol") << de << "0,05" << qint64(5);
    // The point groups thousands here, so this is one thousand reais, or 100000 cents, not one
    // real with three decimals.
    QTest::newRow("Brazilian") << FormatSettings::BrazilianPortuguese() << "R$1.000" << qint64(100000);
    // The format's own separator is U+202F; this row and the next show that a plain blank and
    // U+00A0 are read in its place.
    QTest::newRow("French with a plain blank") << French() << "1 000,50" << qint64(100050);
    QTest::newRow("French with a no-break space") << French() << "2\u00A0000 €" << qint64(200000);
    QTest::newRow("empty") << us << "" << qint64(-1);
    QTest::newRow("symbol only") << us << "$" << qint64(-1);
    QTest::newRow("negative") << us << "-5" << qint64(-1);
    QTest::newRow("plus sign") << us << "+5" << qint64(-1);
    QTest::newRow("three decimals") << us << "0.005" << qint64(-1);
    QTest::newRow("no decimals after the point") << us << "5." << qint64(-1);
    QTest::newRow("no digits before the point") << us << ".5" << qint64(-1);
    QTest::newRow("group of two") << us << "12,34" << qint64(-1);
    QTest::newRow("group of four") << us << "1,2345" << qint64(-1);
    QTest::newRow("US point in German") << de << "12.5" << qint64(-1);
    // The same text would be 1234 dollars in the US format: the format alone decides what the
    // comma means.
    QTest::newRow("German three decimals") << de << "1,234" << qint64(-1);
    QTest::newRow("letters") << us << "ten" << qint64(-1);
    QTest::newRow("exponent") << us << "1e3" << qint64(-1);
    QTest::newRow("two points") << us << "1.2.3" << qint64(-1);
    QTest::newRow("another currency") << us << "100 €" << qint64(-1);
    // Even in cents this number would fit 64 bits, so the refusal is a limit on digits, not an
    // overflow.
    QTest::newRow("sixteen digits") << us << "1234567890123456" << qint64(-1);
    // These are decimal digits to Unicode, so a general digit test would let them through.
    QTest::newRow("Arabic-Indic digits") << us << "\u0661\u0662" << qint64(-1);
    // A third decimal is read only when it is zero: 1.250 is exactly 125 cents, while 1.255 in the
    // next row would need half a cent.
    QTest::newRow("zero third decimal") << Kuwaiti() << "1.250 KWD" << qint64(125);
    QTest::newRow("third decimal of a three-decimal currency") << Kuwaiti() << "1.255" << qint64(-1);
  }

  void typedAmounts() {
    QFETCH(FormatSettings, format);
    QFETCH(QString, text);
    QFETCH(qint64, cents);
    const std::optional<std::int64_t> read = quindo::ui::ParseMoneyCents(text, format);
    // Any negative expectation becomes "nothing read". Zero would still mean an amount of no
    // cents.
    QCOMPARE(read, cents < 0 ? std::nullopt : std::optional<std::int64_t>(cents));
  }

  void faultsOfWhatIsNotRead_data() {
    QTest::addColumn<FormatSettings>("format");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fault");
    const FormatSettings us = FormatSettings::UsEnglish();
    const FormatSettings br = FormatSettings::BrazilianPortuguese();
    const auto row = [](const char* name, const FormatSettings& format, const char* text, MoneyFault fault) {
      // The fault travels as an int, which needs no metatype of its own. Decoding as UTF-8 keeps
      // U+2212 one character.
      QTest::newRow(name) << format << QString::fromUtf8(text) << int(fault);
    };
    using enum MoneyFault;
    row("leading minus", us, "-100", Negative);
    row("minus before the symbol", br, "-R$ 1.234,50", Negative);
    row("minus after the symbol", br, "R$ -5", Negative);
    row("trailing minus", us, "$5.00-", Negative);
    row("parentheses", us, "($1,234.50)", Negative);
    // The escape takes exactly four hex digits, so the text is U+2212 followed by the digit 7.
    row("minus sign", us, "\u22127", Negative);
    row("sixteen digits", us, "1234567890123456", TooLarge);
    // Sixteen digits stand before the comma; the grouping points do not hide the excess.
    row("grouped and over fifteen digits", br, "R$ 1.000.000.000.000.000,00", TooLarge);
    row("letters", us, "ten", NotAnAmount);
    row("minus alone", us, "-", NotAnAmount);
    // A minus is not enough for Negative: what remains must be an amount, and "ten" is not.
    row("minus and letters", us, "-ten", NotAnAmount);
    row("three decimals", us, "0.005", NotAnAmount);
  }

  void faultsOfWhatIsNotRead() {
    QFETCH(FormatSettings, format);
    QFETCH(QString, text);
    QFETCH(int, fault);
    // The fault is asked for only with text the parser refuses, so the refusal is checked first.
    QCOMPARE(quindo::ui::ParseMoneyCents(text, format), std::nullopt);
    QCOMPARE(int(quindo::ui::MoneyFaultOf(text, format)), fault);
  }
};

int main(int argc, char* argv[]) { return RunWindowTests<MoneyTextTest>(argc, argv); }

#include "MoneyTextTest.moc"
