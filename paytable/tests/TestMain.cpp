/*
 * Starts the big integer and big float libraries before any test runs.
 */
#include <gtest/gtest.h>

#include "Library/BigFloats.h"
#include "Library/BigIntegers.h"

using namespace quindo;

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  BigIntegersStartup();
  BigFloatsStartup();
  return RUN_ALL_TESTS();
}
