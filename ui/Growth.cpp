/*
 * Keeps a page's controls in proportion as its content widget grows. The constructor records the
 * geometry of the content's direct children, so they must already be placed by then. An event
 * filter leads each resize of the content to Place, which computes every place afresh from that
 * record, so rounding does not add up over many resizes. The object is a child of the content,
 * which is how the static methods find it again.
 */
#include "ui/Growth.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableWidget>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>

namespace quindo::ui {

namespace {

constexpr const char* kBaseGeometry = "quindoBaseGeometry";

// A caption lies this far above its control, and moves sideways with it.
constexpr int kCaptionHeight = 20;

// b beside a, or beside a's caption.
bool RowsOverlap(const QRect& a, const QRect& b) {
  // With a's top at 100, b counts from a bottom of 80 on, so a control level with only the caption
  // still shares a's rows.
  return a.top() - kCaptionHeight <= b.bottom() && b.top() <= a.bottom();
}
bool ColumnsOverlap(const QRect& a, const QRect& b) { return a.left() <= b.right() && b.left() <= a.right(); }

int Share(int extra, double share) { return static_cast<int>(std::lround(extra * share)); }

}  // namespace

GrowingContent::GrowingContent(QWidget* content, std::vector<Stretch> stretches)
    : QObject(content), content_(content), stretches_(std::move(stretches)) {
  setObjectName(QStringLiteral("GrowingContent"));
  for (QWidget* child : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    placed_.push_back({child, child->geometry()});
    child->setProperty(kBaseGeometry, child->geometry());
  }
  // One entry for each stretch, empty where no columns are spread, so that an index into
  // stretches_ fits baseColumns_ too.
  for (const Stretch& s : stretches_) {
    std::vector<int> widths;
    if (const auto* table = qobject_cast<const QTableWidget*>(s.Widget); table != nullptr && s.Columns) {
      for (int col = 0; col < table->columnCount(); ++col) widths.push_back(table->columnWidth(col));
    }
    baseColumns_.push_back(widths);
  }
  content->installEventFilter(this);
}

// A control that was not a direct child at construction has no recorded place and answers with its
// present one.
QRect GrowingContent::BaseGeometry(const QWidget* control) {
  const QVariant base = control->property(kBaseGeometry);
  return base.isValid() ? base.toRect() : control->geometry();
}

GrowingContent* GrowingContent::Of(QWidget* content) {
  return content->findChild<GrowingContent*>(QStringLiteral("GrowingContent"), Qt::FindDirectChildrenOnly);
}

void GrowingContent::Regrow(QWidget* content) {
  if (GrowingContent* growing = Of(content)) growing->Place();
}

void GrowingContent::KeepSizeAsBuilt(QWidget* content) {
  if (GrowingContent* growing = Of(content)) {
    growing->firstWindowSize_ = content->window()->size();
    growing->Place();
  }
}

bool GrowingContent::eventFilter(QObject* watched, QEvent* event) {
  if (watched == content_ && event->type() == QEvent::Resize) Place();
  return QObject::eventFilter(watched, event);
}

// A control moves by the largest move of a stretched control's edge before
// it: that control's own move and its growth.
void GrowingContent::Place() {
  QSize extra = (content_->size() - content_->minimumSize()).expandedTo({0, 0});
  // Until KeepSizeAsBuilt has run, the size is invalid and sets no limit. Afterwards the extra is
  // at most what the window has gained since, so at its first size nothing stretches, even if the
  // content exceeds its minimum.
  if (firstWindowSize_.isValid()) {
    extra = extra.boundedTo((content_->window()->size() - firstWindowSize_).expandedTo({0, 0}));
  }
  if (extra == extra_) return;
  extra_ = extra;
  const auto grown = [&extra](const Stretch& s) {
    return QSize(Share(extra.width(), s.Width), Share(extra.height(), s.Height));
  };
  // The largest move counts, not the sum, so stretched controls stacked left of this one do not
  // push it twice. In a row, moves do add up: with 100 extra and two controls of share 0.5, the
  // second moves by 50 and a third by 50 + 50.
  const std::function<QPoint(const QRect&)> moveOf = [&](const QRect& base) {
    QPoint move;
    for (const Stretch& s : stretches_) {
      const QRect before = BaseGeometry(s.Widget);
      if (before.right() < base.left() && RowsOverlap(before, base)) {
        move.setX(std::max(move.x(), moveOf(before).x() + grown(s).width()));
      }
      if (before.bottom() < base.top() && ColumnsOverlap(before, base)) {
        move.setY(std::max(move.y(), moveOf(before).y() + grown(s).height()));
      }
    }
    return move;
  };
  for (const Placed& p : placed_) {
    QRect place = p.Base.translated(moveOf(p.Base));
    for (const Stretch& s : stretches_) {
      if (s.Widget == p.Widget) place.setSize(place.size() + grown(s));
    }
    p.Widget->setGeometry(place);
  }
  for (std::size_t i = 0; i < stretches_.size(); ++i) {
    const std::vector<int>& widths = baseColumns_[i];
    // This also keeps the division below from a zero count, and the cast to tables, as only those
    // have widths recorded.
    if (widths.empty()) continue;
    auto* table = static_cast<QTableWidget*>(stretches_[i].Widget);
    const int added = grown(stretches_[i]).width();
    const int columns = static_cast<int>(widths.size());
    for (int col = 0; col < columns; ++col) {
      // The differences of rounded-down running totals add up to exactly the added width: 10 over
      // three columns gives 3, 3 and 4.
      table->setColumnWidth(col, widths[static_cast<std::size_t>(col)] + added * (col + 1) / columns - added * col / columns);
    }
  }
}

}  // namespace quindo::ui
