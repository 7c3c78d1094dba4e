// The perpetual calendar's model: what each day of a month view shows and
// what the panel beside it tells about one day. Lunar dates, solar terms,
// festivals, the sexagenary cycle and the official holidays come from the
// lunar-javascript library (script/lunar.js); this file only chooses what
// to show and how it is laid out. No DOM here, so node can test it.
(function (root, factory) {
  if (typeof module === 'object' && module.exports) {
    module.exports = factory;  // node: require('./calendar.js')(require('./lunar.js'))
  } else {
    root.LangyuCalendar = factory(root);
  }
})(this, function (lunar) {
  'use strict';

  const FIRST_YEAR = 1900;
  const LAST_YEAR = 2100;
  const WEEKDAY_NAMES = ['日', '一', '二', '三', '四', '五', '六'];
  // Columns start on Monday, as Chinese wall calendars do.
  const COLUMN_WEEKDAYS = [1, 2, 3, 4, 5, 6, 0];
  // Names the library spells longer than a calendar cell does.
  const SHORT_NAMES = { '元旦节': '元旦' };

  function clampToRange(year, month) {
    if (year < FIRST_YEAR) return { year: FIRST_YEAR, month: 1 };
    if (year > LAST_YEAR) return { year: LAST_YEAR, month: 12 };
    return { year, month: Math.min(12, Math.max(1, month)) };
  }

  // The month `delta` months after year/month, kept within the calendar's range.
  function stepMonth(year, month, delta) {
    const index = year * 12 + (month - 1) + delta;
    return clampToRange(Math.floor(index / 12), (index % 12) + 1);
  }

  function isFirstMonth(year, month) { return year === FIRST_YEAR && month === 1; }
  function isLastMonth(year, month) { return year === LAST_YEAR && month === 12; }

  function daysInMonth(year, month) {
    return new Date(Date.UTC(year, month, 0)).getUTCDate();
  }

  function sameDay(a, b) {
    return !!a && !!b && a.year === b.year && a.month === b.month && a.day === b.day;
  }

  const shortName = (name) => SHORT_NAMES[name] || name;

  // Traditional festivals of the lunar calendar, and the festivals and
  // memorial days of the Gregorian one.
  function festivalsOf(solar, lunarDay) {
    return {
      lunar: lunarDay.getFestivals().map(shortName),
      solar: solar.getFestivals().map(shortName),
    };
  }

  // The official day off or working day of the State Council's arrangement, if any.
  function holidayOf(year, month, day) {
    const holiday = lunar.HolidayUtil.getHoliday(year, month, day);
    if (!holiday) return null;
    return { name: holiday.getName(), work: holiday.isWork() };
  }

  // The line under a day's number: a traditional festival, a solar term, a
  // Gregorian festival whose name fits the cell (longer memorial days are
  // told in the panel), the lunar month's name on its first day, else the
  // lunar day. Terms come before Gregorian festivals: 夏至 over 父亲节.
  function cellLabel(festivals, term, lunarDay) {
    const solar = festivals.solar.find((name) => name.length <= 3);
    if (festivals.lunar.length) return { text: festivals.lunar[0], kind: 'festival' };
    if (term) return { text: term, kind: 'term' };
    if (solar) return { text: solar, kind: 'festival' };
    if (lunarDay.getDay() === 1) return { text: lunarDay.getMonthInChinese() + '月', kind: 'month' };
    return { text: lunarDay.getDayInChinese(), kind: 'lunar' };
  }

  function cellOf(solar, shownMonth, today) {
    const date = { year: solar.getYear(), month: solar.getMonth(), day: solar.getDay() };
    const lunarDay = solar.getLunar();
    const festivals = festivalsOf(solar, lunarDay);
    const term = lunarDay.getJieQi();
    const weekday = solar.getWeek();
    return Object.assign(date, {
      inMonth: date.month === shownMonth,
      isToday: sameDay(date, today),
      weekend: weekday === 0 || weekday === 6,
      festivals: festivals.lunar.concat(festivals.solar),
      term,
      label: cellLabel(festivals, term, lunarDay),
      holiday: holidayOf(date.year, date.month, date.day),
    });
  }

  // Six weeks of seven days, Monday first, covering the whole month.
  function monthView(year, month, today) {
    const first = lunar.Solar.fromYmd(year, month, 1);
    const lead = (first.getWeek() + 6) % 7;  // days shown from the month before
    const start = first.next(-lead);
    const weeks = [];
    for (let w = 0; w < 6; ++w) {
      const week = [];
      for (let d = 0; d < 7; ++d) week.push(cellOf(start.next(w * 7 + d), month, today));
      weeks.push(week);
    }
    const terms = [];
    weeks.forEach((week) => week.forEach((cell) => {
      if (cell.inMonth && cell.term) terms.push({ name: cell.term, day: cell.day });
    }));
    return { year, month, weeks, terms };
  }

  // Everything the panel tells about one day.
  function dayDetails(year, month, day) {
    const solar = lunar.Solar.fromYmd(year, month, day);
    const lunarDay = solar.getLunar();
    const holiday = holidayOf(year, month, day);
    const festivals = festivalsOf(solar, lunarDay);
    const next = lunarDay.getNextJieQi(true);
    const nextSolar = next.getSolar();
    const daysToNextTerm = Math.round(
      (Date.UTC(nextSolar.getYear(), nextSolar.getMonth() - 1, nextSolar.getDay()) -
       Date.UTC(year, month - 1, day)) / 86400000);
    return {
      year, month, day,
      weekday: '星期' + WEEKDAY_NAMES[solar.getWeek()],
      lunarDate: '农历' + lunarDay.getMonthInChinese() + '月' + lunarDay.getDayInChinese(),
      yearGanZhi: lunarDay.getYearInGanZhi(),
      zodiac: lunarDay.getYearShengXiao(),
      monthGanZhi: lunarDay.getMonthInGanZhiExact(),
      dayGanZhi: lunarDay.getDayInGanZhi(),
      term: lunarDay.getJieQi(),
      nextTerm: { name: next.getName(), days: daysToNextTerm },
      festivals: festivals.lunar.concat(festivals.solar),
      holiday: holiday && (holiday.work ? holiday.name + '调休上班' : holiday.name + '假期'),
    };
  }

  return {
    FIRST_YEAR, LAST_YEAR, WEEKDAY_NAMES, COLUMN_WEEKDAYS,
    stepMonth, clampToRange, isFirstMonth, isLastMonth, daysInMonth,
    monthView, dayDetails,
  };
});
