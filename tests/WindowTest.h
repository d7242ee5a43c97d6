#pragma once

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "Library/BigFloats.h"
#include "Library/BigIntegers.h"
#include "Library/Random.h"
#include "engine/Format.h"
#include "engine/GameState.h"
#include "tests/ScriptedDesktop.h"
#include "ui/Form1.h"
#include "ui/Form1Layout.h"

namespace quindo {

// The base of the window test classes: the window on a scripted desktop.
// A test class starts it from its init() and closes it from its cleanup().
class WindowTest : public QObject {
 protected:
  std::unique_ptr<ScriptedDesktop> desktop_;
  std::unique_ptr<quindo::ui::TForm1> form_;

  const quindo::ui::Form1Controls& C() const { return form_->Controls(); }
  const GameState& State() const { return form_->Engine().State(); }

  // The window in format, with clock seeding off and the process source
  // seeded with 7, shown, active and through its start-up step.
  void StartWindow(const FormatSettings& format = FormatSettings::UsEnglish()) {
    desktop_ = std::make_unique<ScriptedDesktop>();
    form_ = std::make_unique<quindo::ui::TForm1>(*desktop_, format);
    form_->Engine().SetClockSeeding(false);
    quindo::SeedRandom(7);
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QTRY_COMPARE(form_->Engine().State().PoolSize, 80);
  }

  void CloseWindow() {
    form_.reset();
    desktop_.reset();
  }

  // Clicks the tab of the page, found by its widget so that a page added
  // between the others moves no click onto another page.
  void ClickTab(QWidget* page) {
    QTabBar* tabs = C().PageControl1->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(C().PageControl1->indexOf(page)).center());
  }
};

// Runs the Qt Test object of type T with the arithmetic units started as
// the program starts them.
template <typename T>
int RunWindowTests(int argc, char* argv[]) {
  BigIntegersStartup();
  BigFloatsStartup();
  int result = 0;
  {
    QApplication app(argc, argv);
    T tests;
    result = QTest::qExec(&tests, argc, argv);
  }
  BigFloatsShutdown();
  BigIntegersShutdown();
  return result;
}

}  // namespace quindo
