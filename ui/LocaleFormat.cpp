/*
 * Derives the engine's number and money settings by formatting two sample amounts in the locale
 * and reading the results back. The positive sample gives the symbol's side and spacing and the
 * number of decimals, the negative one the form of negatives; the separators come straight from
 * the locale.
 */
#include "ui/LocaleFormat.h"

namespace quindo::ui {

namespace {

bool IsBlank(QChar c) { return c.isSpace() || c == QChar(0x00A0) || c == QChar(0x202F); }

// Digits after the decimal point of an amount written with the currency's
// own number of decimals.
int DecimalsIn(const QString& amount, const QString& decimalPoint) {
  // The last decimal point counts, and the digits end at a blank or symbol after them: "1.234,50
  // €" with "," gives 2, an amount with no point 0.
  const qsizetype point = amount.lastIndexOf(decimalPoint);
  if (point < 0) return 0;
  int digits = 0;
  for (qsizetype i = point + decimalPoint.size(); i < amount.size() && amount[i].isDigit(); ++i) {
    ++digits;
  }
  return digits;
}

NegativeMoneyForm NegativeFormIn(const QString& negative, const QLocale& locale) {
  const QString trimmed = negative.trimmed();
  if (trimmed.startsWith(QLatin1Char('('))) return NegativeMoneyForm::Parentheses;
  if (trimmed.endsWith(locale.negativeSign()) || trimmed.endsWith(QLatin1Char('-'))) {
    return NegativeMoneyForm::TrailingMinus;
  }
  return NegativeMoneyForm::LeadingMinus;
}

}  // namespace

FormatSettings FormatSettingsFor(const QLocale& locale) {
  if (locale.language() == QLocale::C) return FormatSettings::UsEnglish();
  FormatSettings settings;
  const QString symbol = locale.currencySymbol(QLocale::CurrencySymbol);
  const QString positive = locale.toCurrencyString(1234.5);
  settings.CurrencySymbol = symbol.toStdString();
  const qsizetype at = symbol.isEmpty() ? -1 : positive.indexOf(symbol);
  qsizetype firstDigit = 0;
  while (firstDigit < positive.size() && !positive[firstDigit].isDigit()) ++firstDigit;
  settings.SymbolBefore = at >= 0 && at < firstDigit;
  if (at >= 0) {
    // The character next to the symbol on the number's side: in "1.234,50 €" at is 9 and beside is
    // 8, a blank, so the symbol is spaced.
    const qsizetype beside = settings.SymbolBefore ? at + symbol.size() : at - 1;
    settings.SymbolSpaced = beside >= 0 && beside < positive.size() && IsBlank(positive[beside]);
  }
  settings.NegativeForm = NegativeFormIn(locale.toCurrencyString(-1234.5), locale);
  settings.CurrencyDecimals = DecimalsIn(positive, locale.decimalPoint());
  settings.ThousandsSeparator = (locale.numberOptions() & QLocale::OmitGroupSeparator)
                                    ? std::string()
                                    : locale.groupSeparator().toStdString();
  settings.DecimalSeparator = locale.decimalPoint().toStdString();
  return settings;
}

FormatSettings StartUpFormat() { return FormatSettingsFor(QLocale::system()); }

}  // namespace quindo::ui
