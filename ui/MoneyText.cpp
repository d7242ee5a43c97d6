#include "ui/MoneyText.h"

#include <QStringList>
#include <algorithm>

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

// The digits of the cents of an amount written without its symbol (whole
// digits, then two decimals), however many whole digits it has. A currency
// with more decimals may write them, where those beyond the cents are zeros.
std::optional<QString> CentDigits(const QString& text, const FormatSettings& settings) {
  const QString separator = QString::fromStdString(settings.ThousandsSeparator);
  const QString point = QString::fromStdString(settings.DecimalSeparator);
  const QString amount = BlanksAs(text, separator);
  const qsizetype at = point.isEmpty() ? -1 : amount.indexOf(point);
  QString fraction = at < 0 ? QString() : amount.mid(at + point.size());
  const qsizetype decimals = std::max<qsizetype>(kMaxDecimals, settings.CurrencyDecimals);
  if (at >= 0 && (fraction.isEmpty() || fraction.size() > decimals || !AllDigits(fraction))) {
    return std::nullopt;
  }
  if (fraction.size() > kMaxDecimals) {
    if (fraction.mid(kMaxDecimals).count(QLatin1Char('0')) != fraction.size() - kMaxDecimals) {
      return std::nullopt;
    }
    fraction.truncate(kMaxDecimals);
  }
  const std::optional<QString> whole = WholeDigits(at < 0 ? amount : amount.left(at), separator);
  if (!whole) return std::nullopt;
  return *whole + fraction.leftJustified(kMaxDecimals, QLatin1Char('0'));
}

// text without a minus before or after it, or the parentheses around it.
QString Unsigned(const QString& text) {
  const QString trimmed = Trimmed(text);
  for (const QChar minus : {QChar(u'-'), QChar(0x2212)}) {
    if (trimmed.startsWith(minus)) return Trimmed(trimmed.mid(1));
    if (trimmed.endsWith(minus)) return Trimmed(trimmed.chopped(1));
  }
  if (trimmed.startsWith(QLatin1Char('(')) && trimmed.endsWith(QLatin1Char(')'))) {
    return Trimmed(trimmed.mid(1).chopped(1));
  }
  return trimmed;
}

}  // namespace

std::optional<std::int64_t> ParseMoneyCents(const QString& text, const FormatSettings& settings) {
  const std::optional<QString> cents =
      CentDigits(WithoutSymbol(text, QString::fromStdString(settings.CurrencySymbol)), settings);
  if (!cents || cents->size() > kMaxWholeDigits + kMaxDecimals) return std::nullopt;
  return cents->toLongLong();
}

MoneyFault MoneyFaultOf(const QString& text, const FormatSettings& settings) {
  const QString symbol = QString::fromStdString(settings.CurrencySymbol);
  const QString amount = WithoutSymbol(text, symbol);
  if (CentDigits(amount, settings)) return MoneyFault::TooLarge;
  const QString magnitude = Unsigned(WithoutSymbol(Unsigned(text), symbol));
  if (magnitude != Trimmed(text) && CentDigits(magnitude, settings)) return MoneyFault::Negative;
  return MoneyFault::NotAnAmount;
}

}  // namespace quindo::ui
