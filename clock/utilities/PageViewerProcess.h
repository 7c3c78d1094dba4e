#pragma once
// The page viewer runs in a process of its own (clock-pages), started at the
// first opening of a page: the web engine it needs costs a few hundred
// megabytes, all of which go back to the system when the viewer is closed.
// There is never more than one viewer: a page opened while it runs is shown
// in the same window.
//
// Clock tells the viewer which page to show by a line on its standard input
// ("calendar" or "worldtime", followed by the moment the pages' clocks start
// at when Clock runs on a fake clock: "calendar 2026-12-15T10:20:00+08:00"); the viewer ends when its window is closed or
// its input is closed (Clock ended). The viewer tells on its standard output
// when a page has drawn itself: "drawn <caption> <page's own ms>".

#include <QDateTime>
#include <QObject>
#include <QString>

#include <optional>

#include "utilities/Pages.h"

class QProcess;

namespace langyu::clock {

class PageViewerProcess : public QObject {
  Q_OBJECT
 public:
  // `program`: the viewer's program file; `programFolder`: where its pages are.
  PageViewerProcess(QString program, QString programFolder, QObject* parent = nullptr);
  ~PageViewerProcess() override;

  // Shows the page, starting the viewer when it does not run. False when the
  // viewer could not be started.
  bool openPage(Page page, std::optional<QDateTime> now = std::nullopt);

  bool isRunning() const;
  qint64 processId() const;

 signals:
  void pageDrawn(const QString& caption, double pageMs);
  void closed();

 private:
  void readReports();

  QString program_;
  QString programFolder_;
  QProcess* process_ = nullptr;
};

}  // namespace langyu::clock
