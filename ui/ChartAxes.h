#pragma once

#include <QString>
#include <functional>

#include "engine/Format.h"

class QCategoryAxis;
class QChart;
class QLogValueAxis;

// Chart axes labelled in the locale's number format. Qt's value axes write
// their labels with printf formats, which know no grouping and no decimal
// comma; a category axis shows the labels it is given, at their values.
namespace quindo::ui {

// 1, 2 or 5 times a power of ten, the least such step that cuts span into
// at most parts parts.
double NiceStep(double span, int parts);

// The axis from low to high, with a label written by text at every multiple
// of step between them.
void LabelTicks(QCategoryAxis* axis, double low, double high, double step,
                const std::function<QString(double)>& text);

// The axis from low to high with a label at every multiple of step, a
// number with the decimals the step needs.
void LabelNumbers(QCategoryAxis* axis, double low, double high, double step, const FormatSettings& format);

// A power of ten as the locale writes it: "1.000", "0,001"; below 10^-4,
// where the zeros would crowd the axis, "10⁻⁵".
QString PowerOfTen(int exponent, const FormatSettings& format);

// The labels of a logarithmic axis of base 10: an axis of the exponents
// beside it, drawn where the logarithmic axis' own labels would be, which
// the logarithmic axis no longer shows. The chart owns it.
QCategoryAxis* AddDecadeLabels(QChart* chart, QLogValueAxis* axis, Qt::Alignment alignment);

// The decade labels over the range of the logarithmic axis, low and high
// powers of ten.
void LabelDecades(QCategoryAxis* labels, double low, double high, const FormatSettings& format);

}  // namespace quindo::ui
