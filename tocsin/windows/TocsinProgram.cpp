#include "windows/TocsinProgram.h"

#include "core/DesktopOpen.h"
#include "windows/TocsinDialogs.h"

namespace langyu::tocsin {
namespace {

// A screen-saver program file starts showing at once, as "open" does on one.
const platform::Argv kScreenSaverArguments{"/s"};

}  // namespace

TocsinProgram::TocsinProgram(const TocsinServices& services)
    : services_(services),
      music_(services_.makePlayer),
      clockwork_(*services_.store, *services_.time, *this),
      form12_(services_, activeForm_, clockwork_, music_),
      form13_(*services_.session, activeForm_, form12_, services_.endProgram),
      form1_(services_, activeForm_, clockwork_, form12_, form13_, form14_),
      wakes_([this] { clockwork_.tellMissedAlarms(); }) {}

void TocsinProgram::start() {
  form1_.show();
  form1_.activateWindow();  // opens active, like any newly started program
}

void TocsinProgram::showTip(const QString& text) { form14_.showTip(text); }

void TocsinProgram::playMusic(const QString& path) { music_.play(path); }

void TocsinProgram::startCountdown(AlarmAction action) { form13_.showCountdown(action); }

// Over the desk icon, without waiting for an answer: the check timers run on.
void TocsinProgram::tellMissed(const QString& text) { services_.dialogs->notice(&form1_, text); }

void TocsinProgram::runProgram(const QString& path) { openAsDoubleClick(*services_.launcher, path.toStdString()); }

void TocsinProgram::runScreenSaver() {
  openAsDoubleClick(*services_.launcher, services_.programFolder + "/" + kScreenSaverFile, kScreenSaverArguments);
}

}  // namespace langyu::tocsin
