// The main of the gtest programs: the arithmetic units started before the
// tests and shut down after them, in the order the program uses.
#include <gtest/gtest.h>

#include "Library/BigFloats.h"
#include "Library/BigIntegers.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  quindo::BigIntegersStartup();
  quindo::BigFloatsStartup();
  const int result = RUN_ALL_TESTS();
  quindo::BigFloatsShutdown();
  quindo::BigIntegersShutdown();
  return result;
}
