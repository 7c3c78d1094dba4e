// The pages' clock. Normally the machine's time; a "now" in the page's query
// (?now=2026-02-17, ?now=2026-03-08T06:59:55Z, or "2026-03-08 14:59:55" in
// local time) starts it at that moment and lets it run on from there, so that
// a viewer on a fake clock and the tests see a chosen day.
(function (root, factory) {
  if (typeof module === 'object' && module.exports) module.exports = factory();
  else root.LangyuPageClock = factory();
})(this, function () {
  'use strict';

  // Milliseconds since the epoch of the moment a "now" text names, or NaN.
  function parseMoment(text) {
    const match = /^(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2}))?(Z|[+-]\d{2}:?\d{2})?)?$/
      .exec(text || '');
    if (!match) return NaN;
    const [, y, mo, d, h = '0', mi = '0', s = '0', zone] = match;
    if (!zone) return new Date(+y, mo - 1, +d, +h, +mi, +s).getTime();  // local time
    const utc = Date.UTC(+y, mo - 1, +d, +h, +mi, +s);
    if (zone === 'Z') return utc;
    const sign = zone[0] === '-' ? -1 : 1;
    const digits = zone.slice(1).replace(':', '');
    return utc - sign * (+digits.slice(0, 2) * 60 + +digits.slice(2)) * 60000;
  }

  // A function returning the current time (a Date) for a page with this query string.
  function fromQuery(search, realNow) {
    realNow = realNow || Date.now;
    const given = parseMoment(new URLSearchParams(search || '').get('now'));
    const offset = Number.isNaN(given) ? 0 : given - realNow();
    return () => new Date(realNow() + offset);
  }

  return { parseMoment, fromQuery };
});
