#pragma once
// How every program of the suite starts: it makes its application object here
// and sets none of the following itself.
//
// Every program:
// - its application name (the title of a message box that names none, and the
//   window class on X11);
// - the Chinese locale as the default, so that dates, month and day names and
//   the date picker read in Chinese.
//
// A program with windows (SuiteApplication) also gets
// - X11 windows, in a Wayland session too (shown there through XWayland):
//   shaped faces, saved places, stay-on-top layers and the savers' full screen
//   are X11 features (unless QT_QPA_PLATFORM names a platform);
// - Qt's own Simplified Chinese texts (the "qt_zh_CN" catalogue from Qt's
//   translations folder: standard buttons, standard dialogs, context menus);
// - the typefaces the windows name mapped to installed CJK families, so that
//   they stay distinct: 黑体 → Noto Sans CJK SC, 宋体 → Noto Serif CJK SC,
//   楷体_GB2312 → AR PL UKai CN;
// - 黑体 9 pt as the font of message boxes, standard dialogs and any window
//   that names none.
//
// A process without windows (a saver that draws through X itself) takes the
// light form, SuiteCoreApplication: name and locale only.
//
// Both end through the event loop, with exit status 0, on SIGTERM, SIGHUP and
// SIGINT (TerminationSignals.h).

#include <QApplication>
#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include "app/TerminationSignals.h"

namespace langyu::app {

class SuiteApplication : public QApplication {
 public:
  // `argc` must outlive the application, as for QApplication.
  SuiteApplication(int& argc, char** argv, const QString& applicationName);
  ~SuiteApplication() override;

  // False when Qt's Chinese texts are not installed (Debian package
  // qt6-translations-l10n); the program then runs with Qt's English ones.
  bool hasChineseStandardTexts() const { return hasChineseTexts_; }

 private:
  QTranslator qtTexts_;
  bool hasChineseTexts_ = false;
  TerminationSignals terminationSignals_;
};

class SuiteCoreApplication : public QCoreApplication {
 public:
  SuiteCoreApplication(int& argc, char** argv, const QString& applicationName);

 private:
  TerminationSignals terminationSignals_;
};

}  // namespace langyu::app
