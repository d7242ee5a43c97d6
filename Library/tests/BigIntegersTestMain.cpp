#include <gtest/gtest.h>

#include "Library/BigIntegers.h"

using namespace quindo;

// Starts the unit as the program does: its own start-up, then the word base
// of 10^6 that every number of the program uses.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  BigIntegersStartup();
  SetWordBase(1000000);
  const int result = RUN_ALL_TESTS();
  BigIntegersShutdown();
  return result;
}
