#pragma once
// The screen saver's window Form1: black, borderless, over the whole screen
// and above every other window, with no task-bar entry and the cursor hidden
// (an override-redirect X window with the keyboard and pointer grabbed). It
// draws the show through X directly and hands every key press, button press
// and pointer movement to the show's exit rules. Closing it ends the program.
//
// Inside a host window (xscreensaver's), the show fills that window and ends
// with it; the host's owner handles the input.

#include <QObject>
#include <QSocketNotifier>

#include <memory>

#include "app/CommandLine.h"
#include "app/ShmFrameSink.h"
#include "app/ShowForm.h"
#include "platform/x11/XSaverScreen.h"
#include "platform/x11/XShmSurface.h"

namespace langyu::lumora {

class TForm1 : public QObject, private ShowWindow {
  Q_OBJECT

 public:
  enum class Start { Running, NoDisplay, NoHostWindow };

  // `settings` stand in for scr.ini's values for this run.
  TForm1(LumoraCommand command, IniOverrides settings, QString programFolder, platform::AudioPlayer& player,
         ShowRandom& random);
  ~TForm1() override;

  // FormCreate, the window on screen, FormActivate.
  Start start();

  ShowForm& form() { return form_; }

 private:
  void handleEvents();
  void makeSurface();

  // ShowWindow
  void closeWindow() override;
  void maximize() override {}         // the window covers the screen from the start
  void setCursorHidden(bool) override {}  // the window's cursor is blank
  bool shown() const override { return true; }

  LumoraCommand command_;
  std::unique_ptr<platform::XSaverScreen> screen_;
  std::unique_ptr<platform::XShmSurface> surface_;
  ShmFrameSink sink_;
  std::unique_ptr<QSocketNotifier> notifier_;
  bool ending_ = false;
  ShowForm form_;  // after the sink: its animation stops before the sink goes
};

}  // namespace langyu::lumora
