#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <string>

namespace quindo {

// The C library locales whose decimal point and grouping nothing the engine
// writes may follow; scripts/deps generates the three named ones.
inline const char* const kCLibraryLocales[] = {"C", "de_DE.UTF-8", "pt_BR.UTF-8", "fr_FR.UTF-8"};

// A test run once under each of kCLibraryLocales, set as the programs set
// theirs (QApplication calls setlocale(LC_ALL, "")); "C" is restored after.
class CLocaleTest : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    ASSERT_NE(std::setlocale(LC_ALL, GetParam()), nullptr)
        << "locale " << GetParam() << " is not installed: run scripts/deps";
  }
  void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

// "de_DE.UTF-8" -> "de_DE_UTF_8", as test names allow.
inline std::string CLocaleName(const testing::TestParamInfo<const char*>& info) {
  std::string name = info.param;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

}  // namespace quindo
