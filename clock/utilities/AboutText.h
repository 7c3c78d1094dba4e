#pragma once
// What the About box says: the program's title and version, the maker's credit
// and contact lines.

#include <QString>

namespace langyu::clock {

struct ProgramVersion {
  int major;
  int minor;
  int revision;
};

inline constexpr ProgramVersion kClockVersion{2, 5, 0};

inline QString programTitle() { return QStringLiteral("朗屿时钟"); }

// "版本 " and the three numbers in decimal, joined by ".": 版本 2.5.0.
inline QString versionLine(ProgramVersion v) {
  return QStringLiteral("版本 %1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision);
}

struct AboutLines {
  QString credit;
  QString makerCaption, maker;
  QString homeCaption, home;
  QString mailCaption, mail;
};

inline AboutLines aboutLines() {
  return {QStringLiteral("朗屿工作室 出品，本软件可免费使用与分发。"),
          QStringLiteral("制作："), QStringLiteral("朗屿工作室"),
          QStringLiteral("主页："), QStringLiteral("www.langyu.example.org"),
          QStringLiteral("邮箱："), QStringLiteral("clock@langyu.example.org")};
}

}  // namespace langyu::clock
