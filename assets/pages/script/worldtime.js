// The world-time page's model: the local time of each city at one instant.
// Every city is named by its IANA zone and its time comes from the engine's
// time-zone database through Intl.DateTimeFormat, so daylight-saving changes
// and changed rules are followed without offsets of our own. No DOM here.
(function (root, factory) {
  if (typeof module === 'object' && module.exports) module.exports = factory();
  else root.LangyuWorldTime = factory();
})(this, function () {
  'use strict';

  const HOME = { name: '北京', country: '中国', zone: 'Asia/Shanghai' };

  // From east to west, as the day reaches them.
  const CITIES = [
    { name: '奥克兰', country: '新西兰', zone: 'Pacific/Auckland' },
    { name: '悉尼', country: '澳大利亚', zone: 'Australia/Sydney' },
    { name: '东京', country: '日本', zone: 'Asia/Tokyo' },
    { name: '首尔', country: '韩国', zone: 'Asia/Seoul' },
    HOME,
    { name: '新加坡', country: '新加坡', zone: 'Asia/Singapore' },
    { name: '曼谷', country: '泰国', zone: 'Asia/Bangkok' },
    { name: '新德里', country: '印度', zone: 'Asia/Kolkata' },
    { name: '迪拜', country: '阿联酋', zone: 'Asia/Dubai' },
    { name: '莫斯科', country: '俄罗斯', zone: 'Europe/Moscow' },
    { name: '开罗', country: '埃及', zone: 'Africa/Cairo' },
    { name: '柏林', country: '德国', zone: 'Europe/Berlin' },
    { name: '巴黎', country: '法国', zone: 'Europe/Paris' },
    { name: '伦敦', country: '英国', zone: 'Europe/London' },
    { name: '圣保罗', country: '巴西', zone: 'America/Sao_Paulo' },
    { name: '纽约', country: '美国', zone: 'America/New_York' },
    { name: '芝加哥', country: '美国', zone: 'America/Chicago' },
    { name: '洛杉矶', country: '美国', zone: 'America/Los_Angeles' },
    { name: '温哥华', country: '加拿大', zone: 'America/Vancouver' },
    { name: '檀香山', country: '美国', zone: 'Pacific/Honolulu' },
  ];

  const WEEKDAY_NAMES = ['日', '一', '二', '三', '四', '五', '六'];

  // One formatter per zone: building them is the expensive part.
  const formatters = new Map();
  function formatterFor(zone) {
    let formatter = formatters.get(zone);
    if (!formatter) {
      formatter = new Intl.DateTimeFormat('en-US', {
        timeZone: zone, hourCycle: 'h23',
        year: 'numeric', month: 'numeric', day: 'numeric',
        hour: 'numeric', minute: 'numeric', second: 'numeric',
      });
      formatters.set(zone, formatter);
    }
    return formatter;
  }

  // The wall-clock fields in `zone` at the instant `ms`.
  function wallClock(zone, ms) {
    const fields = {};
    for (const part of formatterFor(zone).formatToParts(new Date(ms))) {
      if (part.type !== 'literal') fields[part.type] = +part.value;
    }
    return {
      year: fields.year, month: fields.month, day: fields.day,
      hour: fields.hour % 24, minute: fields.minute, second: fields.second,
    };
  }

  // Minutes that `zone`'s wall clock is ahead of UTC at the instant `ms`.
  function offsetMinutes(zone, ms) {
    const w = wallClock(zone, ms);
    const asUtc = Date.UTC(w.year, w.month - 1, w.day, w.hour, w.minute, w.second);
    return Math.round((asUtc - Math.floor(ms / 1000) * 1000) / 60000);
  }

  // Summer time is in force when the offset is above the zone's standard
  // offset, the smaller of its January and July offsets in that year (this
  // holds in both hemispheres).
  const standardOffsets = new Map();
  function isSummerTime(zone, ms, offset) {
    const year = new Date(ms).getUTCFullYear();
    const key = zone + ' ' + year;
    let standard = standardOffsets.get(key);
    if (standard === undefined) {
      standard = Math.min(offsetMinutes(zone, Date.UTC(year, 0, 1)), offsetMinutes(zone, Date.UTC(year, 6, 1)));
      standardOffsets.set(key, standard);
    }
    return offset > standard;
  }

  function hoursAndMinutes(minutes) {
    const h = Math.floor(minutes / 60);
    const m = minutes % 60;
    return m ? h + ' 小时 ' + m + ' 分' : h + ' 小时';
  }

  // "比北京早 1 小时", "比北京晚 2 小时 30 分", "与北京同时".
  function differenceToHome(minutes) {
    if (minutes === 0) return '与' + HOME.name + '同时';
    return '比' + HOME.name + (minutes > 0 ? '早 ' : '晚 ') + hoursAndMinutes(Math.abs(minutes));
  }

  // "UTC+8", "UTC+5:30", "UTC−3".
  function utcOffsetText(minutes) {
    const sign = minutes < 0 ? '−' : '+';
    const abs = Math.abs(minutes);
    const m = abs % 60;
    return 'UTC' + sign + Math.floor(abs / 60) + (m ? ':' + String(m).padStart(2, '0') : '');
  }

  const two = (n) => String(n).padStart(2, '0');

  function dayNumber(w) { return Date.UTC(w.year, w.month - 1, w.day) / 86400000; }

  // What one city shows at the instant `ms`.
  function cityTime(city, ms) {
    const w = wallClock(city.zone, ms);
    const offset = offsetMinutes(city.zone, ms);
    const homeOffset = offsetMinutes(HOME.zone, ms);
    const dayShift = dayNumber(w) - dayNumber(wallClock(HOME.zone, ms));
    return {
      name: city.name, country: city.country, zone: city.zone,
      time: two(w.hour) + ':' + two(w.minute) + ':' + two(w.second),
      date: w.month + '月' + w.day + '日',
      weekday: '星期' + WEEKDAY_NAMES[new Date(Date.UTC(w.year, w.month - 1, w.day)).getUTCDay()],
      day: dayShift === 0 ? '今天' : dayShift > 0 ? '明天' : '昨天',
      hour: w.hour,
      night: w.hour < 6 || w.hour >= 18,
      offset,
      utcOffset: utcOffsetText(offset),
      difference: differenceToHome(offset - homeOffset),
      summerTime: isSummerTime(city.zone, ms, offset),
    };
  }

  // The full date line of the home city: "2026年3月8日 星期日".
  function homeDateLine(ms) {
    const w = wallClock(HOME.zone, ms);
    return w.year + '年' + w.month + '月' + w.day + '日 ' + cityTime(HOME, ms).weekday;
  }

  return { HOME, CITIES, wallClock, offsetMinutes, differenceToHome, utcOffsetText, cityTime, homeDateLine };
});
