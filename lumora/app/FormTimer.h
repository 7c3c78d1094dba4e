#pragma once
// A window timer as the form library has it: enabling a timer that already
// runs keeps its running count; only a change of interval restarts it; an
// interval of 0 (or less) never fires, even while enabled.

#include <QObject>
#include <QTimer>

#include <functional>

namespace langyu::lumora {

class FormTimer : public QObject {
 public:
  FormTimer(int intervalMs, std::function<void()> onTimer, QObject* parent = nullptr);

  void setEnabled(bool enabled);
  bool enabled() const { return enabled_; }
  void setInterval(int intervalMs);
  int interval() const { return interval_; }
  bool running() const { return timer_.isActive(); }

 private:
  void apply();

  QTimer timer_;
  int interval_;
  bool enabled_ = false;
};

}  // namespace langyu::lumora
