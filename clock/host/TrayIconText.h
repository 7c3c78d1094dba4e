#pragma once
// The tray icon's tool tip and pictures.

#include <QDate>
#include <QString>

namespace langyu::clock {

// "2006年2月5日/星期日": numbers without leading zeros, then the weekday.
QString trayToolTip(const QDate& date);

// The still picture, Skins/Skin/10.ico.
QString trayStillIconPath(const QString& programFolder);

// The animation frame for a second of the minute: its last digit names the
// picture, so second 37 shows Skins/Skin/7.ico.
QString trayFrameIconPath(const QString& programFolder, int second);

}  // namespace langyu::clock
