// The browser edition's bundle size and its start time to first
// interaction in headless Chromium: from the start of the navigation to the
// moment the page has its module running and the focus in the first box
// (the mark "section-calc-interactive"), each time in a fresh browser
// context, from file:// and served on 127.0.0.1.
//
//   node ui-web/tests/measure.mjs build/web/section-calc.html [ROUNDS]

import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const [pagePath, roundsText = '20'] = process.argv.slice(2);
if (!pagePath) {
  console.error('usage: measure.mjs PAGE [ROUNDS]');
  process.exit(2);
}
const rounds = Number(roundsText);
const page = fs.readFileSync(pagePath);
const text = page.toString('utf8');
const fontBase64 = /font\/woff2;base64,([A-Za-z0-9+/=]+)/.exec(text)?.[1] ?? '';
const wasmBase64 = /data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)/.exec(text)?.[1] ?? '';

const server = http.createServer((request, response) => {
  response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8', 'Cache-Control': 'no-store' });
  response.end(page);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const urls = {
  'file://': pathToFileURL(path.resolve(pagePath)).href,
  '127.0.0.1': `http://127.0.0.1:${server.address().port}/section-calc.html`,
};

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu'],
});

async function startTime(url) {
  const context = await browser.newContext({ viewport: { width: 800, height: 600 } });
  const tab = await context.newPage();
  await tab.goto(url);
  await tab.waitForFunction(() => document.documentElement.dataset.state === 'ready');
  const ms = await tab.evaluate(() => performance.getEntriesByName('section-calc-interactive')[0].startTime);
  await context.close();
  return ms;
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;

console.log(`page: ${pagePath}`);
console.log(`  size ${page.length} bytes (${kb(page.length)}), gzip -9 ${kb(zlib.gzipSync(page, { level: 9 }).length)}`);
console.log(`  of which the font (WOFF2, base64) ${kb(fontBase64.length)}, the WebAssembly (base64) ${kb(wasmBase64.length)}`);
for (const [name, url] of Object.entries(urls)) {
  await startTime(url); // the first page of a browser starts its renderer
  const times = [];
  for (let i = 0; i < rounds; i++) times.push(await startTime(url));
  console.log(`  start to first interaction, ${name}: median ${median(times).toFixed(0)} ms, `
    + `min ${Math.min(...times).toFixed(0)}, max ${Math.max(...times).toFixed(0)} (${rounds} fresh contexts)`);
}
await browser.close();
server.close();
