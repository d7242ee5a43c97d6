#pragma once

#include <QTest>
#include <memory>

#include "Library/Random.h"
#include "engine/Format.h"
#include "ui/Form1.h"
#include "ui/tests/ScriptedDesktop.h"

namespace quindo {

// The window as the window tests start it: on a scripted desktop, in format,
// with clock seeding off and the process source seeded with 7, shown, active
// and through its start-up step. Call it from a test's init().
inline void StartTestWindow(std::unique_ptr<ScriptedDesktop>& desktop,
                            std::unique_ptr<quindo::ui::TForm1>& form, const FormatSettings& format) {
  desktop = std::make_unique<ScriptedDesktop>();
  form = std::make_unique<quindo::ui::TForm1>(*desktop, format);
  form->Engine().SetClockSeeding(false);
  quindo::SeedRandom(7);
  form->show();
  QVERIFY(QTest::qWaitForWindowActive(form.get()));
  QTRY_COMPARE(form->Engine().State().PoolSize, 80);
}

}  // namespace quindo
