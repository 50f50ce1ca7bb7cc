// The screenshots of the browser edition in docs/, in headless Chromium at
// 100 % zoom, after a Run of the two-cell box girder (a 12 m top slab 0.25 m
// thick, two outer webs of 0.45 m and one inner web of 0.45 m, 1.6 m high, a
// 7 m bottom slab 0.22 m thick), its sheet complete:
//   screenshot-web.png        the window alone
//   screenshot-web-panel.png  the window and the panel on a desktop screen
//   screenshot-web-phone.png  the whole page on a phone (390 x 844)
//
//   node ui-web/tests/screenshot.mjs build/web/section-calc.html docs

import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const [pagePath, folder] = process.argv.slice(2);
if (!pagePath || !folder) {
  console.error('usage: screenshot.mjs PAGE FOLDER');
  process.exit(2);
}
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'],
});
const girder = { Editbs: '12', ediths: '0.25', editb11: '0.9', editb2: '0.45', edithf: '1.6', editbx: '7', edithx: '0.22' };

async function open(options) {
  const context = await browser.newContext({ deviceScaleFactor: 1, locale: 'en-US', ...options });
  const page = await context.newPage();
  await page.goto(pathToFileURL(path.resolve(pagePath)).href);
  await page.waitForFunction(() => document.documentElement.dataset.state === 'ready');
  await page.click('#rbtx');
  for (const [id, text] of Object.entries(girder)) await page.fill(`#${id}`, text);
  await page.click('#Button1');
  await page.waitForFunction(() => document.getElementById('Sheet').dataset.state === 'ready');
  await page.focus('#Button1');
  return page;
}

const desktop = await open({ viewport: { width: 1280, height: 720 } });
await desktop.locator('#Window').screenshot({ path: path.join(folder, 'screenshot-web.png') });
await desktop.screenshot({ path: path.join(folder, 'screenshot-web-panel.png'), fullPage: true });
const phone = await open({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
await phone.screenshot({ path: path.join(folder, 'screenshot-web-phone.png'), fullPage: true });
await browser.close();
