/*
 * Reads typed money into whole cents without floating point, so no amount is rounded. The text
 * loses its outer blanks and one currency symbol, its blanks become the thousands separator if
 * that is a blank, and it is split at the first decimal separator. The two parts are checked
 * apart, then their digits are joined and read as one integer.
 */
#include "ui/MoneyText.h"

#include <QStringList>

namespace quindo::ui {

namespace {

// Fifteen whole digits and two decimals make at most 17 digits, which fit in 64 bits, so the final
// conversion cannot overflow.
constexpr qsizetype kMaxWholeDigits = 15;
constexpr qsizetype kMaxDecimals = 2;
constexpr qsizetype kGroupDigits = 3;

bool IsBlank(QChar c) { return c.isSpace() || c == QChar(0x00A0) || c == QChar(0x202F); }

QString Trimmed(QString text) {
  while (!text.isEmpty() && IsBlank(text.front())) text.remove(0, 1);
  while (!text.isEmpty() && IsBlank(text.back())) text.chop(1);
  return text;
}

// The amount without the currency symbol on either side.
QString WithoutSymbol(const QString& text, const QString& symbol) {
  QString amount = Trimmed(text);
  if (symbol.isEmpty()) return amount;
  if (amount.startsWith(symbol)) return Trimmed(amount.mid(symbol.size()));
  if (amount.endsWith(symbol)) return Trimmed(amount.chopped(symbol.size()));
  return amount;
}

// True for empty text too, so callers check for emptiness themselves. Digits of other scripts,
// which QChar::isDigit accepts, are refused.
bool AllDigits(const QString& text) {
  for (QChar c : text) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  }
  return true;
}

// Every blank of text as the separator, where the separator is a blank.
QString BlanksAs(QString text, const QString& separator) {
  if (separator.size() != 1 || !IsBlank(separator.front())) return text;
  for (QChar& c : text) {
    if (IsBlank(c)) c = separator.front();
  }
  return text;
}

// The digits of the whole part: plain, or in groups of three after the first.
std::optional<QString> WholeDigits(const QString& whole, const QString& separator) {
  if (separator.isEmpty() || !whole.contains(separator)) {
    if (whole.isEmpty() || !AllDigits(whole)) return std::nullopt;
    return whole;
  }
  const QStringList groups = whole.split(separator);
  QString digits;
  for (qsizetype i = 0; i < groups.size(); ++i) {
    const QString& group = groups[i];
    // "1,234" passes as groups of 1 and 3; "1,23" and ",123" fail.
    const bool sized = i == 0 ? !group.isEmpty() && group.size() <= kGroupDigits
                              : group.size() == kGroupDigits;
    if (!sized || !AllDigits(group)) return std::nullopt;
    digits += group;
  }
  return digits;
}

}  // namespace

std::optional<std::int64_t> ParseMoneyCents(const QString& text, const FormatSettings& settings) {
  const QString separator = QString::fromStdString(settings.ThousandsSeparator);
  const QString point = QString::fromStdString(settings.DecimalSeparator);
  const QString amount =
      BlanksAs(WithoutSymbol(text, QString::fromStdString(settings.CurrencySymbol)), separator);
  const qsizetype at = point.isEmpty() ? -1 : amount.indexOf(point);
  const QString fraction = at < 0 ? QString() : amount.mid(at + point.size());
  // A second decimal separator ends up in the fraction and is refused here.
  if (at >= 0 && (fraction.isEmpty() || fraction.size() > kMaxDecimals || !AllDigits(fraction))) {
    return std::nullopt;
  }
  const std::optional<QString> whole = WholeDigits(at < 0 ? amount : amount.left(at), separator);
  if (!whole || whole->size() > kMaxWholeDigits) return std::nullopt;
  // "1,234.5" gives "1234" and "5", padded to "50", so 123450 cents; without the padding it would
  // read as 12345.
  const QString cents = *whole + fraction.leftJustified(kMaxDecimals, QLatin1Char('0'));
  return cents.toLongLong();
}

}  // namespace quindo::ui
