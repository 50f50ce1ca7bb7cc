// The screenshot of the browser edition in docs/: the window after a Run of
// the T-section, in headless Chromium at 100 % zoom.
//
//   node ui-web/tests/screenshot.mjs build/web/section-calc.html docs/screenshot-web.png

import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const [pagePath, output] = process.argv.slice(2);
if (!pagePath || !output) {
  console.error('usage: screenshot.mjs PAGE OUTPUT.png');
  process.exit(2);
}
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'],
});
const context = await browser.newContext({ viewport: { width: 800, height: 600 }, deviceScaleFactor: 1, locale: 'en-US' });
const page = await context.newPage();
await page.goto(pathToFileURL(path.resolve(pagePath)).href);
await page.waitForFunction(() => document.documentElement.dataset.state === 'ready');
await page.click('#rbtx');
const tSection = { Editbs: '2', ediths: '0.25', editb11: '0.5', editb2: '0', edithf: '1', editbx: '0', edithx: '0' };
for (const [id, text] of Object.entries(tSection)) await page.fill(`#${id}`, text);
await page.click('#Button1');
await page.focus('#Button1');
await page.locator('#Window').screenshot({ path: output });
await browser.close();
