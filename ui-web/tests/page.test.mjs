// The browser edition end to end, in headless Chromium driven by
// playwright-core: the built page (SECTION_CALC_PAGE) served from inside
// this process on 127.0.0.1 and opened from file://. Results and error
// texts are held against the batch tool of the native build
// (SECTION_PROPS) for the same inputs. Every request that is not the page
// itself is refused and fails the test: the page must need nothing else.
//
//   SECTION_CALC_PAGE=build/web/section-calc.html \
//   SECTION_PROPS=build/dev/tools/section-props/section-props \
//   node --test ui-web/tests/page.test.mjs

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const examples = path.join(here, '..', '..', 'examples');
const chromiumPath = process.env.CHROMIUM || '/usr/bin/chromium';

// What the tests need from outside: a missing browser or driver skips them
// (exit status 77, which CTest reports as skipped), a missing page or batch
// tool fails them.
let chromium;
try {
  ({ chromium } = await import('playwright-core'));
} catch {
  console.error('SKIPPED: playwright-core is not installed; run `npm ci` in ui-web/tests (make web does)');
  process.exit(77);
}
if (!fs.existsSync(chromiumPath)) {
  console.error(`SKIPPED: no Chromium at ${chromiumPath} (scripts/install-deps.sh web installs it)`);
  process.exit(77);
}
const axeSource = fs.readFileSync(path.join(here, 'node_modules', 'axe-core', 'axe.min.js'), 'utf8');
const pagePath = process.env.SECTION_CALC_PAGE;
assert.ok(pagePath && fs.existsSync(pagePath), `the built page is missing: SECTION_CALC_PAGE=${pagePath}`);
const toolPath = process.env.SECTION_PROPS;
assert.ok(toolPath && fs.existsSync(toolPath),
  `the batch tool of the native build is missing: SECTION_PROPS=${toolPath} (make build makes it)`);

// ---- The window as it is designed ----------------------------------------------

// Every control: its parent, left, top, width, height (null where the
// control sizes itself to its caption) and caption.
const layout = [
  ['GroupBox1', 'Form1', 0, 48, 273, 193, '矩形、T形或箱形构件：'],
  ['GroupBox2', 'Form1', 0, 248, 273, 65, '环形构件：'],
  ['GroupBox3', 'Form1', 280, 48, 265, 169, '矩形挖空构件：'],
  ['GroupBox4', 'Form1', 280, 224, 265, 89, '计算结果：'],
  ['Button1', 'Form1', 280, 320, 89, 25, '运      行'],
  ['Button2', 'Form1', 384, 320, 89, 25, '退     出'],
  ['GroupBox5', 'Form1', 0, 0, 545, 41, '构件形式选择：'],
  ['rbtx', 'GroupBox5', 32, 16, 145, 17, '矩形、T形或箱形构件'],
  ['rbtj', 'GroupBox5', 256, 16, 97, 17, '矩形挖空构件'],
  ['rbth', 'GroupBox5', 432, 16, 73, 17, '环形构件'],
  ['Label1', 'GroupBox1', 8, 24, null, 13, '上翼缘或顶板宽度(m) BS='],
  ['Editbs', 'GroupBox1', 184, 24, 81, 21, ''],
  ['Label2', 'GroupBox1', 8, 48, null, 13, '上翼缘或顶板平均厚度(m) HS='],
  ['ediths', 'GroupBox1', 184, 48, 81, 21, ''],
  ['Label5', 'GroupBox1', 8, 72, null, 13, '两个最外侧腹板宽度之和(m) B11='],
  ['editb11', 'GroupBox1', 184, 72, 81, 21, ''],
  ['Label6', 'GroupBox1', 8, 96, null, 13, '室与室之间腹板宽度之和(m) B2='],
  ['editb2', 'GroupBox1', 184, 96, 81, 21, ''],
  ['Label7', 'GroupBox1', 8, 120, null, 13, '肋或腹板高度(m) HF='],
  ['edithf', 'GroupBox1', 184, 120, 81, 21, ''],
  ['Label3', 'GroupBox1', 8, 144, null, 13, '下翼缘或底板宽度(m) BX='],
  ['editbx', 'GroupBox1', 184, 144, 81, 21, ''],
  ['Label4', 'GroupBox1', 8, 168, null, 13, '下翼缘或底板平均厚度(m) HX='],
  ['edithx', 'GroupBox1', 184, 168, 81, 21, ''],
  ['Label9', 'GroupBox2', 8, 20, null, 13, '环形截面的外半径(m) R1='],
  ['editr1', 'GroupBox2', 184, 16, 81, 21, ''],
  ['Label8', 'GroupBox2', 8, 44, null, 13, '环形截面的内半径(m) R2='],
  ['editr2', 'GroupBox2', 184, 40, 81, 21, ''],
  ['Label10', 'GroupBox3', 8, 24, null, 13, '空心板的宽度(m) B='],
  ['editb', 'GroupBox3', 176, 24, 81, 21, ''],
  ['Label11', 'GroupBox3', 8, 48, null, 13, '空心板的厚度(m) H='],
  ['edith', 'GroupBox3', 176, 48, 81, 21, ''],
  ['Label12', 'GroupBox3', 8, 72, null, 13, '挖空部分的圆直径(m) D='],
  ['editd', 'GroupBox3', 176, 72, 81, 21, ''],
  ['Label13', 'GroupBox3', 8, 96, null, 13, '挖空的中间直线部分高度(m) H1='],
  ['edith1', 'GroupBox3', 176, 96, 81, 21, ''],
  ['Label14', 'GroupBox3', 8, 120, null, 13, '空洞间间隔厚度(m) B1='],
  ['editb1', 'GroupBox3', 176, 120, 81, 21, ''],
  ['Label15', 'GroupBox3', 8, 144, null, 13, '空洞个数(个) N='],
  ['editn', 'GroupBox3', 176, 144, 81, 21, ''],
  ['Label16', 'GroupBox4', 8, 20, null, 13, '构件面积(m2) A='],
  ['edita', 'GroupBox4', 176, 16, 81, 21, ''],
  ['Label17', 'GroupBox4', 8, 44, null, 13, '构件抗弯惯性矩(m4) II='],
  ['editii', 'GroupBox4', 176, 40, 81, 21, ''],
  ['Label18', 'GroupBox4', 8, 68, null, 13, '构件抗扭惯性矩(m4) IT='],
  ['editit', 'GroupBox4', 176, 64, 81, 21, ''],
];

// The families: radio button, and each symbol with its box, in the order of
// the selection handlers.
const families = {
  rect: { radio: 'rbtx', boxes: { BS: 'Editbs', HS: 'ediths', BX: 'editbx', HX: 'edithx', B11: 'editb11', B2: 'editb2', HF: 'edithf' } },
  slab: { radio: 'rbtj', boxes: { B: 'editb', H: 'edith', D: 'editd', H1: 'edith1', B1: 'editb1', N: 'editn' } },
  ring: { radio: 'rbth', boxes: { R1: 'editr1', R2: 'editr2' } },
};
const rectBoxes = Object.values(families.rect.boxes);
const slabBoxes = Object.values(families.slab.boxes);
const ringBoxes = Object.values(families.ring.boxes);
const resultBoxes = ['edita', 'editii', 'editit'];

// The tab sequence at start: every box, then the two buttons.
const startSequence = [
  'Editbs', 'ediths', 'editb11', 'editb2', 'edithf', 'editbx', 'edithx', 'editr1', 'editr2',
  'editb', 'edith', 'editd', 'edith1', 'editb1', 'editn', 'edita', 'editii', 'editit',
  'Button1', 'Button2',
];

// ---- The batch tool's texts -------------------------------------------------------

function parseCsv(text, delimiter) {
  const rows = [];
  let row = [];
  let cell = '';
  let quoted = false;
  for (let i = 0; i < text.length; i++) {
    const c = text[i];
    if (quoted) {
      if (c === '"' && text[i + 1] === '"') { cell += '"'; i++; } else if (c === '"') quoted = false;
      else cell += c;
    } else if (c === '"' && cell === '') quoted = true;
    else if (c === delimiter) { row.push(cell); cell = ''; } else if (c === '\r' || c === '\n') {
      if (c === '\r' && text[i + 1] === '\n') i++;
      row.push(cell); rows.push(row); row = []; cell = '';
    } else cell += c;
  }
  if (cell !== '' || row.length > 0) { row.push(cell); rows.push(row); }
  return rows;
}

function csvCell(text, delimiter) {
  return /["\r\n]/.test(text) || text.includes(delimiter) ? `"${text.replaceAll('"', '""')}"` : text;
}

// The batch tool's A, II, IT and error for each row of inputs (objects of
// symbol -> text), as the window must show them.
function batchTexts(symbols, rows, decimalPoint = '.') {
  const delimiter = decimalPoint === ',' ? ';' : ',';
  const input = [
    symbols.join(delimiter),
    ...rows.map((row) => symbols.map((s) => csvCell(row[s] ?? '', delimiter)).join(delimiter)),
  ].join('\n') + '\n';
  const args = decimalPoint === '.' ? [] : ['--decimal-point', decimalPoint];
  const output = execFileSync(toolPath, args, { input, encoding: 'utf8' });
  const [header, ...table] = parseCsv(output, delimiter);
  const column = (name) => header.indexOf(name);
  return table.map((cells) => ({
    results: ['A', 'II', 'IT'].map((name) => cells[column(name)]),
    error: cells[column('error')],
  }));
}

// The sheet columns of the batch tool (section-props --sheet), in its order:
// those of its header between the legacy results and the error column (the
// one table of section/sheet.h, which the page's panel is filled from too).
const sheetNames = (() => {
  const header = execFileSync(toolPath, ['--sheet'], { input: 'R1,R2\n0.5,0\n', encoding: 'utf8' }).split('\n')[0].split(',');
  return header.slice(header.indexOf('IT') + 1, header.indexOf('error'));
})();

// The batch tool's sheet for each row (symbol -> text, `cells` among them
// for a box, `nu` where a row gives one): each column's text and the
// drawing's message.
function batchSheets(symbols, rows, decimalPoint = '.') {
  const delimiter = decimalPoint === ',' ? ';' : ',';
  const boxes = symbols.includes('BS') ? [...symbols, 'cells'] : symbols;
  const withCells = rows.some((row) => 'nu' in row) ? [...boxes, 'nu'] : boxes;
  const input = [
    withCells.join(delimiter),
    ...rows.map((row) => withCells.map((s) => csvCell(row[s] ?? '', delimiter)).join(delimiter)),
  ].join('\n') + '\n';
  const args = ['--sheet', ...(decimalPoint === '.' ? [] : ['--decimal-point', decimalPoint])];
  const output = execFileSync(toolPath, args, { input, encoding: 'utf8' });
  const [header, ...table] = parseCsv(output, delimiter);
  assert.ok(header.includes('sheet_error'), `the batch tool writes no sheet: ${header}`);
  return table.map((cells) => ({
    values: Object.fromEntries(sheetNames.map((name) => [name, cells[header.indexOf(name)]])),
    error: cells[header.indexOf('sheet_error')],
  }));
}

// The rows of an example table of the repository, as symbol -> text.
function exampleRows(file, symbols) {
  const [header, ...table] = parseCsv(fs.readFileSync(path.join(examples, file), 'utf8'), ',');
  return table.map((cells) => Object.fromEntries(symbols.map((s) => [s, cells[header.indexOf(s)] ?? ''])));
}

// Inputs beyond the examples: signs, blanks, exponents, digits that the
// extended format rounds, and one row for each failure.
const extraRows = {
  rect: [
    { BS: '0.1', HS: '0.2', BX: '0.3', HX: '0.4', B11: '0.5', B2: '0.6', HF: '0.7' },
    { BS: ' 1.5 ', HS: '+0.25', BX: '1e-1', HX: '.5', B11: '5.', B2: '0', HF: '2.5E0' },
    { BS: '3.14159265358979323846', HS: '0.333333333333333333', BX: '1', HX: '0.1', B11: '0.7', B2: '0.35', HF: '1.9' },
    { BS: '0', HS: '0', BX: '0', HX: '0', B11: '0', B2: '0', HF: '0' },
    { BS: '1', HS: '1', BX: '0', HX: '0', B11: '-1', B2: '0', HF: '1' },
    { BS: '1e400', HS: '1', BX: '0', HX: '0', B11: '1', B2: '0', HF: '1' },
    { BS: '1,5', HS: '1', BX: '0', HX: '0', B11: '1', B2: '0', HF: '1' },
    { BS: '', HS: '1', BX: '0', HX: '0', B11: '1', B2: '0', HF: '1' },
  ],
  slab: [
    { B: '1.1', H: '0.45', D: '0.3', H1: '0.05', B1: '0.12', N: '3' },
    { B: '2', H: '0.6', D: '', H1: '0.2', B1: '', N: '1' },
    { B: '', H: '', D: '', H1: '', B1: '', N: '' },
    { B: '1', H: '0.5', D: '0.3', H1: '0.1', B1: '0.1', N: 'two' },
  ],
  ring: [
    { R1: '0.7', R2: '0.3' },
    { R1: '1e-3', R2: '' },
    { R1: '123456.789', R2: '0.001' },
    { R1: '1e200', R2: '' },
    { R1: ' 0.5', R2: '-' },
    { R1: '1\u0000x', R2: '' }, // a NUL character is part of the text
  ],
};

function familyCases(family) {
  const symbols = Object.keys(families[family].boxes);
  const file = { rect: 'sections.csv', slab: 'hollow-slabs.csv', ring: 'rings.csv' }[family];
  const rows = [...exampleRows(file, symbols), ...extraRows[family]];
  const texts = batchTexts(symbols, rows);
  return rows.map((row, i) => ({ row, ...texts[i] }));
}

// ---- The page, its server and its browser ---------------------------------------------

const pageBytes = fs.readFileSync(pagePath);
// Names the page is served under: its own, and two that show the title rule.
const servedPaths = new Set(['/section-calc.html', '/SECTION.Main.html', '/My.Apps/calc.html', '/a\u0000b.html', '/']);
const serverRequests = [];
let server;
let origin;
let browser;

before(async () => {
  server = http.createServer((request, response) => {
    serverRequests.push(request.url);
    const url = new URL(request.url, 'http://127.0.0.1');
    if (request.method === 'GET' && servedPaths.has(decodeURIComponent(url.pathname))) {
      response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8', 'Cache-Control': 'no-store' });
      response.end(pageBytes);
    } else {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  origin = `http://127.0.0.1:${server.address().port}`;
  // (CI runs as root, where Chromium needs --no-sandbox; a container's small
  // /dev/shm is left alone.)
  browser = await chromium.launch({
    executablePath: chromiumPath,
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage', '--lang=en-US'],
  });
});

after(async () => {
  await browser?.close();
  await new Promise((resolve) => server?.close(resolve));
  // The server saw nothing but the page.
  for (const url of serverRequests) {
    assert.ok(servedPaths.has(decodeURIComponent(new URL(url, origin).pathname)), `a request for ${url}`);
  }
});

const fileUrl = pathToFileURL(path.resolve(pagePath)).href;
const servedUrl = (name = '/section-calc.html') => `${origin}${name}`;
const transports = { 'served on 127.0.0.1': () => servedUrl(), 'opened from file://': () => fileUrl };

// A browser context that refuses every request but those for the pages
// opened in it, and remembers them; `check()` fails on anything else.
async function newContext(options = {}) {
  const context = await browser.newContext({
    viewport: { width: 800, height: 600 }, deviceScaleFactor: 1, locale: 'en-US', ...options,
  });
  const opened = new Set();
  const foreign = [];
  const errors = [];
  await context.route('**/*', (route) => {
    const url = route.request().url();
    if (opened.has(url)) return route.continue();
    foreign.push(url);
    return route.abort('blockedbyclient');
  });
  context.on('request', (request) => {
    if (!opened.has(request.url())) foreign.push(request.url());
  });
  context.on('page', (page) => {
    page.on('pageerror', (error) => errors.push(error.message));
    page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  });
  return {
    context,
    async open(url, page = null) {
      opened.add(url);
      page ??= await context.newPage();
      await page.goto(url);
      await page.waitForFunction(() => document.documentElement.dataset.state === 'ready');
      return page;
    },
    allow: (url) => opened.add(url),
    // Errors that a test causes on purpose and checks itself.
    expected: [],
    check() {
      assert.deepEqual(foreign, [], 'requests beyond the page');
      assert.deepEqual(errors.filter((e) => !this.expected.some((pattern) => pattern.test(e))), [], 'errors in the page');
    },
    close: () => context.close(),
  };
}

// One context and page for a test; the requests are checked at its end.
async function withPage(url, body, options = {}) {
  const session = await newContext(options);
  try {
    const page = await session.open(url);
    await body(page, session);
    session.check();
  } finally {
    await session.close();
  }
}

const value = (page, id) => page.inputValue(`#${id}`);
const results = (page) => Promise.all(resultBoxes.map((id) => value(page, id)));
const focused = (page) => page.evaluate(() => document.activeElement?.id ?? '');
const visible = (page, id) => page.evaluate((i) => getComputedStyle(document.getElementById(i)).visibility === 'visible', id);
const checked = (page, id) => page.evaluate((i) => document.getElementById(i).getAttribute('aria-checked') === 'true', id);
const errorOpen = (page) => page.evaluate(() => document.getElementById('ErrorBox').open);
const errorText = (page) => page.evaluate(() => document.getElementById('ErrorText').textContent);
const selection = (page, id) => page.evaluate((i) => {
  const box = document.getElementById(i);
  return [box.selectionStart, box.selectionEnd];
}, id);

async function fillFamily(page, family, row) {
  for (const [symbol, id] of Object.entries(families[family].boxes)) await page.fill(`#${id}`, row[symbol] ?? '');
}

// The page's accessibility faults found by axe-core, as "rule: element" lines.
async function axeViolations(page) {
  // Put in through the browser's developer interface, which the page's
  // content security policy does not govern.
  await page.evaluate(axeSource);
  const violations = await page.evaluate(async () => (await axe.run(document)).violations
    .flatMap((v) => v.nodes.map((node) => `${v.id}: ${node.target.join(' ')}`)));
  return violations;
}

// Where the page's parts stand in the viewport, and whether it scrolls sideways.
const geometry = (page) => page.evaluate(() => {
  const box = (id) => {
    const element = document.getElementById(id);
    if (element === null) return null;
    const { left, top, right, bottom, width, height } = element.getBoundingClientRect();
    return { left, top, right, bottom, width, height };
  };
  return {
    viewport: [document.documentElement.clientWidth, innerHeight],
    scrollWidth: document.documentElement.scrollWidth,
    window: box('Window'), form: box('Form1'), run: box('Button1'), exit: box('Button2'),
    errorBox: document.getElementById('ErrorBox').open ? box('ErrorBox') : null,
  };
});

// Every column of the page's sheet, J and its error among them, is the batch
// tool's --sheet text to the character: the solver gives the same bits in
// WebAssembly as natively (no vector code, sin and cos of its own).
function assertSheet(shown, expected, label) {
  assert.deepEqual(shown, expected, label);
}

// The panel's values as the page holds them (data-value), and its message,
// once the sheet is complete.
async function sheetShown(page) {
  await page.waitForFunction(() => document.getElementById('Sheet').dataset.state === 'ready');
  return page.evaluate((names) => ({
    values: Object.fromEntries(names.map((n) => [n, document.getElementById(`Sheet-${n}`).dataset.value ?? ''])),
    error: document.getElementById('Sheet-error').textContent,
  }), sheetNames);
}

// What the drawing shows: the material's extent in CSS pixels, the symbols
// on its dimension lines (each labelled "symbol = value"), its title (up to
// the labels it names as left out) and the drawing's message.
const drawingShown = (page) => page.evaluate(() => {
  const material = document.querySelector('#SectionDrawing path.material');
  const box = material?.getBBox();
  return {
    extent: box ? [box.width, box.height] : null,
    symbols: [...document.querySelectorAll('#SectionDrawing .dimensions text')].map((t) => t.textContent.split(' = ')[0]).sort(),
    labels: [...document.querySelectorAll('#SectionDrawing .dimensions text')].map((t) => t.textContent),
    title: document.getElementById('SectionDrawingTitle').textContent.split('; ')[0],
    message: document.getElementById('SectionDrawing-message').textContent,
  };
});

async function closeError(page) {
  await page.keyboard.press('Enter');
  assert.equal(await errorOpen(page), false, 'Enter closes the error box');
}

// ---- The tests ----------------------------------------------------------------------

describe('the page', () => {
  test('is one file that asks for nothing but itself, its font\'s licence beside it', async () => {
    const licence = fs.readFileSync(path.join(path.dirname(pagePath), 'wqy-microhei-copyright.txt'), 'utf8');
    assert.match(licence, /WenQuanYi Micro Hei/);
    assert.match(licence, /License: Apache-2.0 or GPL-3\+ with Font exception/);
    for (const [name, url] of Object.entries(transports)) {
      await withPage(url(), async (page) => {
        const outside = await page.evaluate(() => [...document.querySelectorAll('[src], [href]')]
          .map((e) => e.getAttribute('src') ?? e.getAttribute('href'))
          .filter((address) => !address.startsWith('data:')));
        assert.deepEqual(outside, [], `${name}: addresses in the page`);
      });
    }
  });

  test('runs only its own scripts, named by their hashes', async () => {
    await withPage(servedUrl(), async (page, session) => {
      session.expected.push(/^Executing inline script violates the following Content Security Policy directive/);
      const policy = await page.evaluate(() => document.querySelector('meta[http-equiv="Content-Security-Policy"]').content);
      const scriptSources = policy.split(';').map((d) => d.trim().split(/\s+/)).find(([name]) => name === 'script-src').slice(1);
      assert.ok(!scriptSources.includes("'unsafe-inline'"), policy);
      const hashes = scriptSources.filter((source) => source.startsWith("'sha256-"));
      assert.equal(hashes.length, await page.evaluate(() => document.scripts.length), 'one hash for each script');
      // A script put into the page as markup would (an injection) does not run.
      const outcome = await page.evaluate(() => new Promise((resolve) => {
        document.addEventListener('securitypolicyviolation', (event) => resolve({ ran: window.injected === true, directive: event.effectiveDirective }), { once: true });
        const script = document.createElement('script');
        script.textContent = 'window.injected = true;';
        document.body.append(script);
      }));
      assert.deepEqual(outcome, { ran: false, directive: 'script-src-elem' });
    });
  });

  test('fits a phone\'s screen: the window scaled as a whole, the error box inside', async () => {
    await withPage(servedUrl(), async (page) => {
      const shape = await geometry(page);
      assert.ok(shape.scrollWidth <= shape.viewport[0], `no sideways scrolling: ${JSON.stringify(shape)}`);
      assert.ok(shape.window.left >= 0 && shape.window.right <= shape.viewport[0], 'the window in the viewport');
      const scale = shape.window.width / 555;
      assert.ok(scale > 0.6 && scale < 0.7, `scaled to the width: ${scale}`);
      assert.ok(Math.abs(shape.window.height - 378 * scale) < 0.05, 'its height in proportion');
      // Every control where the layout puts it, in the window's scale.
      const measured = await page.evaluate((ids) => {
        const form = document.getElementById('Form1').getBoundingClientRect();
        return ids.map((id) => {
          const box = document.getElementById(id).getBoundingClientRect();
          return [box.left - form.left, box.top - form.top, box.width, box.height];
        });
      }, layout.map(([id]) => id));
      const origins = { Form1: [0, 0] };
      for (const [id, parent, left, top] of layout) {
        if (id.startsWith('GroupBox')) origins[id] = [origins[parent][0] + left, origins[parent][1] + top];
      }
      for (const [i, [id, parent, left, top, width, height]] of layout.entries()) {
        const [x, y] = origins[parent];
        const designed = [x + left, y + top, width ?? measured[i][2] / scale, height].map((v) => v * scale);
        for (const [k, name] of ['left', 'top', 'width', 'height'].entries()) {
          assert.ok(Math.abs(measured[i][k] - designed[k]) < 0.1, `${id}: ${name} ${measured[i][k]}, designed ${designed[k]}`);
        }
      }
      // The panel flows below the window, inside the viewport's width.
      const panel = await page.evaluate(() => {
        const box = document.getElementById('Sheet').getBoundingClientRect();
        return { left: box.left, right: box.right, top: box.top };
      });
      assert.ok(panel.top >= shape.window.bottom && panel.left >= 0 && panel.right <= shape.viewport[0], `the panel: ${JSON.stringify(panel)}`);
      // It works as ever, by touch.
      await page.tap('#rbth');
      await page.tap('#editr1');
      await page.keyboard.type('0.5');
      await page.tap('#Button1');
      assert.deepEqual(await results(page), batchTexts(['R1', 'R2'], [{ R1: '0.5' }])[0].results);
      // An error box with a long message stays inside the viewport.
      await page.fill('#editr1', `${'9'.repeat(5000)} ${'x'.repeat(300)}`);
      await page.tap('#Button1');
      const { errorBox, viewport } = await geometry(page);
      assert.ok(errorBox.left >= 0 && errorBox.top >= 0 && errorBox.right <= viewport[0] && errorBox.bottom <= viewport[1],
        `the error box ${JSON.stringify(errorBox)} in ${viewport}`);
      await page.tap('#ErrorOk');
      assert.equal(await errorOpen(page), false);
    }, { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  });

  test('reaches Run and Exit without sideways scrolling at 200 % zoom in a 1280 x 720 browser', async () => {
    // Zoomed to 200 %, such a browser lays the page out in 640 x 360 CSS pixels.
    await withPage(servedUrl(), async (page) => {
      const shape = await geometry(page);
      assert.ok(shape.scrollWidth <= shape.viewport[0], `no sideways scrolling: ${JSON.stringify(shape)}`);
      assert.deepEqual([shape.window.width, shape.window.height], [555, 378], 'the window at its size');
      for (const button of ['run', 'exit']) {
        assert.ok(shape[button].left >= 0 && shape[button].right <= shape.viewport[0], `${button}: ${JSON.stringify(shape[button])}`);
      }
      await page.click('#Button1');
      assert.deepEqual(await results(page), ['0', '0', '0']);
    }, { viewport: { width: 640, height: 360 }, deviceScaleFactor: 2 });
  });

  test('serves assistive technology: languages, one heading, a visible focus, announcements, no axe faults', async () => {
    await withPage(servedUrl(), async (page) => {
      assert.deepEqual(await axeViolations(page), [], 'at start');
      const marks = await page.evaluate(() => ({
        page: document.documentElement.lang,
        english: ['ErrorText', 'ErrorOk'].map((id) => document.getElementById(id).lang),
        headings: [...document.querySelectorAll('h1')].map((h) => h.textContent),
      }));
      assert.deepEqual(marks, { page: 'zh-CN', english: ['en', 'en'], headings: ['截面几何性质计算'] });
      // The focused box shows a mark round it; one without the focus none.
      const outline = (id) => page.evaluate((i) => {
        const style = getComputedStyle(document.getElementById(i));
        return style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 1;
      }, id);
      await page.focus('#ediths');
      assert.deepEqual([await outline('ediths'), await outline('Editbs')], [true, false], 'the focus mark');
      // Each Run is announced, also one that gives the same texts again.
      await page.evaluate(() => {
        window.announced = [];
        new MutationObserver(() => window.announced.push(document.getElementById('Announcer').textContent))
          .observe(document.getElementById('Announcer'), { childList: true, subtree: true, characterData: true });
      });
      await page.click('#rbth');
      await page.fill('#editr1', '0.5');
      await page.click('#Button1');
      await page.click('#Button1');
      const ring = batchTexts(['R1', 'R2'], [{ R1: '0.5' }])[0].results;
      const line = `A = ${ring[0]}, II = ${ring[1]}, IT = ${ring[2]}`;
      assert.deepEqual(await page.evaluate(() => window.announced), [line, line], 'two Runs, two announcements');
      assert.deepEqual(await axeViolations(page), [], 'after a Run');
      await sheetShown(page);
      assert.deepEqual(await axeViolations(page), [], 'with the sheet shown');
      await page.fill('#editr1', '0,5');
      await page.click('#Button1');
      assert.deepEqual(await axeViolations(page), [], 'with the error box open');
      await closeError(page);
      assert.deepEqual(await page.evaluate(() => window.announced), [line, line], 'a failed Run announces no results');
    });
  });

  test('lays every control out at the designed pixels', async () => {
    await withPage(servedUrl(), async (page) => {
      const measured = await page.evaluate((rows) => {
        const form = document.getElementById('Form1').getBoundingClientRect();
        return rows.map(([id]) => {
          const element = document.getElementById(id);
          const box = element.getBoundingClientRect();
          const text = document.createRange();
          text.selectNodeContents(element);
          const caption = element.classList.contains('frame')
            ? element.querySelector('.caption').textContent
            : element instanceof HTMLInputElement ? element.value : element.textContent;
          return {
            id, parent: element.parentElement.id, left: box.left - form.left, top: box.top - form.top,
            width: box.width, height: box.height, textWidth: text.getBoundingClientRect().width, caption,
          };
        });
      }, layout);
      const origins = { Form1: [0, 0] };
      for (const [id, parent, left, top] of layout) {
        if (id.startsWith('GroupBox')) origins[id] = [origins[parent][0] + left, origins[parent][1] + top];
      }
      for (const [i, [id, parent, left, top, width, height, caption]] of layout.entries()) {
        const m = measured[i];
        const [x, y] = origins[parent];
        assert.equal(m.parent, parent, `${id}: parent`);
        assert.deepEqual([m.left, m.top, m.height], [x + left, y + top, height], `${id}: left, top, height`);
        // A label is as wide as its caption in the window font.
        assert.equal(m.width, width ?? m.textWidth, `${id}: width`);
        assert.equal(m.caption, caption, `${id}: caption`);
      }
      const window = await page.evaluate(() => {
        const size = (id) => {
          const box = document.getElementById(id).getBoundingClientRect();
          return [box.width, box.height];
        };
        return {
          window: size('Window'), form: size('Form1'),
          children: [...document.getElementById('Form1').children].map((e) => e.id),
          caption: document.getElementById('TitleBar').textContent,
          font: ['fontSize', 'fontFamily'].map((p) => getComputedStyle(document.getElementById('Editbs'))[p]),
          fontLoaded: document.fonts.check('11px "Section WenQuanYi Micro Hei"', '截面'),
        };
      });
      assert.deepEqual(window.window, [555, 378], 'the window with its title bar');
      assert.deepEqual(window.form, [545, 345], 'the client area');
      assert.deepEqual(window.children, ['GroupBox1', 'GroupBox2', 'GroupBox3', 'GroupBox4', 'Button1', 'Button2', 'GroupBox5']);
      assert.equal(window.caption, '截面几何性质计算');
      assert.equal(window.font[0], '11px');
      assert.match(window.font[1], /^"Section WenQuanYi Micro Hei"/);
      assert.equal(window.fontLoaded, true, 'the embedded font is in use');
    });
  });

  for (const [family, { radio }] of Object.entries(families)) {
    test(`runs the ${family} family as the batch tool does`, async () => {
      const cases = familyCases(family);
      for (const [name, url] of Object.entries(transports)) {
        await withPage(url(), async (page) => {
          await page.click(`#${radio}`);
          let shown = ['', '', ''];
          for (const { row, results: expected, error } of cases) {
            const label = `${name}: ${JSON.stringify(row)}`;
            await fillFamily(page, family, row);
            await page.click('#Button1');
            if (error) {
              assert.equal(await errorOpen(page), true, `${label}: an error box`);
              assert.equal(await errorText(page), error, label);
              await closeError(page);
              assert.deepEqual(await results(page), shown, `${label}: the results stay`);
            } else {
              assert.equal(await errorOpen(page), false, `${label}: no error box`);
              assert.deepEqual(await results(page), expected, label);
              shown = expected;
            }
          }
        });
      }
    });
  }

  test('shows each failure in a modal error box and goes on', async () => {
    const tSection = { BS: '2', HS: '0.25', BX: '0', HX: '0', B11: '0.5', B2: '0', HF: '1' };
    const failures = [
      ['an empty box', { ...tSection, BS: '' }, "'' is not a valid floating point value."],
      ['a blank and a comma', { ...tSection, HF: ' 1,5' }, "' 1,5' is not a valid floating point value."],
      ['all inputs 0', { BS: '0', HS: '0', BX: '0', HX: '0', B11: '0', B2: '0', HF: '0' }, 'Invalid floating point operation.'],
      ['areas that cancel', { BS: '1', HS: '1', BX: '0', HX: '0', B11: '-1', B2: '0', HF: '1' }, 'Floating point division by zero.'],
      ['1e400', { ...tSection, HS: '1e400' }, 'Floating point overflow.'],
    ];
    await withPage(servedUrl(), async (page) => {
      await page.click('#rbtx');
      await fillFamily(page, 'rect', tSection);
      await page.click('#Button1');
      const fresh = await results(page);
      assert.deepEqual(fresh, ['1', '0.141927083333333', '0.0382057456970215']);
      for (const [name, row, message] of failures) {
        await fillFamily(page, 'rect', row);
        await page.focus('#Button1');
        await page.keyboard.press('Enter');
        const box = await page.evaluate(() => {
          const dialog = document.getElementById('ErrorBox');
          return {
            open: dialog.open, modal: dialog.matches(':modal'), role: dialog.getAttribute('role'),
            caption: document.getElementById('ErrorCaption').textContent,
            text: document.getElementById('ErrorText').textContent,
            focus: document.activeElement.id, buttons: dialog.querySelectorAll('button').length,
            icon: dialog.querySelectorAll('svg.stop').length,
          };
        });
        assert.deepEqual(box, {
          open: true, modal: true, role: 'alertdialog', caption: 'section-calc', text: message,
          focus: 'ErrorOk', buttons: 1, icon: 1,
        }, name);
        assert.deepEqual(await results(page), fresh, `${name}: the results stay`);
        // While it is open the window takes no input.
        const rbth = await page.locator('#rbth').boundingBox();
        await page.mouse.click(rbth.x + 5, rbth.y + 8);
        await page.keyboard.type('9');
        assert.equal(await checked(page, 'rbth'), false, `${name}: a click on the window`);
        assert.equal(await value(page, 'Editbs'), row.BS, `${name}: a key`);
        await page.keyboard.press('Escape');
        assert.equal(await errorOpen(page), false, `${name}: Esc closes the box too`);
        assert.equal(await focused(page), 'Button1', `${name}: the focus comes back`);
      }
      // Nothing of the failures is left behind in the arithmetic.
      await fillFamily(page, 'rect', tSection);
      await page.click('#Button1');
      assert.deepEqual(await results(page), fresh);
      // Enter closes the box, and the focus is where it was.
      await page.fill('#Editbs', 'x');
      await page.click('#Button1');
      await closeError(page);
      assert.equal(await focused(page), 'Button1');
    });
  });

  test('shows a rejected text as plain text, whole, in its order', async () => {
    const message = (text) => `'${text}' is not a valid floating point value.`;
    const texts = [
      ['markup', '<img src="x" onerror="document.title=1">&amp;'],
      ['right-to-left letters', 'שלום 1.5 مرحبا'],
      ['a percent sign', '%s %d 100%'],
      ['a long paste', `${'9'.repeat(60000)}.5`],
      ['NUL characters', '1\u0000x\u0000'],
    ];
    await withPage(servedUrl(), async (page) => {
      await page.click('#rbth');
      for (const [name, text] of texts) {
        await page.fill('#editr1', text);
        assert.equal(await value(page, 'editr1'), text, `${name}: the box holds the whole text`);
        await page.click('#Button1');
        assert.equal(await errorText(page), message(text), name);
        const shown = await page.evaluate(() => {
          const element = document.getElementById('ErrorText');
          getSelection().selectAllChildren(element);
          const copied = getSelection().toString();
          getSelection().removeAllRanges();
          const box = document.getElementById('ErrorBox').getBoundingClientRect();
          return {
            dir: element.getAttribute('dir'), elements: [...element.querySelectorAll('*')].map((e) => e.tagName),
            copied, fits: box.bottom <= innerHeight && box.right <= innerWidth, title: document.title,
          };
        });
        assert.deepEqual(shown, {
          dir: 'ltr', elements: ['BDI'], copied: message(text), fits: true, title: '截面几何性质计算',
        }, name);
        await closeError(page);
      }
    });
  });

  test('keeps the focus on OK while the error box is open, whatever is clicked', async () => {
    // Places to click, each as a point in the page.
    const strays = [
      ['the page background', async (page) => ({ x: page.viewportSize().width - 5, y: page.viewportSize().height - 5 })],
      ['the window\'s title bar', async (page) => { const b = await page.locator('#TitleBar').boundingBox(); return { x: b.x + 100, y: b.y + 10 }; }],
      ['a label of the window', async (page) => { const b = await page.locator('#Label9').boundingBox(); return { x: b.x + 5, y: b.y + 5 }; }],
      ['a box of the window', async (page) => { const b = await page.locator('#editr1').boundingBox(); return { x: b.x + 5, y: b.y + 5 }; }],
      ['the error box\'s caption', async (page) => { const b = await page.locator('#ErrorCaption').boundingBox(); return { x: b.x + 5, y: b.y + 10 }; }],
      ['the error box\'s text', async (page) => { const b = await page.locator('#ErrorText').boundingBox(); return { x: b.x + 20, y: b.y + 5 }; }],
      ['the error box\'s button row', async (page) => { const b = await page.locator('#ErrorBox .buttons').boundingBox(); return { x: b.x + 5, y: b.y + 5 }; }],
    ];
    await withPage(servedUrl(), async (page) => {
      await page.click('#rbth');
      for (const [name, where] of strays) {
        for (const close of ['Enter', ' ']) {
          await page.fill('#editr1', 'x');
          await page.click('#Button1');
          const { x, y } = await where(page);
          await page.mouse.click(x, y);
          assert.equal(await focused(page), 'ErrorOk', `${name}: the focus after the click`);
          await page.keyboard.press('Tab');
          assert.equal(await focused(page), 'ErrorOk', `${name}: Tab`);
          await page.keyboard.press('Shift+Tab');
          assert.equal(await focused(page), 'ErrorOk', `${name}: Shift+Tab`);
          await page.keyboard.press(close);
          assert.equal(await errorOpen(page), false, `${name}: ${JSON.stringify(close)} closes the box`);
          assert.equal(await focused(page), 'Button1', `${name}: the focus comes back`);
        }
      }
    });
  });

  test('balances the directional controls of a rejected text on the screen, copies it exactly', async () => {
    // A PDI that closes nothing in the text, then an override left open.
    const text = 'x\u2069\u202Eabc';
    const message = `'${text}' is not a valid floating point value.`;
    await withPage(servedUrl(), async (page) => {
      await page.click('#rbth');
      await page.fill('#editr1', text);
      await page.click('#Button1');
      const seen = await page.evaluate(() => {
        const element = document.getElementById('ErrorText');
        getSelection().selectAllChildren(element);
        const copy = new ClipboardEvent('copy', { clipboardData: new DataTransfer(), bubbles: true, cancelable: true });
        element.dispatchEvent(copy);
        getSelection().removeAllRanges();
        return {
          isolated: element.querySelector('bdi').textContent,
          after: element.lastChild.textContent,
          copied: copy.clipboardData.getData('text/plain'),
        };
      });
      assert.deepEqual(seen, {
        isolated: 'x\u202Eabc\u202C', after: "' is not a valid floating point value.", copied: message,
      });
      await closeError(page);
    });
  });

  test('takes its error box caption from the file name', async () => {
    const names = [
      ['/SECTION.Main.html', 'Section'],
      ['/My.Apps/calc.html', 'calc'],
      ['/a%00b.html', 'a\u0000b'], // a NUL is a character of the title
      ['/', ''],
    ];
    for (const [name, title] of [...names.map(([n, t]) => [servedUrl(n), t]), [fileUrl, 'section-calc']]) {
      await withPage(name, async (page) => {
        await page.click('#rbtx');
        await page.click('#Button1');
        assert.equal(await page.textContent('#ErrorCaption'), title, name);
        assert.equal(await errorText(page), "'' is not a valid floating point value.");
      });
    }
  });

  test('moves the focus with Tab and the arrow keys as designed', async () => {
    await withPage(servedUrl(), async (page) => {
      assert.equal(await focused(page), 'Editbs', 'the focus at start');
      const walk = async (key, count) => {
        const seen = [];
        for (let i = 0; i < count; i++) {
          await page.keyboard.press(key);
          seen.push(await focused(page));
        }
        return seen;
      };
      // Before a member type is chosen no radio button is a tab stop.
      assert.deepEqual(await walk('Tab', 20), [...startSequence.slice(1), 'Editbs']);
      assert.deepEqual(await walk('Shift+Tab', 20), [...startSequence].reverse());

      await page.click('#rbtj');
      const slabSequence = [...slabBoxes, ...resultBoxes, 'Button1', 'Button2', 'rbtj'];
      assert.equal(await focused(page), 'rbtj');
      assert.deepEqual(await walk('Tab', slabSequence.length), slabSequence);
      assert.deepEqual(await walk('Shift+Tab', 2), ['Button2', 'Button1']);

      // The arrow keys move through the radio buttons, wrapping around, and
      // check the one they reach.
      await page.focus('#rbtj');
      for (const [key, to] of [['ArrowRight', 'rbth'], ['ArrowDown', 'rbtx'], ['ArrowLeft', 'rbth'], ['ArrowUp', 'rbtj'], ['ArrowUp', 'rbtx'], ['ArrowLeft', 'rbth']]) {
        await page.keyboard.press(key);
        assert.equal(await focused(page), to, key);
        const marks = await Promise.all(['rbtx', 'rbtj', 'rbth'].map((id) => checked(page, id)));
        assert.deepEqual(marks, ['rbtx', 'rbtj', 'rbth'].map((id) => id === to), `${key}: checked`);
        assert.equal(await visible(page, 'editr1'), to === 'rbth', `${key}: the annular boxes`);
        assert.equal(await visible(page, 'Editbs'), to === 'rbtx', `${key}: the rectangular boxes`);
      }
      // rbth is checked now: Tab goes on from it to the first visible box.
      assert.deepEqual(await walk('Tab', 1), ['editr1']);
      assert.deepEqual(await walk('Shift+Tab', 1), ['rbth']);
    });
  });

  test('presses only a focused button from the keyboard', async () => {
    await withPage(servedUrl(), async (page) => {
      await page.keyboard.type('1');
      await page.keyboard.press('Enter');
      await page.keyboard.press('Escape');
      assert.deepEqual(await results(page), ['', '', ''], 'Enter and Esc in a box start nothing');
      await page.focus('#Button1');
      await page.keyboard.press('Escape');
      assert.deepEqual(await results(page), ['', '', ''], 'Esc on the button starts nothing');
      await page.keyboard.press('Enter');
      assert.deepEqual(await results(page), ['0', '0', '0'], 'Enter on Run before any choice');
      await page.fill('#edita', 'typed');
      await page.focus('#Button1');
      await page.keyboard.press(' ');
      assert.deepEqual(await results(page), ['0', '0', '0'], 'Space on Run');
      assert.equal(await page.textContent('#Announcer'), 'A = 0, II = 0, IT = 0', 'the results are announced');
    });
  });

  test('selects a box\'s text when the keyboard focuses it, not on a click', async () => {
    await withPage(servedUrl(), async (page) => {
      await page.fill('#Editbs', '12.5');
      await page.fill('#ediths', '0.25');
      await page.focus('#Editbs');
      await page.keyboard.press('Tab');
      assert.deepEqual(await selection(page, 'ediths'), [0, 4], 'Tab');
      await page.keyboard.press('Shift+Tab');
      assert.deepEqual(await selection(page, 'Editbs'), [0, 4], 'Shift+Tab');
      await page.click('#ediths');
      const [start, end] = await selection(page, 'ediths');
      assert.equal(start, end, 'a click places the caret');
      // A click on a label does nothing.
      await page.click('#Label1');
      assert.equal(await focused(page), 'ediths', 'a click on a label');
    });
  });

  test('switches the member type as designed', async () => {
    await withPage(servedUrl(), async (page) => {
      await page.fill('#editr1', '0.5');
      await page.click('#rbtj');
      for (const id of [...rectBoxes, ...ringBoxes]) assert.equal(await visible(page, id), false, `${id} hidden`);
      for (const id of [...slabBoxes, ...resultBoxes]) assert.equal(await visible(page, id), true, `${id} shown`);
      for (const id of ['Label1', 'Label9', 'GroupBox1', 'GroupBox2']) assert.equal(await visible(page, id), true, `${id} stays`);
      await page.click('#rbtx');
      assert.equal(await visible(page, 'editr1'), false);
      await page.click('#rbth');
      await page.click('#rbth');
      assert.equal(await visible(page, 'editr1'), true);
      assert.equal(await value(page, 'editr1'), '0.5', 'a hidden box keeps its text');
      await page.click('#Button1');
      const ring = batchTexts(['R1', 'R2'], [{ R1: '0.5', R2: '' }])[0].results;
      assert.deepEqual(await results(page), ring);
      await page.click('#rbtj');
      assert.deepEqual(await results(page), ring, 'the results stay with another member type');

      // A result box keeps what the user typed until a Run succeeds; a Run
      // that writes the text a box holds leaves its caret and selection.
      await page.click('#rbth');
      await page.fill('#editii', 'typed');
      await page.fill('#editr1', 'x');
      await page.click('#Button1');
      await closeError(page);
      assert.equal(await value(page, 'editii'), 'typed');
      await page.fill('#editr1', '0.5');
      await page.click('#Button1');
      assert.deepEqual(await results(page), ring);
      await page.evaluate(() => document.getElementById('edita').setSelectionRange(2, 5));
      await page.click('#Button1');
      assert.deepEqual(await selection(page, 'edita'), [2, 5], 'the same text is not written again');
    });
  });

  test('labels every box and names the controls for assistive technology', async () => {
    await withPage(servedUrl(), async (page) => {
      const labelled = await page.evaluate(() => [...document.querySelectorAll('#Form1 input')]
        .map((box) => [box.id, [...box.labels].map((label) => label.textContent)]));
      // In the layout table each label comes right before its box.
      const pairs = layout.flatMap(([id, , , , , , caption], i) => (id.startsWith('Label') ? [[layout[i + 1][0], [caption]]] : []));
      assert.deepEqual(Object.fromEntries(labelled), Object.fromEntries(pairs));
      const roles = await page.evaluate(() => ['GroupBox5', 'rbtx', 'ErrorBox', 'Announcer']
        .map((id) => document.getElementById(id).getAttribute('role')));
      assert.deepEqual(roles, ['radiogroup', 'radio', 'alertdialog', 'status']);
      assert.equal(await page.getAttribute('#Announcer', 'aria-live'), 'polite');
      const maxLengths = await page.evaluate(() => [...document.querySelectorAll('input')].filter((b) => b.maxLength !== -1).length);
      assert.equal(maxLengths, 0, 'no box limits its length');
    });
  });

  test('reads and shows numbers with the separator of the browser language', async () => {
    const rows = [{ R1: '0,5', R2: '0,25' }, { R1: '0.5', R2: '' }];
    const german = batchTexts(['R1', 'R2'], rows, ',');
    assert.equal(german[1].error, "'0.5' is not a valid floating point value.");
    for (const [name, url] of Object.entries(transports)) {
      await withPage(url(), async (page) => {
        assert.equal(await page.evaluate(() => navigator.language), 'de-DE');
        await page.click('#rbth');
        await fillFamily(page, 'ring', rows[0]);
        await page.click('#Button1');
        assert.deepEqual(await results(page), german[0].results, name);
        await fillFamily(page, 'ring', rows[1]);
        await page.click('#Button1');
        assert.equal(await errorText(page), german[1].error, name);
        await closeError(page);
      }, { locale: 'de-DE' });
    }
  });

  test('takes a new separator when the browser language changes', async () => {
    await withPage(servedUrl(), async (page, session) => {
      await page.click('#rbth');
      await page.fill('#editr1', '0.5');
      await page.click('#Button1');
      assert.equal(await value(page, 'edita'), '0.78539815');
      const cdp = await session.context.newCDPSession(page);
      await cdp.send('Emulation.setLocaleOverride', { locale: 'ar-EG' });
      await page.evaluate(() => window.dispatchEvent(new Event('languagechange')));
      assert.equal(await value(page, 'edita'), '0.78539815', 'the boxes keep their texts');
      await page.click('#Button1');
      assert.equal(await errorText(page), "'0.5' is not a valid floating point value.");
      await closeError(page);
      await page.fill('#editr1', '0\u066B5');
      await page.click('#Button1');
      assert.equal(await value(page, 'edita'), '0\u066B78539815');
    }, { locale: undefined }); // the language is changed below, not fixed for the context
  });

  // Sections for the panel, each family in its own table: the boxes'
  // texts, and for a box its cells.
  const sheetCases = {
    rect: [
      { BS: '2', HS: '0.25', BX: '0', HX: '0', B11: '0.5', B2: '0', HF: '1' },
      { BS: '12', HS: '0.25', BX: '7', HX: '0.22', B11: '0.9', B2: '0.45', HF: '1.6' },
      { BS: '3', HS: '0.2', BX: '3', HX: '0.2', B11: '0.6', B2: '0', HF: '1.2', cells: '1' },
      { BS: '8', HS: '0.22', BX: '6', HX: '0.2', B11: '0.8', B2: '0.8', HF: '1.5', cells: '3' },
      { BS: '1', HS: '1', BX: '0', HX: '0', B11: '1', B2: '0', HF: '0', cells: '0' },
      { BS: '2', HS: '0.25', BX: '0', HX: '0', B11: '3', B2: '0', HF: '1', cells: '1' }, // cannot be drawn
      { BS: '2', HS: '0.25', BX: '1', HX: '0.2', B11: '0.4', B2: '0', HF: '1', cells: '1.5' }, // cannot be drawn
    ],
    slab: [
      { B: '1.24', H: '0.45', D: '0.3', H1: '0.05', B1: '0.12', N: '3' },
      { B: '5.22', H: '0.45', D: '0.3', H1: '0.05', B1: '0.12', N: '12' },
      { B: '1', H: '0.45', D: '0.3', H1: '0.05', B1: '0.12', N: '3' }, // the voids do not fit
    ],
    ring: [
      { R1: '0.7', R2: '0.3' },
      { R1: '0.5', R2: '' },
    ],
  };

  for (const [family, rows] of Object.entries(sheetCases)) {
    test(`shows the ${family} family's whole sheet as the batch tool's --sheet writes it`, async () => {
      const symbols = Object.keys(families[family].boxes);
      const expected = batchSheets(symbols, rows);
      const legacy = batchTexts(symbols, rows);
      await withPage(servedUrl(), async (page) => {
        await page.click(`#${families[family].radio}`);
        for (const [i, row] of rows.entries()) {
          const label = JSON.stringify(row);
          await fillFamily(page, family, row);
          await page.fill('#SheetCells', row.cells ?? '');
          await page.click('#Button1');
          assert.equal(await errorOpen(page), false, `${label}: the Run succeeds`);
          assert.deepEqual(await results(page), legacy[i].results, `${label}: the window's results`);
          assertSheet(await sheetShown(page), expected[i], label);
        }
      });
    });
  }

  test('takes Poisson\'s ratio from its box as the batch tool takes a column nu', async () => {
    const rows = [
      { R1: '1', R2: '0.5', nu: '' },
      { R1: '1', R2: '0.5', nu: '0.3' },
      { R1: '1', R2: '0.5', nu: '0.5' },
      { R1: '1', R2: '0.5', nu: '0.3x' },
    ];
    const expected = batchSheets(['R1', 'R2'], rows);
    assert.equal(expected[2].error, 'nu: \'0.5\' is outside -1 < nu < 0.5 (Poisson\'s ratio of an isotropic material)');
    await withPage(servedUrl(), async (page) => {
      await page.click('#rbth');
      for (const [i, row] of rows.entries()) {
        await fillFamily(page, 'ring', row);
        await page.fill('#SheetNu', row.nu);
        await page.click('#Button1');
        assertSheet(await sheetShown(page), expected[i], JSON.stringify(row));
      }
    });
  });

  test('draws a section of the user\'s own, typed or opened, with the batch tool\'s sheet of the same file', async () => {
    const files = ['box-girder-haunched.sec', 'box-girder-haunched.dxf'].map((name) => path.join(examples, name));
    const output = execFileSync(toolPath, ['--sheet', ...files], { encoding: 'utf8' });
    const [header, ...table] = parseCsv(output, ',');
    const expected = table.map((cells) => Object.fromEntries(sheetNames.map((name) => [name, cells[header.indexOf(name)]])));
    await withPage(servedUrl(), async (page) => {
      await page.click('#Drawn summary');
      await page.fill('#DrawnText', fs.readFileSync(files[0], 'utf8'));
      await page.click('#DrawnRun');
      assert.deepEqual((await sheetShown(page)).values, expected[0], 'the section file typed');
      assert.equal((await drawingShown(page)).title, 'The drawn section to scale, 3 m wide and 1.95 m deep');
      await page.setInputFiles('#DrawnFile', files[1]);
      await page.waitForFunction(() => document.getElementById('DrawnText').value.startsWith('  0'));
      assert.deepEqual((await sheetShown(page)).values, expected[1], 'the DXF file opened');
      await page.fill('#DrawnText', 'outline\n0 0\n1 0\n0 1\n1 1\n');
      await page.click('#DrawnRun');
      assert.equal((await sheetShown(page)).error,
        "typed.sec:3: outline 1, vertex 2: it and outline 1, vertex 4 (line 5) cross or touch at (0.5, 0.5)");
    });
  });

  test('shows each value of the sheet rounded to 6 digits with its unit, and IT against J in words', async () => {
    const cases = [
      ['ring', { R1: '0.7', R2: '0.3' }, { A_exact: '1.25664 m²', YC: '0.700000 m', Iy: '0.182212 m⁴', Wy_top: '0.260303 m³', iy: '0.380789 m', IT_over_J: '1.00000' },
        /^IT = 0\.3644247416 m⁴ by the formula: the formula's IT agrees with the exact torsion constant J to within 0\.05 %\.$/],
      ['rect', sheetCases.rect[1], { A_exact: '6.70000 m²', Iz: '57.7697 m⁴' },
        /^IT = 8\.98005361857399 m⁴ by the formula: the formula's IT is \d+(\.\d)? % below the exact torsion constant J\.$/],
    ];
    await withPage(servedUrl(), async (page) => {
      for (const [family, row, contents, sentence] of cases) {
        await page.click(`#${families[family].radio}`);
        await fillFamily(page, family, row);
        await page.click('#Button1');
        await sheetShown(page);
        for (const [name, content] of Object.entries(contents)) {
          assert.equal(await page.textContent(`#Sheet-${name}`), content, `${family}: ${name}`);
        }
        assert.match(await page.textContent('#Sheet-ratio'), sentence, family);
      }
      // In German the values read with a comma, as the window's do.
    });
    await withPage(servedUrl(), async (page) => {
      await page.click('#rbth');
      await fillFamily(page, 'ring', { R1: '0,7', R2: '0,3' });
      await page.click('#Button1');
      assertSheet(await sheetShown(page), batchSheets(['R1', 'R2'], [{ R1: '0,7', R2: '0,3' }], ',')[0], 'German');
      assert.equal(await page.textContent('#Sheet-A_exact'), '1,25664 m²');
      // A slab that cannot be drawn: the amounts in its message read with
      // the comma too, as the batch tool writes them.
      const tooWide = { B: '1', H: '0,45', D: '0,3', H1: '0,05', B1: '0,12', N: '3' };
      await page.click('#rbtj');
      await fillFamily(page, 'slab', tooWide);
      await page.click('#Button1');
      const shown = await sheetShown(page);
      assert.equal(shown.error, batchSheets(Object.keys(families.slab.boxes), [tooWide], ',')[0].error);
      assert.match(shown.error, /= 1,14 m > B = 1 m$/);
    }, { locale: 'de-DE' });
  });

  test('draws the section to scale from the boxes as typed, before any Run', async () => {
    await withPage(servedUrl(), async (page) => {
      assert.match((await drawingShown(page)).title, /^Choose a member type/);
      await page.click('#rbtx');
      await fillFamily(page, 'rect', { BS: '2', HS: '0.25', BX: '0', HX: '0', B11: '0.5', B2: '0', HF: '1' });
      let shown = await drawingShown(page);
      assert.deepEqual(await results(page), ['', '', ''], 'nothing ran');
      assert.ok(Math.abs(shown.extent[0] / shown.extent[1] - 2 / 1.25) < 0.01, `to scale: ${shown.extent}`);
      assert.deepEqual(shown.symbols, ['B11', 'BS', 'HF', 'HS']);
      assert.equal(shown.title, 'Rectangular, T or box section to scale, 2 m wide and 1.25 m deep');
      // A web height typed in millimetres shows at once as a tall thin shape.
      await page.fill('#edithf', '1000');
      shown = await drawingShown(page);
      assert.ok(shown.extent[1] / shown.extent[0] > 100, `HF in millimetres: ${shown.extent}`);
      assert.equal(shown.title, 'Rectangular, T or box section to scale, 2 m wide and 1000.25 m deep');
      // Webs wider than their slab: no drawing, and why (the batch tool's words).
      await page.fill('#edithf', '1');
      await page.fill('#editbx', '1');
      await page.fill('#edithx', '0.2');
      await page.fill('#editb11', '3');
      await page.fill('#SheetCells', '1');
      const wide = { BS: '2', HS: '0.25', BX: '1', HX: '0.2', B11: '3', B2: '0', HF: '1', cells: '1' };
      shown = await drawingShown(page);
      assert.equal(shown.extent, null);
      assert.equal(shown.message, batchSheets(Object.keys(families.rect.boxes), [wide])[0].error);
      await page.fill('#SheetCells', '');
      await page.fill('#editb11', '0.5');
      assert.deepEqual((await drawingShown(page)).symbols, ['B11', 'BS', 'BX', 'HF', 'HS', 'HX'], 'drawn again');
      await page.fill('#Editbs', '1,5');
      assert.equal((await drawingShown(page)).message, "BS: '1,5' is not a valid floating point value");
      // A slab shows its voids, a ring its radii.
      await page.click('#rbtj');
      await fillFamily(page, 'slab', sheetCases.slab[0]);
      shown = await drawingShown(page);
      assert.deepEqual(shown.symbols, ['B', 'B1', 'D', 'H', 'H1']);
      assert.ok(Math.abs(shown.extent[0] / shown.extent[1] - 1.24 / 0.45) < 0.01, `to scale: ${shown.extent}`);
      assert.equal(await page.locator('#SectionDrawing path.material').getAttribute('d').then((d) => d.split('M').length - 1), 4, 'the slab and three voids');
      await page.click('#rbth');
      await fillFamily(page, 'ring', { R1: '0.7', R2: '0.3' });
      shown = await drawingShown(page);
      assert.deepEqual(shown.symbols, ['R1', 'R2']);
      assert.ok(Math.abs(shown.extent[0] - shown.extent[1]) < 0.01, 'a circle');
      assert.deepEqual(await results(page), ['', '', ''], 'still nothing ran');
    });
  });

  test('draws every void outwards, extreme sizes in words, labels apart, each message on its own line', async () => {
    // The share of the drawing's bounds that the material fills, sampled on
    // a grid by the browser's own test of the fill (even-odd).
    const filledShare = (page) => page.evaluate(() => {
      const material = document.querySelector('#SectionDrawing path.material');
      const box = material.getBBox();
      let inside = 0;
      const steps = [600, 120];
      for (let i = 0; i < steps[0]; i++) {
        for (let j = 0; j < steps[1]; j++) {
          const point = new DOMPoint(box.x + (i + 0.5) * box.width / steps[0], box.y + (j + 0.5) * box.height / steps[1]);
          if (material.isPointInFill(point)) inside++;
        }
      }
      return inside / (steps[0] * steps[1]);
    });
    const labelsOverlap = (page) => page.evaluate(() => {
      const boxes = [...document.querySelectorAll('#SectionDrawing .dimensions text')].map((t) => t.getBBox());
      return boxes.some((a, i) => boxes.some((b, j) => i < j && a.x < b.x + b.width && b.x < a.x + a.width &&
        a.y < b.y + b.height && b.y < a.y + a.height));
    });
    const markup = (page) => page.evaluate(() => document.getElementById('SectionDrawing').outerHTML);
    await withPage(servedUrl(), async (page) => {
      // The slab of 12 voids: the material over B·H is A_exact over B·H, the
      // half-discs bulging outwards (inwards, 0.1574 m² would be shaded).
      const slab = sheetCases.slab[1];
      await page.click('#rbtj');
      await fillFamily(page, 'slab', slab);
      const area = Number(batchSheets(Object.keys(families.slab.boxes), [slab])[0].values.A_exact);
      const share = await filledShare(page);
      assert.ok(Math.abs(share - area / (5.22 * 0.45)) < 0.003, `shaded ${share}, A_exact/(B·H) ${area / (5.22 * 0.45)}`);
      assert.equal(await labelsOverlap(page), false, 'the slab\'s labels apart');
      // A Run whose sheet cannot be drawn: its reason stays through the
      // keystrokes that follow, which the drawing's own line answers.
      await page.fill('#editb', '1');
      await page.click('#Button1');
      const sheetReason = (await sheetShown(page)).error;
      assert.match(sheetReason, /^the voids do not fit in the slab/);
      await page.fill('#editb', '5.22');
      assert.equal((await drawingShown(page)).message, '');
      await page.fill('#editb', 'x'.repeat(10000));
      assert.equal((await drawingShown(page)).message, `B: '${'x'.repeat(40)}…' is not a valid floating point value`);
      assert.equal(await page.textContent('#Sheet-error'), sheetReason, 'the sheet\'s reason kept');
      assert.deepEqual(await page.evaluate(() => {
        const line = document.getElementById('SectionDrawing-message');
        return [line.getAttribute('role'), line.getAttribute('aria-live')];
      }), [null, null], 'the drawing\'s line announces no typo');
      // Sizes beyond what a picture can scale: said in words, no NaN or
      // infinity anywhere in the markup (and no console error, which fails
      // any test).
      await page.click('#rbth');
      for (const [R1, says] of [['1e308', /beyond the range of double arithmetic/], ['1e-320', /too small for double arithmetic/],
        ['5e-324', /too small for double arithmetic/]]) {
        await fillFamily(page, 'ring', { R1, R2: '' });
        const text = await markup(page);
        assert.match(text, says, R1);
        assert.doesNotMatch(text, /nan|inf/i, R1);
      }
      // A box of 100 cells: one label for the 99 inner webs, none over another.
      await page.click('#rbtx');
      await fillFamily(page, 'rect', { BS: '3', HS: '0.25', BX: '2', HX: '0.2', B11: '0.5', B2: '0.3', HF: '1.2' });
      await page.fill('#SheetCells', '100');
      const { labels } = await drawingShown(page);
      assert.ok(labels.filter((l) => l.startsWith('B2/99 = ')).length <= 1, labels.join(' | '));
      assert.equal(await labelsOverlap(page), false, 'the box\'s labels apart');
      // Thin parts: a plate and a web 1e-6 m thick are still drawn.
      await page.fill('#SheetCells', '');
      await fillFamily(page, 'rect', { BS: '1', HS: '0.000001', BX: '1', HX: '0.2', B11: '0.000001', B2: '0', HF: '1' });
      assert.equal(await page.locator('#SectionDrawing .thin rect').count(), 2);
      assert.equal(await labelsOverlap(page), false, 'the thin section\'s labels apart');
    });
  });

  test('solves the torsion beside the window: a Run returns before J is there', async () => {
    await withPage(servedUrl(), async (page) => {
      await page.click('#rbtj');
      await fillFamily(page, 'slab', sheetCases.slab[1]);
      const atReturn = await page.evaluate(() => {
        document.getElementById('Button1').click();
        return {
          state: document.getElementById('Sheet').dataset.state,
          area: document.getElementById('Sheet-A_exact').dataset.value,
          j: document.getElementById('Sheet-J').textContent,
        };
      });
      const expected = batchSheets(Object.keys(families.slab.boxes), [sheetCases.slab[1]])[0];
      assert.deepEqual(atReturn, { state: 'solving', area: expected.values.A_exact, j: 'solving…' });
      // The window takes input meanwhile, and the sheet completes.
      await page.fill('#editn', '11');
      assertSheet(await sheetShown(page), expected, 'the slab of 12 voids');
    });
  });

  test('keeps the sheet of the last Run that succeeded when a Run fails', async () => {
    await withPage(servedUrl(), async (page) => {
      await page.click('#rbth');
      await fillFamily(page, 'ring', { R1: '0.7', R2: '0.3' });
      await page.click('#Button1');
      const { values } = await sheetShown(page);
      const sentence = await page.textContent('#Sheet-ratio');
      await page.fill('#editr1', 'x');
      await page.click('#Button1');
      await closeError(page);
      const after = await sheetShown(page);
      assert.deepEqual(after.values, values);
      // The sheet's message is still its own; the drawing's line tells
      // about the boxes as typed.
      assert.equal(after.error, '');
      assert.equal((await drawingShown(page)).message, "R1: 'x' is not a valid floating point value");
      assert.equal(await page.textContent('#Sheet-ratio'), sentence);
    });
  });

  test('copies the results and the sheet as a table, and saves the drawing as SVG', async () => {
    await withPage(servedUrl(), async (page, session) => {
      await session.context.grantPermissions(['clipboard-read', 'clipboard-write']);
      await page.click('#rbtj');
      await fillFamily(page, 'slab', sheetCases.slab[0]);
      await page.click('#Button1');
      const { values } = await sheetShown(page);
      await page.click('#CopyTable');
      const table = await page.evaluate(() => navigator.clipboard.readText());
      const units = { A_exact: 'm²', YC: 'm', XC: 'm', Iy: 'm⁴', Iz: 'm⁴', Iyz: 'm⁴', I1: 'm⁴', I2: 'm⁴', theta_1: '°', Wy_top: 'm³', Wy_bottom: 'm³', Wz: 'm³', iy: 'm', iz: 'm',
        Wpl_y: 'm³', Wpl_z: 'm³', J: 'm⁴', J_error: '', IT_over_J: '', ys: 'm', zs: 'm', SC_error: '', Iw: 'm⁶',
        Iw_error: '', Asy: 'm²', Asz: 'm²', As_error: '' };
      const [a, ii, it] = await results(page);
      assert.equal(table, [['A', a, 'm²'], ['II', ii, 'm⁴'], ['IT', it, 'm⁴'],
        ...sheetNames.map((name) => [name, values[name], units[name]])].map((row) => `${row.join('\t')}\r\n`).join(''));
      const [download] = await Promise.all([page.waitForEvent('download'), page.click('#SaveDrawing')]);
      assert.equal(download.suggestedFilename(), 'section.svg');
      const file = fs.readFileSync(await download.path(), 'utf8');
      const d = await page.locator('#SectionDrawing path.material').getAttribute('d');
      assert.match(file, /^<\?xml version="1\.0" encoding="UTF-8"\?>\n<svg xmlns="http:\/\/www\.w3\.org\/2000\/svg"/);
      assert.ok(file.includes(`d="${d}"`), 'the drawing itself');
      assert.match(file, /<path class="material" fill="#[0-9a-f]+" stroke="#000"/, 'its look inside');
      assert.equal(file.split('<svg').length, 2, 'one picture, the module\'s as it is');
    });
  });

  test('keeps the window\'s Tab round, the panel its own, F6 between them', async () => {
    await withPage(servedUrl(), async (page) => {
      await page.focus('#Button2');
      const keys = async (...list) => {
        const seen = [];
        for (const key of list) {
          await page.keyboard.press(key);
          seen.push(await focused(page));
        }
        return seen;
      };
      assert.deepEqual(await keys('F6', 'Tab', 'Tab', 'Tab', 'Tab', 'Tab', 'Shift+Tab', 'F6', 'Shift+Tab'),
        ['SheetCells', 'SheetNu', 'CopyTable', 'SaveDrawing', 'DrawnSummary', 'SheetCells', 'DrawnSummary', 'Editbs',
          'Button2']);
      // Opened, the drawn section's controls join the panel's round.
      await page.click('#DrawnSummary');
      await page.focus('#DrawnSummary');
      assert.deepEqual(await keys('Tab', 'Tab', 'Tab', 'Tab'), ['DrawnFile', 'DrawnText', 'DrawnRun', 'SheetCells']);
    });
  });

  test('shows a new text in a result box from its start', async () => {
    await withPage(servedUrl(), async (page) => {
      // A result longer than its box, after a text typed there and scrolled to its end.
      await page.click('#rbtx');
      await fillFamily(page, 'rect', { BS: '2', HS: '0.25', BX: '0', HX: '0', B11: '0.5', B2: '0', HF: '1' });
      await page.fill('#editit', '9'.repeat(200));
      await page.evaluate(() => { document.getElementById('editit').scrollLeft = 10000; });
      await page.click('#Button1');
      assert.equal(await value(page, 'editit'), '0.0382057456970215');
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
      assert.equal(await page.evaluate(() => document.getElementById('editit').scrollLeft), 0);
    });
  });

  test('ends with Exit: the page closes, or tells that it has ended', async () => {
    const session = await newContext();
    try {
      // A page that a script opened may be closed by it.
      const url = servedUrl();
      const opener = await session.open(url);
      const [popup] = await Promise.all([session.context.waitForEvent('page'), opener.evaluate((u) => window.open(u), url)]);
      await popup.waitForFunction(() => document.documentElement.dataset.state === 'ready');
      const closed = popup.waitForEvent('close', { timeout: 5000 });
      await popup.click('#Button2').catch(() => {}); // the page goes while the click ends
      await closed;

      // One the user opened (with a history) stays: the window is replaced
      // by a notice with a link that starts the calculator again.
      await opener.fill('#Editbs', '12.5');
      await opener.click('#Button2');
      const notice = await opener.evaluate(() => ({
        window: document.getElementById('Window') !== null,
        boxes: document.querySelectorAll('input').length,
        text: document.getElementById('Ended').textContent,
      }));
      assert.deepEqual(notice, {
        window: false, boxes: 0, text: '截面几何性质计算 has ended; nothing was kept. Start it again.',
      });
      await opener.click('#StartAgain');
      await opener.waitForFunction(() => document.documentElement.dataset.state === 'ready');
      assert.equal(await value(opener, 'Editbs'), '', 'a fresh start');
      session.check();
    } finally {
      await session.close();
    }
  });
});
