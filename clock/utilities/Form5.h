#pragma once
// The page viewer: one of the two local pages in a web view, with buttons
// that switch between them and "退出". JavaScript runs; the pages may not
// reach anything outside the program folder's files.

#include <QDateTime>
#include <QWidget>

#include <optional>

#include "utilities/Pages.h"

class QPushButton;
class QWebEngineView;

class Form5 : public QWidget {
  Q_OBJECT
 public:
  explicit Form5(const QString& programFolder, QWidget* parent = nullptr);
  ~Form5() override;

  // Sets the caption and navigates to the page, then shows the window. With
  // `now` (Clock on a fake clock), the pages' clocks start at that moment,
  // now and at every later switch, and run on from there.
  void openPage(langyu::clock::Page page, std::optional<QDateTime> now = std::nullopt);

  void Command1Click();  // "万年历"
  void Command2Click();  // "世界时间"
  void Command3Click();  // "退出"

  QWebEngineView* WebBrowser1() const { return WebBrowser1_; }

 signals:
  // The page has drawn itself (it marks the moment in
  // document.documentElement.dataset.drawn); `pageMs` is the page's own
  // clock at that moment.
  void pageDrawn(const QString& caption, double pageMs);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void navigate(langyu::clock::Page page);
  void watchForDrawn(int attemptsLeft);

  QString programFolder_;
  std::optional<qint64> clockOffsetMs_;  // the fake clock's lead on the machine's
  QWebEngineView* WebBrowser1_ = nullptr;
  QPushButton* Command1_ = nullptr;
  QPushButton* Command2_ = nullptr;
  QPushButton* Command3_ = nullptr;
};
