// The pages' clock: the machine's time, or a moment from the query that runs on.
const test = require('node:test');
const assert = require('node:assert/strict');
const shipped = require('./shipped.js');

const clock = shipped.pageClock();

test('a now text names a moment in UTC, with an offset, or in local time', () => {
  const cases = [
    ['2026-03-08T06:59:55Z', Date.UTC(2026, 2, 8, 6, 59, 55)],
    ['2026-03-08T14:59:55+08:00', Date.UTC(2026, 2, 8, 6, 59, 55)],
    ['2026-03-08T01:59-0500', Date.UTC(2026, 2, 8, 6, 59)],
    ['2026-02-17', new Date(2026, 1, 17).getTime()],
    ['2026-02-17 23:59:50', new Date(2026, 1, 17, 23, 59, 50).getTime()],
  ];
  for (const [text, ms] of cases) assert.equal(clock.parseMoment(text), ms, text);
  for (const text of ['', '2026-2-17', 'tomorrow', '2026-02-17T25']) {
    assert.ok(Number.isNaN(clock.parseMoment(text)), text);
  }
});

test('a page clock starts at the given moment and runs on in real time', () => {
  let real = Date.UTC(2030, 0, 1);
  const realNow = () => real;
  const now = clock.fromQuery('?now=2026-03-08T06:59:55Z', realNow);
  assert.equal(now().toISOString(), '2026-03-08T06:59:55.000Z');
  real += 7000;
  assert.equal(now().toISOString(), '2026-03-08T07:00:02.000Z');

  for (const query of ['', '?now=nonsense', '?other=1']) {
    assert.equal(clock.fromQuery(query, realNow)().getTime(), real, query);
  }
});
