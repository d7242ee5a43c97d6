#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

// A scrolled page's content whose controls lie at fixed places. Once the
// window makes the content larger than its least size, the extra width and
// height go to the controls that stretch, each by its share, and the
// controls right of or below a stretched one move along with its edge; at
// the least size every control is where it was built.
namespace quindo::ui {

struct Stretch {
  QWidget* Widget;
  // Shares of the extra width and height, 0 to 1.
  double Width;
  double Height;
  // Spread the extra width over the columns of a table.
  bool Columns = false;
};

class GrowingContent : public QObject {
 public:
  // Takes the places of content's children as they are now.
  GrowingContent(QWidget* content, std::vector<Stretch> stretches);

  // The content's least size from a control's place as it was built.
  static QRect BaseGeometry(const QWidget* control);
  // Places the controls again after the least size changed.
  static void Regrow(QWidget* content);
  // The content's window is at its first size.
  static void KeepSizeAsBuilt(QWidget* content);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Placed {
    QWidget* Widget;
    QRect Base;
  };
  void Place();
  static GrowingContent* Of(QWidget* content);

  QWidget* content_;
  std::vector<Stretch> stretches_;
  std::vector<Placed> placed_;
  std::vector<std::vector<int>> baseColumns_;
  QSize firstWindowSize_;
  QSize extra_;
};

}  // namespace quindo::ui
