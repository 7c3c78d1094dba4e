#include <gtest/gtest.h>

#include "core/ActiveForm.h"

namespace langyu::tocsin {
namespace {

struct Step {
  const char* what;
  bool hide;  // the window was hidden instead of activated
  Form form;
  bool anew;  // for an activation: its handler runs
};

// A session of the user with the program's windows; dialogs, menus and other
// programs never reach the tracker, so coming back from them is no step.
TEST(ActiveForm, OnlyComingFromAnotherWindowOfTheProgramActivatesAnew) {
  const Step steps[] = {
      {"desk icon shown at start", false, Form::DeskIcon, true},
      {"desk icon focused by the window manager", false, Form::DeskIcon, false},
      {"editor shown by a double click", false, Form::Editor, true},
      {"editor focused after the browse dialog closed", false, Form::Editor, false},
      {"desk icon clicked", false, Form::DeskIcon, true},
      {"editor clicked again", false, Form::Editor, true},
      {"editor hidden by 确定", true, Form::Editor, false},
      {"editor shown again", false, Form::Editor, true},
      {"countdown hidden while another window is active", true, Form::Countdown, false},
      {"editor after it", false, Form::Editor, false},
  };
  ActiveForm tracker;
  for (const Step& step : steps) {
    if (step.hide) {
      tracker.hidden(step.form);
    } else {
      EXPECT_EQ(tracker.activated(step.form), step.anew) << step.what;
    }
  }
}

}  // namespace
}  // namespace langyu::tocsin
