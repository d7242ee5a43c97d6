#pragma once

// The fixed texts of the window's two explanatory memos, in English; the
// window shows them translated in the context "Texts".
namespace quindo::ui {

extern const char* const kIntroductionText;
extern const char* const kPayTableExplanation;

}  // namespace quindo::ui
