// The pages are shown where remote access is off and no network may exist:
// everything they load is a file of the program folder's data folder, and
// no script they load reaches for the network.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const shipped = require('./shipped.js');

const PAGES = ['万年历.htm', '世界时间.htm'];
const NETWORK_CALLS = /\bfetch\s*\(|XMLHttpRequest|WebSocket|EventSource|sendBeacon|importScripts|\bimport\s*\(|new\s+Worker|\b[a-z]+:\/\/|\.src\s*=/i;

// Every address a page's markup or style names: attributes, CSS url() and @import.
function referencesOf(html) {
  const found = [];
  const patterns = [
    /\b(?:src|href|srcset|poster|data|action|formaction|background|manifest)\s*=\s*["']?([^"'\s>]+)/gi,
    /url\(\s*["']?([^"')]+)/gi,
    /@import\s+["']([^"']+)/gi,
  ];
  for (const pattern of patterns) for (const match of html.matchAll(pattern)) found.push(match[1]);
  return found;
}

function isLocalFile(address) {
  return !/^[a-z][a-z0-9+.-]*:/i.test(address) && !address.startsWith('//') && !address.startsWith('/');
}

test('the reference finder sees the forms a remote resource can take', () => {
  const html = '<script src="https://cdn.example/x.js"></script><link rel=stylesheet href=//cdn.example/a.css>' +
               '<style>@import "http://h/b.css"; body { background: url(\'ftp://h/c.png\') }</style>' +
               '<img srcset="data:image/png;base64,AAAA"><script src="script/ok.js"></script>';
  assert.deepEqual(referencesOf(html).filter(isLocalFile), ['script/ok.js']);
  assert.ok(NETWORK_CALLS.test('fetch("x")') && NETWORK_CALLS.test('new XMLHttpRequest()'));
  assert.ok(NETWORK_CALLS.test('img.src = u') && NETWORK_CALLS.test('"wss://h/"'));
});

for (const page of PAGES) {
  test(`${page} loads only files of the data folder`, () => {
    const html = fs.readFileSync(path.join(shipped.pagesDir, page), 'utf8');
    const references = referencesOf(html);
    assert.ok(references.length > 0, 'the page loads its scripts');
    for (const address of references) {
      assert.ok(isLocalFile(address), `${page} names ${address}`);
      const file = path.resolve(shipped.pagesDir, decodeURI(address));
      assert.ok(file.startsWith(path.resolve(shipped.pagesDir) + path.sep), `${address} leaves the data folder`);
      assert.ok(fs.existsSync(file), `${address} is not in the program folder`);
    }
    const inlineScripts = [...html.matchAll(/<script\b[^>]*>([\s\S]*?)<\/script>/gi)].map((m) => m[1]).join('\n');
    const loadedScripts = references.filter((a) => a.endsWith('.js'))
      .map((a) => fs.readFileSync(path.resolve(shipped.pagesDir, a), 'utf8'));
    for (const source of [inlineScripts, ...loadedScripts]) {
      assert.doesNotMatch(source, NETWORK_CALLS);
    }
  });
}
