#pragma once
// Questions to systemd-logind's manager (org.freedesktop.login1.Manager on
// the system bus) that take no arguments and answer with a string, such as
// CanPowerOff and CanReboot. The answer never blocks the asking thread: it
// arrives later through that thread's event loop.

#include <QString>

#include <functional>
#include <optional>

class QObject;

namespace langyu::platform {

class LogindBus {
 public:
  // logind's answer; nothing when there is no system bus, the call failed or
  // no answer came in time.
  using Answered = std::function<void(std::optional<QString> answer)>;

  virtual ~LogindBus() = default;

  // Asks `question` (a method name). `answered` runs later from the event loop
  // of `context`'s thread, never within this call, and not at all once
  // `context` is destroyed.
  virtual void ask(const QString& question, QObject& context, Answered answered) = 0;
};

// The system bus through QtDBus, with an answer deadline of 5 seconds.
class SystemLogindBus final : public LogindBus {
 public:
  void ask(const QString& question, QObject& context, Answered answered) override;
};

}  // namespace langyu::platform
