#pragma once
// Carries reports that arrive on other threads (a launcher's waiting thread
// telling that an opener failed) to the thread of a receiving object, where
// they may touch windows. A report that arrives after the relay is gone, or
// once the receiver is destroyed, is dropped.
//
//   ReportRelay relay_{*this};   // a member of the receiving window
//   launcher.open(target, relay_.relay([this](const QString& why) { showMessage(why); }));

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>

namespace langyu::clock {

class ReportRelay {
 public:
  explicit ReportRelay(QObject& receiver);
  ~ReportRelay();
  ReportRelay(const ReportRelay&) = delete;
  ReportRelay& operator=(const ReportRelay&) = delete;

  // A function that may be called on any thread, any number of times; each
  // call runs `deliver` with the text on the receiver's thread, later.
  std::function<void(const std::string&)> relay(std::function<void(const QString&)> deliver) const;

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

}  // namespace langyu::clock
