// The page scripts as the program folder ships them (LANGYU_PAGES_DIR is its
// data folder), so that the tests check the copies users get.
const path = require('node:path');

const pagesDir = process.env.LANGYU_PAGES_DIR;
if (!pagesDir) throw new Error('LANGYU_PAGES_DIR must name the program folder\'s data folder');
const script = (name) => require(path.join(pagesDir, 'script', name));

module.exports = {
  pagesDir,
  lunar: () => script('lunar.js'),
  calendar: () => script('calendar.js')(script('lunar.js')),
  worldTime: () => script('worldtime.js'),
  pageClock: () => script('page-clock.js'),
};
