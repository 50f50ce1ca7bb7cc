// The browser edition's bundle size and its start time to first
// interaction in headless Chromium: from the start of the navigation to the
// moment the page has its module running and the focus in the first box
// (the mark "section-calc-interactive"), each time in a fresh browser
// context of a running browser (a new tab), from file:// and served on
// 127.0.0.1; and from file:// as the first page of a browser just started.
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

const launch = () => chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'],
});
let browser = await launch();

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

// A whole Run as the page does it (the click handler: read seven boxes,
// compute, write three, the exact part of the sheet, the question to the
// torsion worker), in rounds of 100 after 100 to warm up (V8 runs
// WebAssembly first with a baseline compiler); the worker answers only the
// last question of a round. Then a Run with its whole sheet, from the click
// to the sheet complete (the torsion solved in the worker), for a slab of 12
// voids, 10 times after 2.
{
  const context = await browser.newContext();
  const tab = await context.newPage();
  await tab.goto(urls['file://']);
  await tab.waitForFunction(() => document.documentElement.dataset.state === 'ready');
  const { perRun, sheet } = await tab.evaluate(async () => {
    const panel = document.getElementById('Sheet');
    const ready = () => new Promise((resolve) => {
      const check = () => (panel.dataset.state === 'ready' ? resolve() : setTimeout(check, 1));
      check();
    });
    const fill = (boxes) => { for (const [id, text] of Object.entries(boxes)) document.getElementById(id).value = text; };
    const run = document.getElementById('Button1');
    document.getElementById('rbtx').click();
    fill({ Editbs: '2', ediths: '0.25', editb11: '0.5', editb2: '0', edithf: '1', editbx: '0', edithx: '0' });
    const round = () => {
      const start = performance.now();
      for (let i = 0; i < 100; i++) run.click();
      return (performance.now() - start) * 1000 / 100; // microseconds per Run
    };
    round();
    const rounds = Array.from({ length: 9 }, round);
    await ready();
    document.getElementById('rbtj').click();
    fill({ editb: '5.22', edith: '0.45', editd: '0.3', edith1: '0.05', editb1: '0.12', editn: '12' });
    const times = [];
    for (let i = 0; i < 12; i++) {
      const start = performance.now();
      run.click();
      await ready();
      times.push(performance.now() - start);
    }
    return { perRun: rounds, sheet: times.slice(2) };
  });
  // Writing three result boxes as the page's setText does, against setting
  // each box's scrolling back at once (a layout of the page for each box).
  const writes = await tab.evaluate(() => {
    const boxes = ['edita', 'editii', 'editit'].map((id) => document.getElementById(id));
    const ways = {
      'value and caret': (box, text) => { box.value = text; box.setSelectionRange(0, 0); },
      'value, caret and scrollLeft = 0': (box, text) => { box.value = text; box.setSelectionRange(0, 0); box.scrollLeft = 0; },
    };
    return Object.entries(ways).map(([name, write]) => {
      const start = performance.now();
      for (let i = 0; i < 2000; i++) for (const box of boxes) write(box, `0.${i}${box.id}`);
      return `${name} ${((performance.now() - start) * 1000 / 2000).toFixed(1)} µs`;
    });
  });
  console.log(`  three result boxes written (2000 times): ${writes.join(', ')}`);
  console.log(`  one Run of the T-section through the page (click handler): median ${median(perRun).toFixed(1)} µs `
    + `(min ${Math.min(...perRun).toFixed(1)}, max ${Math.max(...perRun).toFixed(1)}, 9 rounds of 100)`);
  console.log(`  a Run with its whole sheet, slab of 12 voids, click to sheet complete: median ${median(sheet).toFixed(0)} ms `
    + `(min ${Math.min(...sheet).toFixed(0)}, max ${Math.max(...sheet).toFixed(0)}, 10 Runs)`);
  await context.close();
}
await browser.close();
const cold = [];
for (let i = 0; i < Math.min(rounds, 10); i++) {
  browser = await launch();
  cold.push(await startTime(urls['file://']));
  await browser.close();
}
console.log(`  start to first interaction, file://, first page of a new browser: median ${median(cold).toFixed(0)} ms, `
  + `min ${Math.min(...cold).toFixed(0)}, max ${Math.max(...cold).toFixed(0)} (${cold.length} launches)`);
server.close();
