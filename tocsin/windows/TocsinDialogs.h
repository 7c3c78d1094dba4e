#pragma once
// The dialogs of the alarm program: message boxes and the browse dialog.
// Windows reach them through this interface, so that their tests answer them.

#include <QPointer>
#include <QString>

#include <optional>

class QWidget;

namespace langyu::tocsin {

class TocsinDialogs {
 public:
  virtual ~TocsinDialogs() = default;
  // A beep and a warning box over `owner`, until the user closes it.
  virtual void warn(QWidget* owner, const QString& text) = 0;
  // An information box over `owner`, until the user closes it.
  virtual void inform(QWidget* owner, const QString& text) = 0;
  // A beep and a box over `owner` that does not wait for the user; notices
  // that come while it is open are added to it, one line each.
  virtual void notice(QWidget* owner, const QString& text) = 0;
  // The file-open dialog with one filter ("description (patterns)"); nothing
  // when the user cancels.
  virtual std::optional<QString> chooseFile(QWidget* owner, const QString& nameFilter, const QString& startPath) = 0;
};

// Every message box is titled "小闹铃", the program's name in its windows.
class QtTocsinDialogs final : public TocsinDialogs {
 public:
  void warn(QWidget* owner, const QString& text) override;
  void inform(QWidget* owner, const QString& text) override;
  void notice(QWidget* owner, const QString& text) override;
  std::optional<QString> chooseFile(QWidget* owner, const QString& nameFilter, const QString& startPath) override;

 private:
  QPointer<QWidget> noticeBox_;  // the open notice box, if any
};

}  // namespace langyu::tocsin
