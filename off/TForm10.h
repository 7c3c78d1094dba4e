#pragma once
// The shut-down dialog: one borderless stay-on-top window without a taskbar
// entry, drawn entirely from the eleven picture controls of DialogLayout.h.
// Hovering lights the icons and the cancel button (HoverTable.h), the lit
// icons log off, shut down or restart (platform/SessionActions.h), a button released
// after a press on the lit cancel button closes the window, and the
// eighteenth click on the logo since the last activation shows the credit
// banner (LogoClickCount.h).

#include <array>
#include <functional>
#include <string>

#include <QWidget>

#include "DialogLayout.h"
#include "LogoClickCount.h"
#include "PictureControl.h"
#include "platform/session/SessionActions.h"

namespace langyu::off {

class TForm10 : public QWidget {
 public:
  // Pictures are read from `programFolder`; `askForEnd` posts the end of the
  // program after a failed privileged step.
  TForm10(platform::SessionControl& session, const std::string& programFolder, std::function<void()> askForEnd);

  PictureControl* image(Control c) const { return images_[indexOf(c)]; }

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void createImages(const std::string& programFolder);
  void connectHandlers();

  void FormCreate();
  void FormActivate();
  void Image1MouseMove();
  void Image2MouseMove();
  void Image4MouseMove();
  void Image5MouseMove();
  void Image6MouseMove();
  void Image3MouseUp();
  void Image7Click();
  void Image8Click();
  void Image9Click();
  void Image11Click();

  void applyHover(Control movedOver);

  std::array<PictureControl*, kControlCount> images_{};
  platform::SessionActions actions_;
  LogoClickCount logoClicks_;
};

}  // namespace langyu::off
