/*
 * Starts the helper process and spins a local event loop until it ends, with an application-wide
 * event filter discarding mouse, key and touch input meanwhile. Timers, painting and other events
 * pass through the filter.
 */
#include "host/DialogHelperProcess.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QProcess>

namespace langyu::clock {

namespace {

// Swallows the user's input to every window of the process while it lives.
class InputHold final : public QObject {
 public:
  InputHold() { QCoreApplication::instance()->installEventFilter(this); }
  ~InputHold() override { QCoreApplication::instance()->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ContextMenu:
      case QEvent::Shortcut:
      case QEvent::ShortcutOverride:
      case QEvent::TouchBegin:
        return true;
      default:
        return false;
    }
  }
};

}  // namespace

std::optional<QByteArray> runDialogHelper(const QString& program, const QStringList& arguments) {
  QProcess helper;
  helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QEventLoop loop;
  bool ended = false;
  QObject::connect(&helper, &QProcess::finished, &loop, [&] {
    ended = true;
    loop.quit();
  });
  // A process that fails to start never emits finished, so the loop must be left from here. After
  // a crash finished still follows, and ended gets set there.
  QObject::connect(&helper, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) loop.quit();
  });
  helper.start(program, arguments, QIODevice::ReadOnly);
  {
    const InputHold hold;
    // A start can fail before the loop runs; quitting a loop that is not yet running has no
    // effect, and exec() would then wait forever.
    if (helper.state() != QProcess::NotRunning) loop.exec();
  }
  if (!ended || helper.exitStatus() != QProcess::NormalExit || helper.exitCode() != 0) return std::nullopt;
  return helper.readAllStandardOutput();
}

}  // namespace langyu::clock
