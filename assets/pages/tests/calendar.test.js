// The perpetual calendar's model against dates published in advance by the
// national almanac: festivals, solar terms (on Beijing's date), leap months,
// the sexagenary cycle; and the month grid and navigation built over them.
const test = require('node:test');
const assert = require('node:assert/strict');
const shipped = require('./shipped.js');

const calendar = shipped.calendar();

function details(isoDate) {
  const [y, m, d] = isoDate.split('-').map(Number);
  return calendar.dayDetails(y, m, d);
}

function cell(isoDate) {
  const [y, m, d] = isoDate.split('-').map(Number);
  const found = calendar.monthView(y, m, null).weeks.flat()
    .find((c) => c.inMonth && c.day === d);
  return found;
}

test('traditional and public festivals fall on their published dates', () => {
  const cases = [
    // date          festival   lunar date
    ['2026-02-16', '除夕', '农历腊月廿九'],  // 腊月 of 乙巳 has 29 days
    ['2026-02-17', '春节', '农历正月初一'],
    ['2027-02-06', '春节', '农历正月初一'],
    ['2025-01-28', '除夕', '农历腊月廿九'],
    ['2025-01-29', '春节', '农历正月初一'],
    ['1900-01-31', '春节', '农历正月初一'],  // first year of the range
    ['2100-02-09', '春节', '农历正月初一'],  // last year of the range
    ['2026-03-03', '元宵节', '农历正月十五'],
    ['2026-06-19', '端午节', '农历五月初五'],
    ['2026-08-19', '七夕节', '农历七月初七'],
    ['2026-09-25', '中秋节', '农历八月十五'],
    ['2026-10-18', '重阳节', '农历九月初九'],
    ['2027-01-15', '腊八节', '农历腊月初八'],
    ['2026-01-01', '元旦', '农历冬月十三'],
    ['2026-05-01', '劳动节', '农历三月十五'],
    ['2026-10-01', '国庆节', '农历八月廿一'],
  ];
  for (const [date, festival, lunarDate] of cases) {
    const d = details(date);
    assert.ok(d.festivals.includes(festival), `${date}: ${d.festivals} lacks ${festival}`);
    assert.equal(d.lunarDate, lunarDate, date);
    assert.equal(cell(date).label.text, festival, `${date} cell`);
    assert.equal(cell(date).label.kind, 'festival', `${date} cell`);
  }
});

test('solar terms fall on their Beijing dates', () => {
  const cases = [
    ['2026-02-04', '立春'],
    ['2026-02-18', '雨水'],
    ['2026-03-20', '春分'],
    ['2026-04-05', '清明'],
    ['2026-06-21', '夏至'],
    ['2026-09-23', '秋分'],
    ['2026-12-22', '冬至'],  // 20:50 UTC on 21 December, already the 22nd in Beijing
    ['2024-12-21', '冬至'],
    ['2034-01-20', '大寒'],
  ];
  for (const [date, term] of cases) assert.equal(details(date).term, term, date);
  // The day before a term is no term day, and counts down to it.
  assert.equal(details('2026-12-21').term, '');
  assert.deepEqual(details('2026-12-21').nextTerm, { name: '冬至', days: 1 });
  assert.deepEqual(details('2026-12-22').nextTerm, { name: '小寒', days: 14 });
});

test('a day cell names its festival, else its term, else its lunar day; the panel tells them all', () => {
  const cases = [
    ['2026-03-20', '龙头节', 'festival'],  // 二月二 over 春分
    ['2026-06-21', '夏至', 'term'],        // 夏至 over 父亲节
    ['2026-04-05', '清明', 'term'],
    ['2026-05-10', '母亲节', 'festival'],
    ['2026-10-05', '廿五', 'lunar'],       // 世界住房日 is too long for a cell
    ['2026-03-19', '二月', 'month'],       // first day of a lunar month
    ['2023-03-22', '闰二月', 'month'],
    ['2026-03-18', '三十', 'lunar'],
    ['2026-03-21', '初三', 'lunar'],
  ];
  for (const [date, text, kind] of cases) assert.deepEqual(cell(date).label, { text, kind }, date);
  assert.deepEqual(details('2026-10-05').festivals, ['世界住房日']);
  assert.deepEqual(details('2026-03-20').festivals, ['龙头节']);
  assert.equal(details('2026-03-20').term, '春分');
});

test('leap months, the year cycle and the zodiac', () => {
  const cases = [
    // date          lunar date          year  zodiac  month  day
    ['2023-03-22', '农历闰二月初一', '癸卯', '兔', '乙卯', '己卯'],
    ['2020-05-23', '农历闰四月初一', '庚子', '鼠', '辛巳', '丙寅'],
    ['2033-12-22', '农历闰冬月初一', '癸丑', '牛', '甲子', '丁未'],  // the 2033 leap eleventh month
    ['2026-02-16', '农历腊月廿九', '乙巳', '蛇', '庚寅', '辛酉'],  // after 立春: month 庚寅, year still 乙巳
    ['2026-02-17', '农历正月初一', '丙午', '马', '庚寅', '壬戌'],
    ['2000-01-01', '农历冬月廿五', '己卯', '兔', '丙子', '戊午'],
  ];
  for (const [date, lunarDate, year, zodiac, month, day] of cases) {
    const d = details(date);
    assert.deepEqual([d.lunarDate, d.yearGanZhi, d.zodiac, d.monthGanZhi, d.dayGanZhi],
                     [lunarDate, year, zodiac, month, day], date);
  }
});

test('the official arrangement marks days off and working days', () => {
  assert.equal(details('2026-02-17').holiday, '春节假期');
  assert.equal(details('2026-02-14').holiday, '春节调休上班');  // a Saturday worked
  assert.equal(details('2026-03-10').holiday, null);
  assert.deepEqual(cell('2026-02-14').holiday, { name: '春节', work: true });
  assert.deepEqual(cell('2026-10-01').holiday, { name: '国庆节', work: false });
});

test('a month view is six Monday-first weeks covering the month', () => {
  const cases = [
    // month      first cell    (its weekday: Monday)
    [2026, 2, '2026-1-26'],   // 1 February 2026 is a Sunday
    [2026, 6, '2026-6-1'],    // 1 June 2026 is a Monday
    [2026, 3, '2026-2-23'],
    [1900, 1, '1900-1-1'],    // the range's first month, a Monday
    [2100, 12, '2100-11-29'],
  ];
  for (const [year, month, first] of cases) {
    const days = calendar.monthView(year, month, null).weeks.flat();
    assert.equal(days.length, 42);
    assert.equal(`${days[0].year}-${days[0].month}-${days[0].day}`, first, `${year}-${month}`);
    const inMonth = days.filter((d) => d.inMonth);
    assert.deepEqual(inMonth.map((d) => d.day),
                     Array.from({ length: calendar.daysInMonth(year, month) }, (_, i) => i + 1));
    // Saturday and Sunday are the last two columns.
    days.forEach((d, i) => assert.equal(d.weekend, i % 7 >= 5, `${year}-${month} cell ${i}`));
  }
});

test('today is highlighted only on its own day', () => {
  const today = { year: 2026, month: 2, day: 17 };
  const highlighted = (y, m) => calendar.monthView(y, m, today).weeks.flat()
    .filter((d) => d.isToday).map((d) => `${d.year}-${d.month}-${d.day} ${d.inMonth}`);
  assert.deepEqual(highlighted(2026, 2), ['2026-2-17 true']);
  assert.deepEqual(highlighted(2026, 3), []);
  assert.deepEqual(highlighted(2026, 1), []);  // January's grid ends on 8 February
});

test('the month view lists the solar terms of its month', () => {
  assert.deepEqual(calendar.monthView(2026, 12, null).terms,
                   [{ name: '大雪', day: 7 }, { name: '冬至', day: 22 }]);
});

test('navigation steps by months and years and stays within 1900 to 2100', () => {
  const cases = [
    // from        by    to
    [2026, 12, 1, 2027, 1],
    [2026, 1, -1, 2025, 12],
    [2026, 5, 12, 2027, 5],
    [2026, 5, -12, 2025, 5],
    [1900, 1, -1, 1900, 1],
    [1900, 6, -12, 1900, 1],
    [2100, 12, 1, 2100, 12],
    [2100, 5, 12, 2100, 12],
  ];
  for (const [y, m, delta, toYear, toMonth] of cases) {
    assert.deepEqual(calendar.stepMonth(y, m, delta), { year: toYear, month: toMonth }, `${y}-${m} ${delta}`);
  }
  assert.ok(calendar.isFirstMonth(1900, 1) && !calendar.isFirstMonth(1900, 2));
  assert.ok(calendar.isLastMonth(2100, 12) && !calendar.isLastMonth(2100, 11));
});
