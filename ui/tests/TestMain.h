#pragma once

#include <QApplication>
#include <QTest>

#include "Library/BigFloats.h"
#include "Library/BigIntegers.h"

namespace quindo {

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
