/*
 * Pairs the captions offered for a double click with the actions they stand for, joined only by
 * their index.
 */
#include "host/DoubleClickActions.h"

namespace langyu::clock {

// Built at the first call and kept for the rest of the program, so the returned reference stays
// valid.
const QStringList& doubleClickItems() {
  static const QStringList items{
      QStringLiteral("无"),           QStringLiteral("小闹钟"),         QStringLiteral("秒  表"),
      QStringLiteral("万年历"),       QStringLiteral("世界时间"),       QStringLiteral("时间设置"),
      QStringLiteral("语音报时（男）"), QStringLiteral("语音报时（女）"), QStringLiteral("锁定电脑"),
      QStringLiteral("墙纸设置"),     QStringLiteral("关闭系统"),       QStringLiteral("抓图"),
      QStringLiteral("课程表"),
  };
  return items;
}

// The case numbers must follow the order of the captions above: index 5, "时间设置", gives Launch with
// L2. Index 0 and anything out of range reach the default, which is Nothing.
DoubleClickChoice doubleClickChoice(int index) {
  using A = DoubleClickAction;
  switch (index) {
    case 1: return {A::Launch, Launch::L1};
    case 2: return {A::Stopwatch};
    case 3: return {A::CalendarPage};
    case 4: return {A::WorldTimePage};
    case 5: return {A::Launch, Launch::L2};
    case 6: return {A::SpeakMale};
    case 7: return {A::SpeakFemale};
    case 8: return {A::Launch, Launch::L3};
    case 9: return {A::Launch, Launch::L7};
    case 10: return {A::Launch, Launch::L4};
    case 11: return {A::Launch, Launch::L12};
    case 12: return {A::Timetable};
    default: return {};
  }
}

}  // namespace langyu::clock
