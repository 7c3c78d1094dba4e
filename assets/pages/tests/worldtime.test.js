// The world-time model: local times, offsets to Beijing and summer time,
// right on both sides of daylight-saving changes, from the engine's zone data.
const test = require('node:test');
const assert = require('node:assert/strict');
const shipped = require('./shipped.js');

const world = shipped.worldTime();
const at = (iso) => Date.parse(iso);
const city = (name) => world.CITIES.find((c) => c.name === name);

test('offsets and summer time follow each zone across its changes', () => {
  const cases = [
    // zone                  instant (UTC)              minutes  summer
    ['America/New_York', '2026-03-08T06:59:59Z', -300, false],  // 02:00 EST jumps to 03:00 EDT
    ['America/New_York', '2026-03-08T07:00:00Z', -240, true],
    ['America/New_York', '2026-11-01T05:59:59Z', -240, true],
    ['America/New_York', '2026-11-01T06:00:00Z', -300, false],
    ['Europe/London', '2026-03-29T00:59:59Z', 0, false],
    ['Europe/London', '2026-03-29T01:00:00Z', 60, true],
    ['Europe/Paris', '2026-10-25T00:59:59Z', 120, true],
    ['Europe/Paris', '2026-10-25T01:00:00Z', 60, false],
    ['Australia/Sydney', '2026-04-04T15:59:59Z', 660, true],     // southern summer ends in April
    ['Australia/Sydney', '2026-04-04T16:00:00Z', 600, false],
    ['Pacific/Auckland', '2026-09-26T13:59:59Z', 720, false],
    ['Pacific/Auckland', '2026-09-26T14:00:00Z', 780, true],
    ['Asia/Shanghai', '2026-07-01T00:00:00Z', 480, false],
    ['Asia/Kolkata', '2026-07-01T00:00:00Z', 330, false],
    ['Europe/Moscow', '2026-07-01T00:00:00Z', 180, false],
    ['Pacific/Honolulu', '2026-07-01T00:00:00Z', -600, false],
  ];
  for (const [zone, iso, minutes, summer] of cases) {
    const t = world.cityTime({ name: zone, country: '', zone }, at(iso));
    assert.equal(t.offset, minutes, `${zone} at ${iso}`);
    assert.equal(t.summerTime, summer, `${zone} at ${iso}`);
  }
});

test('each city shows its wall clock, its day and its distance to Beijing', () => {
  const cases = [
    // instant (UTC)          city      time        date      day     difference
    ['2026-07-01T04:00:00Z', '纽约', '00:00:00', '7月1日', '今天', '比北京晚 12 小时'],
    ['2026-07-01T04:00:00Z', '檀香山', '18:00:00', '6月30日', '昨天', '比北京晚 18 小时'],
    ['2026-07-01T04:00:00Z', '新德里', '09:30:00', '7月1日', '今天', '比北京晚 2 小时 30 分'],
    ['2026-07-01T04:00:00Z', '奥克兰', '16:00:00', '7月1日', '今天', '比北京早 4 小时'],
    ['2026-07-01T04:00:00Z', '北京', '12:00:00', '7月1日', '今天', '与北京同时'],
    ['2026-01-15T15:30:05Z', '悉尼', '02:30:05', '1月16日', '明天', '比北京早 3 小时'],
    ['2026-01-15T15:30:05Z', '纽约', '10:30:05', '1月15日', '今天', '比北京晚 13 小时'],
    ['2026-01-15T15:30:05Z', '伦敦', '15:30:05', '1月15日', '今天', '比北京晚 8 小时'],
  ];
  for (const [iso, name, time, date, day, difference] of cases) {
    const t = world.cityTime(city(name), at(iso));
    assert.deepEqual([t.time, t.date, t.day, t.difference], [time, date, day, difference], `${name} at ${iso}`);
  }
});

test('night is from 18:00 to 06:00 local time', () => {
  const cases = [
    ['2026-07-01T09:59:59Z', false],  // 17:59:59 in Beijing
    ['2026-07-01T10:00:00Z', true],
    ['2026-06-30T21:59:59Z', true],   // 05:59:59
    ['2026-06-30T22:00:00Z', false],
  ];
  for (const [iso, night] of cases) assert.equal(world.cityTime(world.HOME, at(iso)).night, night, iso);
});

test('offsets are written as people read them', () => {
  const cases = [
    [480, 'UTC+8', '与北京同时'],
    [330, 'UTC+5:30', '比北京晚 2 小时 30 分'],
    [-300, 'UTC−5', '比北京晚 13 小时'],
    [0, 'UTC+0', '比北京晚 8 小时'],
    [780, 'UTC+13', '比北京早 5 小时'],
    [-570, 'UTC−9:30', '比北京晚 17 小时 30 分'],
  ];
  for (const [minutes, utc, difference] of cases) {
    assert.equal(world.utcOffsetText(minutes), utc);
    assert.equal(world.differenceToHome(minutes - 480), difference);
  }
});

test('the city list names each place once, with a zone the engine knows, and holds Beijing', () => {
  const names = world.CITIES.map((c) => c.name);
  assert.equal(new Set(names).size, names.length);
  for (const wanted of ['北京', '东京', '首尔', '新加坡', '新德里', '迪拜', '莫斯科', '开罗', '伦敦', '巴黎',
                        '柏林', '纽约', '芝加哥', '洛杉矶', '温哥华', '悉尼', '奥克兰']) {
    assert.ok(names.includes(wanted), wanted);
  }
  for (const c of world.CITIES) {
    assert.doesNotThrow(() => new Intl.DateTimeFormat('en-US', { timeZone: c.zone }), c.zone);
  }
  assert.ok(world.CITIES.includes(world.HOME));
});

test('the home line tells Beijing\'s date and weekday', () => {
  assert.equal(world.homeDateLine(at('2026-03-08T15:59:59Z')), '2026年3月8日 星期日');
  assert.equal(world.homeDateLine(at('2026-03-08T16:00:00Z')), '2026年3月9日 星期一');
});
