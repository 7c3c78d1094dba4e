#pragma once
// Commands read line by line from a file descriptor (a program's standard
// input) inside the event loop: each whole line, without its line end and in
// UTF-8, goes to `onLine`; when the input ends or fails, a last unfinished
// line goes too and then `onEnd`, once. Nothing blocks: the lines arrive
// between other events.

#include <QByteArray>
#include <QSocketNotifier>
#include <QString>

#include <functional>

namespace langyu::app {

class InputLines {
 public:
  InputLines(int fd, std::function<void(const QString&)> onLine, std::function<void()> onEnd);
  InputLines(const InputLines&) = delete;
  InputLines& operator=(const InputLines&) = delete;

 private:
  void readSome();

  int fd_;
  std::function<void(const QString&)> onLine_;
  std::function<void()> onEnd_;
  QSocketNotifier notifier_;
  QByteArray pending_;
};

}  // namespace langyu::app
