/*
 * Builds the tray icon's date text and the paths of its pictures. The paths are plain joins to the
 * program folder, and no file is looked for here.
 */
#include "host/TrayIconText.h"

namespace langyu::clock {

QString trayToolTip(const QDate& date) {
  static const char16_t* const kWeekdays[] = {u"星期一", u"星期二", u"星期三", u"星期四",
                                              u"星期五", u"星期六", u"星期日"};
  return QStringLiteral("%1年%2月%3日/%4")
      .arg(date.year())
      .arg(date.month())
      .arg(date.day())
      .arg(QString::fromUtf16(kWeekdays[date.dayOfWeek() - 1]));
}

QString trayStillIconPath(const QString& programFolder) { return programFolder + QStringLiteral("/Skins/Skin/10.ico"); }

QString trayFrameIconPath(const QString& programFolder, int second) {
  return programFolder + QStringLiteral("/Skins/Skin/%1.ico").arg(second % 10);
}

}  // namespace langyu::clock
