#pragma once
// The windows of the settings mode, made in the order Form2, Form3, Form4,
// Form5; only Form2 is shown at the start. Closing any of the others only
// hides it.

#include <QString>

#include "config/SettingsServices.h"
#include "config/TForm2.h"
#include "config/TForm3.h"
#include "config/TForm4.h"
#include "config/TForm5.h"

namespace langyu::lumora {

class SettingsWindows {
 public:
  SettingsWindows(const QString& programFolder, SettingsServices services);

  TForm2& form2() { return form2_; }
  TForm3& form3() { return form3_; }
  TForm4& form4() { return form4_; }
  TForm5& form5() { return form5_; }

 private:
  SettingsServices services_;
  // Form2 refers to the others, which therefore are made first; the order of
  // the windows' creation is not visible.
  TForm3 form3_;
  TForm4 form4_;
  TForm5 form5_;
  TForm2 form2_;
};

}  // namespace langyu::lumora
