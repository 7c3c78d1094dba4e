#pragma once
// Which of the program's own windows is its active one. A window's activation
// handler runs when the window becomes active coming from another window of
// the program, or first after it was shown; coming back to it from a dialog,
// a message box, a menu or another program's window is no new activation,
// since it never stopped being the program's active window. So returning from
// the browse dialog keeps the file just chosen, while returning from the desk
// icon reloads the editor from the store.

namespace langyu::tocsin {

// The windows that take the focus; the tip strip never does.
enum class Form { None, DeskIcon, Editor, Countdown };

class ActiveForm {
 public:
  // The window got the focus (or was shown); true when that makes it the
  // program's active window anew.
  bool activated(Form form) {
    const bool anew = active_ != form;
    active_ = form;
    return anew;
  }

  // The window was hidden: showing it again is a new activation.
  void hidden(Form form) {
    if (active_ == form) active_ = Form::None;
  }

  Form active() const { return active_; }

 private:
  Form active_ = Form::None;
};

}  // namespace langyu::tocsin
