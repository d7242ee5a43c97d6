#pragma once

// The fixed texts of the window's two explanatory memos.
namespace quindo::ui {

extern const char* const kIntroductionText;
extern const char* const kPayTableExplanation;

}  // namespace quindo::ui
