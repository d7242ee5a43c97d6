#include <gtest/gtest.h>

#include "Library/BigFloats.h"
#include "Library/BigIntegers.h"
#include "Library/tests/BigFloatsTestSupport.h"

using namespace quindo;

// Starts both units in the program's order, so the constants are in place.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  BigIntegersStartup();
  BigFloatsStartup();
  TestSeed();
  const int result = RUN_ALL_TESTS();
  BigFloatsShutdown();
  BigIntegersShutdown();
  return result;
}
