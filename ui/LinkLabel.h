#pragma once

#include <QLabel>
#include <functional>

// A label that runs a handler when clicked, for the footer's link.
namespace quindo::ui {

class LinkLabel : public QLabel {
 public:
  explicit LinkLabel(QWidget* parent = nullptr) : QLabel(parent) {}
  void SetClickHandler(std::function<void()> handler) { click_ = std::move(handler); }
  // Runs the handler, as a click does.
  void Activate() const;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::function<void()> click_;
};

}  // namespace quindo::ui
