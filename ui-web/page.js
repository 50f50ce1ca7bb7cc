// The page's side of the calculator window (web_form.h has the map): the
// window model's operations on the elements, the keyboard rules, the error
// box, the end of the program, and the panel beside the window (the drawing
// the module describes, the sheet, the torsion worker). Everything the
// calculator computes or decides happens in the module (calc/, section/ and
// logic/ compiled to WebAssembly); this file only moves texts, visibility
// and clicks between it and the page, and draws what the module describes.
'use strict';

(() => {
  const byId = (id) => document.getElementById(id);

  const radioButtons = ['rbtx', 'rbtj', 'rbth'];
  // The module's numbers for the events (logic::Event), asked for by name
  // once it has started.
  const eventNames = ['Run', 'Exit', 'rbtxClick', 'rbtjClick', 'rbthClick', 'SettingsChanged'];
  let events = null;

  const errorBox = byId('ErrorBox');
  const errorOk = byId('ErrorOk');
  let calculator = null; // the module, once it has started
  let focusBeforeError = null;
  let errorMessage = '';
  let ended = false;

  // The page's path as the module makes the application title from it
  // (logic/frame.h): each part's escapes decoded, unless it is no valid
  // escape sequence or would decode to a "/".
  function decodedPath(pathname) {
    return pathname.split('/').map((part) => {
      try {
        const decoded = decodeURIComponent(part);
        return decoded.includes('/') ? part : decoded;
      } catch {
        return part;
      }
    }).join('/');
  }

  const isShown = (control) => control.style.visibility !== 'hidden';
  const isRadioButton = (control) => control.classList.contains('radio');
  const isChecked = (radio) => radio.getAttribute('aria-checked') === 'true';

  // Visible, and a tab stop: a radio button only while it is checked, what
  // a closed <details> holds only by its summary.
  function takesTabFocus(control) {
    if (!isShown(control)) return false;
    if (control.tagName !== 'SUMMARY' && control.closest('details:not([open])') !== null) return false;
    return isRadioButton(control) ? isChecked(control) : true;
  }

  // A control that the keyboard focuses; an edit box selects its whole text.
  function focusByKeyboard(control) {
    control.focus();
    if (control instanceof HTMLInputElement && control.type === 'text') control.select();
  }

  function dispatch(name) {
    if (calculator === null || ended) return;
    calculator._section_calc_event(events[name]);
  }

  // A new element for every Run, so that a screen reader reads the results
  // again also when they are the same texts as before.
  function announceResults() {
    const [a, ii, it] = ['edita', 'editii', 'editit'].map((id) => byId(id).value);
    const line = document.createElement('p');
    line.textContent = `A = ${a}, II = ${ii}, IT = ${it}`;
    byId('Announcer').replaceChildren(line);
  }

  // A screen narrower than the window scales it as a whole, its layout
  // unchanged, so that it is never panned sideways; the panel flows below.
  const windowWidth = 555;
  function fitWindow() {
    const window_ = byId('Window');
    if (window_ === null) return;
    const body = getComputedStyle(document.body);
    const room = document.documentElement.clientWidth -
      parseFloat(body.paddingLeft) - parseFloat(body.paddingRight);
    window_.style.zoom = room < windowWidth ? String(Math.max(room, 1) / windowWidth) : '';
  }

  // The radio button becomes checked, the other two unchecked, and its
  // click runs; one that is checked already raises nothing.
  function check(radio) {
    if (isChecked(radio)) return;
    for (const id of radioButtons) {
      const button = byId(id);
      button.setAttribute('aria-checked', String(button === radio));
      button.tabIndex = button === radio ? 0 : -1;
    }
    dispatch(`${radio.id}Click`);
    redraw();
  }

  // An arrow key ("ArrowLeft" ...): the radio button the module names
  // (logic::RadioButtonAfter), focused and checked.
  function stepRadioButton(from, key) {
    if (calculator === null) return;
    const id = calculator.ccall('section_calc_radio_button_after', 'string', ['string', 'string'],
      [from.id, key.slice('Arrow'.length)]);
    const to = byId(id);
    if (to === null) return;
    to.focus();
    check(to);
  }

  // Tab and Shift+Tab over the controls of the window (or of the panel) that
  // take the focus, wrapping around. The markup has them in the window's tab
  // order: each frame's boxes in theirs, the frames, the buttons, then the
  // radio buttons' frame.
  function moveFocus(within, forward) {
    const controls = [...within.querySelectorAll('input, button, textarea, summary, [role="radio"]')];
    const count = controls.length;
    let index = controls.indexOf(document.activeElement);
    for (let step = 0; step < count; step++) {
      if (index < 0) index = forward ? 0 : count - 1;
      else index = (index + (forward ? 1 : count - 1)) % count;
      if (takesTabFocus(controls[index])) {
        focusByKeyboard(controls[index]);
        return;
      }
    }
  }

  const inPanel = (element) => element instanceof Element && byId('Sheet').contains(element);

  function onKeyDown(event) {
    if (ended) return;
    const modified = event.ctrlKey || event.altKey || event.metaKey;
    if (errorBox.open) {
      // The box has one button: Tab and Shift+Tab stay on it.
      if (event.key === 'Tab' && !modified) {
        event.preventDefault();
        errorOk.focus();
      }
      return;
    }
    // F6 moves between the window and the panel, as between the panes of a
    // desktop program; Tab stays in each, wrapping round.
    if (event.key === 'F6' && !modified) {
      event.preventDefault();
      moveFocus(inPanel(document.activeElement) ? byId('Form1') : byId('Sheet'), true);
      return;
    }
    if (event.key === 'Tab' && !modified) {
      event.preventDefault();
      moveFocus(inPanel(document.activeElement) ? byId('Sheet') : byId('Form1'), !event.shiftKey);
      return;
    }
    const active = document.activeElement;
    if (active !== null && isRadioButton(active) && !modified && !event.shiftKey) {
      switch (event.key) {
        case 'ArrowLeft':
        case 'ArrowUp':
        case 'ArrowRight':
        case 'ArrowDown':
          event.preventDefault();
          stepRadioButton(active, event.key);
          return;
        case ' ':
          // The focused radio button is the checked one: nothing to do.
          event.preventDefault();
          return;
        default:
          break;
      }
    }
    // Esc starts nothing; Enter presses only a focused button, which the
    // browser does itself (the boxes belong to no form, so Enter in a box
    // submits nothing).
    if (event.key === 'Escape') event.preventDefault();
  }

  // The message as plain text, from the parts the module gives: a text of
  // the user's (balanced by the module) is isolated in a <bdi>, so that
  // right-to-left characters in it leave the English message in its order.
  function fillMessage(element, parts) {
    if (parts.user === null) {
      element.textContent = parts.before;
      return;
    }
    const quoted = document.createElement('bdi');
    quoted.textContent = parts.user;
    element.replaceChildren(parts.before, quoted, parts.after);
  }

  function showEnded() {
    const notice = document.createElement('p');
    notice.id = 'Ended';
    notice.lang = 'en';
    const name = document.createElement('span');
    name.lang = 'zh-CN';
    name.textContent = '截面几何性质计算';
    notice.append(name, ' has ended; nothing was kept. ');
    const again = document.createElement('a');
    again.id = 'StartAgain';
    again.href = location.href.split('#')[0];
    again.textContent = 'Start it again';
    notice.append(again, '.');
    byId('Window').replaceWith(notice);
    // The panel belongs to the calculator and ends with it.
    byId('Sheet').remove();
    worker?.terminate();
    worker = null;
    workerFailed = true;
    again.focus();
  }

  // ---- The panel: the section to scale and its whole sheet -----------------

  const svgNamespace = 'http://www.w3.org/2000/svg';
  const drawing = byId('SectionDrawing');
  // The drawing's room in CSS pixels, and the space kept for each row of
  // dimension lines on a side.
  const drawingWidth = 400;
  const drawingMaxHeight = 280;
  const dimensionRow = 22;
  const sheetNames = ['A_exact', 'YC', 'XC', 'Iy', 'Iz', 'Iyz', 'I1', 'I2', 'theta_1', 'Wy_top', 'Wy_bottom', 'Wz', 'iy', 'iz',
    'Wpl_y', 'Wpl_z', 'J', 'J_error', 'IT_over_J'];

  function svg(name, attributes = {}, text = null) {
    const element = document.createElementNS(svgNamespace, name);
    for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, String(value));
    if (text !== null) element.textContent = text;
    return element;
  }

  const round2 = (v) => Math.round(v * 100) / 100;

  // The separator of the window's numbers, for what the panel shows.
  function decimalPoint() {
    const code = calculator === null ? 0 : calculator._section_calc_decimal_point();
    return code === 0 ? '.' : String.fromCodePoint(code);
  }

  // A value rounded to 6 significant digits, in the window's style of
  // exponent ("1.23457E-5").
  function sixDigits(text) {
    const number = Number(text.replace(decimalPoint(), '.'));
    if (!Number.isFinite(number)) return text;
    let shown = number.toPrecision(6);
    const [mantissa, exponent] = shown.split('e');
    shown = exponent === undefined ? mantissa : `${mantissa}E${Number(exponent)}`;
    return shown.replace('.', decimalPoint());
  }

  // The bounds of the loops in metres: every piece's end, and each arc's
  // whole circle (generous, never too small).
  function bounds(loops) {
    const box = { left: Infinity, right: -Infinity, bottom: Infinity, top: -Infinity };
    const take = (x, y) => {
      box.left = Math.min(box.left, x); box.right = Math.max(box.right, x);
      box.bottom = Math.min(box.bottom, y); box.top = Math.max(box.top, y);
    };
    for (const loop of loops) {
      for (const [x1, y1, x2, y2, arc, cx, cy] of loop) {
        take(x1, y1); take(x2, y2);
        if (arc) {
          const r = Math.hypot(x1 - cx, y1 - cy);
          take(cx - r, cy - r); take(cx + r, cy + r);
        }
      }
    }
    return box;
  }

  // The SVG path of the loops, material filled, voids left open (even-odd).
  function pathOf(loops, X, Y, scale) {
    const parts = [];
    for (const loop of loops) {
      if (loop.length === 0) continue;
      parts.push(`M${round2(X(loop[0][0]))} ${round2(Y(loop[0][1]))}`);
      for (const [x1, y1, x2, y2, arc, cx, cy, ccw] of loop) {
        if (!arc) {
          parts.push(`L${round2(X(x2))} ${round2(Y(y2))}`);
          continue;
        }
        const r = Math.hypot(x1 - cx, y1 - cy) * scale;
        // Counter-clockwise in the section's axes is clockwise on the
        // screen, whose y runs down: SVG's sweep flag 1.
        const sweep = ccw ? 1 : 0;
        const a0 = Math.atan2(y1 - cy, x1 - cx);
        const a1 = Math.atan2(y2 - cy, x2 - cx);
        let span = ccw ? a1 - a0 : a0 - a1;
        span = ((span % (2 * Math.PI)) + 2 * Math.PI) % (2 * Math.PI);
        if (span === 0) {
          // A whole circle: two halves through the opposite point.
          const ox = 2 * cx - x1;
          const oy = 2 * cy - y1;
          parts.push(`A${round2(r)} ${round2(r)} 0 0 ${sweep} ${round2(X(ox))} ${round2(Y(oy))}`);
          parts.push(`A${round2(r)} ${round2(r)} 0 0 ${sweep} ${round2(X(x2))} ${round2(Y(y2))}`);
        } else {
          parts.push(`A${round2(r)} ${round2(r)} 0 ${span > Math.PI ? 1 : 0} ${sweep} ${round2(X(x2))} ${round2(Y(y2))}`);
        }
      }
      parts.push('Z');
    }
    return parts.join(' ');
  }

  function arrowHead(group, x, y, towardsX, towardsY) {
    const length = Math.hypot(towardsX - x, towardsY - y);
    if (length === 0) return;
    const ux = (towardsX - x) / length;
    const uy = (towardsY - y) / length;
    const size = Math.min(6, length / 2);
    const points = [[x, y], [x + ux * size - uy * size / 3, y + uy * size + ux * size / 3],
      [x + ux * size + uy * size / 3, y + uy * size - ux * size / 3]];
    group.append(svg('polygon', { class: 'arrow', points: points.map((p) => p.map(round2).join(',')).join(' ') }));
  }

  // One dimension line between two points of the section, drawn outside it
  // on one side (above, below, left, right: with extension lines, one row
  // further out per level), inside it between the points, or as a radius
  // from the first point to the second; its symbol beside it.
  function dimension(group, d, X, Y, frame) {
    const [x1, y1] = [X(d.from[0]), Y(d.from[1])];
    const [x2, y2] = [X(d.to[0]), Y(d.to[1])];
    const out = dimensionRow * (d.level + 1) - 6;
    let a;
    let b;
    let label;
    switch (d.place) {
      case 'above':
      case 'below': {
        const y = d.place === 'above' ? frame.top - out : frame.bottom + out;
        a = [x1, y]; b = [x2, y];
        group.append(svg('line', { class: 'extension', x1: round2(x1), y1: round2(y1), x2: round2(x1), y2: round2(y) }));
        group.append(svg('line', { class: 'extension', x1: round2(x2), y1: round2(y2), x2: round2(x2), y2: round2(y) }));
        label = { x: (x1 + x2) / 2, y: y - 3, anchor: 'middle' };
        break;
      }
      case 'left':
      case 'right': {
        const x = d.place === 'left' ? frame.left - out : frame.right + out;
        a = [x, y1]; b = [x, y2];
        group.append(svg('line', { class: 'extension', x1: round2(x1), y1: round2(y1), x2: round2(x), y2: round2(y1) }));
        group.append(svg('line', { class: 'extension', x1: round2(x2), y1: round2(y2), x2: round2(x), y2: round2(y2) }));
        label = d.place === 'left'
          ? { x: x - 3, y: (y1 + y2) / 2 + 4, anchor: 'end' }
          : { x: x + 3, y: (y1 + y2) / 2 + 4, anchor: 'start' };
        break;
      }
      default: // inside, radius
        a = [x1, y1]; b = [x2, y2];
        label = { x: (x1 + x2) / 2 + 3, y: (y1 + y2) / 2 - 3, anchor: 'start' };
        break;
    }
    group.append(svg('line', { class: 'dimension', x1: round2(a[0]), y1: round2(a[1]), x2: round2(b[0]), y2: round2(b[1]) }));
    if (d.place !== 'radius') arrowHead(group, a[0], a[1], b[0], b[1]);
    arrowHead(group, b[0], b[1], a[0], a[1]);
    group.append(svg('text', { x: round2(label.x), y: round2(label.y), 'text-anchor': label.anchor }, d.symbol));
  }

  // The drawing as the module describes it (web_sheet.cpp): loops of pieces
  // [x1, y1, x2, y2, arc, cx, cy, counterClockwise] in metres, y up, and the
  // dimension lines; or nothing to draw, with the reason.
  function drawSection(description) {
    const { loops = [], dimensions = [], title = '', message = '' } = description;
    byId('Sheet-error').textContent = message;
    const children = [svg('title', { id: 'SectionDrawingTitle' }, title)];
    let width = drawingWidth;
    let height = 120;
    const box = bounds(loops);
    if (loops.length > 0 && box.right > box.left && box.top > box.bottom) {
      const rows = { above: 0, below: 0, left: 0, right: 0 };
      for (const d of dimensions) if (d.place in rows) rows[d.place] = Math.max(rows[d.place], d.level + 1);
      const margin = (side) => 8 + dimensionRow * rows[side] + (side === 'left' || side === 'right' ? 28 * Math.sign(rows[side]) : 0);
      const scale = Math.min((drawingWidth - margin('left') - margin('right')) / (box.right - box.left),
        (drawingMaxHeight - margin('above') - margin('below')) / (box.top - box.bottom));
      height = Math.ceil((box.top - box.bottom) * scale + margin('above') + margin('below'));
      const used = (box.right - box.left) * scale;
      // Centred across the room that the dimension lines leave.
      const left = margin('left') + (drawingWidth - margin('left') - margin('right') - used) / 2;
      const X = (x) => left + (x - box.left) * scale;
      const Y = (y) => margin('above') + (box.top - y) * scale;
      const frame = { left: X(box.left), right: X(box.right), top: Y(box.top), bottom: Y(box.bottom) };
      children.push(svg('path', { class: 'material', d: pathOf(loops, X, Y, scale) }));
      const group = svg('g', { class: 'dimensions' });
      for (const d of dimensions) dimension(group, d, X, Y, frame);
      children.push(group);
    } else {
      const hint = message === '' ? title : 'Nothing to draw';
      children.push(svg('text', { class: 'hint', x: 12, y: 24 }, hint));
    }
    drawing.setAttribute('viewBox', `0 0 ${width} ${height}`);
    drawing.setAttribute('width', String(width));
    drawing.setAttribute('height', String(height));
    drawing.replaceChildren(...children);
  }

  function redraw() {
    if (calculator === null || ended) return;
    calculator._section_calc_draw();
  }

  // How the formula's IT stands to the exact J, in plain words.
  function ratioSentence(legacyIT, ratioText) {
    const ratio = Number(ratioText.replace(decimalPoint(), '.'));
    if (!Number.isFinite(ratio) || ratio <= 0) return '';
    const words = (v) => {
      const digits = v >= 10 ? 0 : v >= 1 ? 1 : Math.max(1, 1 - Math.floor(Math.log10(v)));
      return v.toFixed(digits).replace('.', decimalPoint());
    };
    const percent = (ratio - 1) * 100;
    let comparison;
    if (Math.abs(percent) < 0.05) comparison = 'agrees with the exact torsion constant J to within 0.05 %';
    else if (ratio < 1) comparison = `is ${words(-percent)} % below the exact torsion constant J`;
    else if (ratio < 2) comparison = `is ${words(percent)} % above the exact torsion constant J`;
    else comparison = `is ${words(ratio)} times the exact torsion constant J`;
    return `IT = ${legacyIT} m⁴ by the formula: the formula's IT ${comparison}.`;
  }

  // One value of the sheet: as the batch tool writes it (data-value) and
  // rounded to 6 digits with its unit; an empty text empties it.
  function showValue(name, text) {
    const output = byId(`Sheet-${name}`);
    output.dataset.value = text;
    const unit = output.dataset.unit;
    output.textContent = text === '' ? '' : unit === '' ? sixDigits(text) : `${sixDigits(text)} ${unit}`;
  }

  const torsionNames = ['J', 'J_error', 'IT_over_J'];
  let sheetRun = 0; // the Run whose sheet the panel shows, or awaits
  let sheetState = { legacyIT: '', message: '' };

  // The sheet of a Run that succeeded (web_sheet.h): the exact part at once,
  // the torsion when the worker (or, without one, the page itself) has
  // solved it; or, where the section cannot be drawn, no values and why.
  function showSheet(sheet) {
    sheetRun += 1;
    const values = sheet.values ?? {};
    for (const name of sheetNames) showValue(name, values[name] ?? '');
    sheetState = { legacyIT: sheet.legacyIT ?? '', message: sheet.message ?? '' };
    byId('Sheet-ratio').textContent = '';
    byId('Sheet-error').textContent = sheetState.message;
    const panel = byId('Sheet');
    if (sheet.torsion === null || sheet.torsion === undefined) {
      panel.dataset.state = 'ready';
      return;
    }
    panel.dataset.state = 'solving';
    for (const name of torsionNames) byId(`Sheet-${name}`).textContent = 'solving…';
    solveTorsion(sheetRun, sheet.torsion);
  }

  function showTorsion(run, torsion) {
    if (run !== sheetRun) return; // a later Run has come meanwhile
    const values = torsion.values ?? {};
    for (const name of torsionNames) showValue(name, values[name] ?? '');
    byId('Sheet-ratio').textContent = values.IT_over_J ? ratioSentence(sheetState.legacyIT, values.IT_over_J) : '';
    byId('Sheet-error').textContent = [sheetState.message, torsion.message ?? ''].filter((m) => m !== '').join('\n');
    byId('Sheet').dataset.state = 'ready';
  }

  // The torsion solver in a worker of its own, so that the window goes on
  // while it runs: the same module, started from the text of the page's
  // own script (a blob: address, which the page's policy allows for
  // workers). Where no worker can start, the page solves it itself.
  let worker = null;
  let workerFailed = false;
  const workerMain = `
    'use strict';
    let current = 0;
    const waiting = [];
    let solve = null;
    self.SectionCalcPage = { showTorsion: (json) => self.postMessage({ run: current, json }) };
    self.onmessage = ({ data }) => (solve === null ? waiting.push(data) : solve(data));
    Promise.resolve(createSectionCalc()).then((module) => {
      solve = ({ run, numbers, cells }) => {
        current = run;
        module.ccall('section_calc_torsion', null, ['array', 'number', 'array', 'number'],
          [new Uint8Array(numbers.buffer), numbers.length, cells, cells.length]);
      };
      for (const data of waiting.splice(0)) solve(data);
    });`;
  function startWorker() {
    if (worker !== null || workerFailed) return;
    try {
      const core = byId('CoreScript').textContent;
      const url = URL.createObjectURL(new Blob([core, workerMain], { type: 'text/javascript' }));
      worker = new Worker(url);
      URL.revokeObjectURL(url);
      worker.onmessage = ({ data }) => {
        pending.delete(data.run);
        showTorsion(data.run, JSON.parse(data.json));
        // One question at a time: of those that came meanwhile, the last.
        const next = [...pending][pending.size - 1];
        pending.clear();
        if (next) ask(...next);
        else workerBusy = false;
      };
      worker.onerror = (event) => {
        event.preventDefault();
        worker.terminate();
        worker = null;
        workerFailed = true;
        workerBusy = false;
        // The last question asked of it is solved here.
        const last = [...pending][pending.size - 1];
        pending.clear();
        if (last) solveHere(...last);
      };
    } catch {
      worker = null;
      workerFailed = true;
    }
  }
  const pending = new Map();
  let torsionHere = null;
  function solveHere(run, request) {
    pending.delete(run);
    if (calculator === null) return;
    let result = null;
    torsionHere = (json) => { result = JSON.parse(json); };
    const cells = new TextEncoder().encode(request.cells);
    const numbers = new Float64Array(request.numbers);
    calculator.ccall('section_calc_torsion', null, ['array', 'number', 'array', 'number'],
      [new Uint8Array(numbers.buffer), numbers.length, cells, cells.length]);
    torsionHere = null;
    if (result !== null) showTorsion(run, result);
  }
  function solveTorsion(run, request) {
    startWorker();
    if (worker === null) {
      solveHere(run, request);
      return;
    }
    if (workerBusy) {
      pending.set(run, request);
      return;
    }
    ask(run, request);
  }
  let workerBusy = false;
  function ask(run, request) {
    workerBusy = true;
    pending.set(run, request);
    worker.postMessage({ run, numbers: new Float64Array(request.numbers), cells: new TextEncoder().encode(request.cells) });
  }

  // The legacy results and the sheet as a tab-separated table: name, value,
  // unit, one row each; the numbers with the window's separator, so that a
  // spreadsheet of the same language reads them as numbers.
  function sheetTable() {
    const rows = [['A', byId('edita').value, 'm²'], ['II', byId('editii').value, 'm⁴'], ['IT', byId('editit').value, 'm⁴']];
    for (const name of sheetNames) {
      const output = byId(`Sheet-${name}`);
      rows.push([name, output.dataset.value ?? '', output.dataset.unit]);
    }
    return rows.map((row) => row.map((cell) => cell.replace(/[\t\r\n]/g, ' ')).join('\t')).join('\r\n') + '\r\n';
  }

  async function copyTable() {
    const text = sheetTable();
    try {
      await navigator.clipboard.writeText(text);
    } catch {
      // Without the clipboard interface (an older browser, no permission):
      // the selection of a hidden text area.
      const area = document.createElement('textarea');
      area.value = text;
      area.className = 'offscreen';
      document.body.append(area);
      area.select();
      document.execCommand('copy');
      area.remove();
    }
    byId('Announcer').replaceChildren(Object.assign(document.createElement('p'), { lang: 'en', textContent: 'Copied the results as a table.' }));
  }

  // The drawing as a file of its own, its styles inside it.
  function drawingFile() {
    const copy = drawing.cloneNode(true);
    copy.removeAttribute('id');
    copy.removeAttribute('role');
    copy.removeAttribute('aria-labelledby');
    for (const element of copy.querySelectorAll('[id]')) element.removeAttribute('id');
    const rules = [...document.styleSheets].flatMap((sheet) => [...sheet.cssRules])
      .filter((rule) => rule.selectorText?.startsWith('#SectionDrawing '))
      .map((rule) => rule.cssText.replace(/#SectionDrawing /g, ''));
    copy.prepend(svg('style', {}, rules.join('\n')));
    copy.prepend(svg('rect', { width: '100%', height: '100%', fill: '#fff' }));
    return `<?xml version="1.0" encoding="UTF-8"?>\n${new XMLSerializer().serializeToString(copy)}\n`;
  }

  function saveDrawing() {
    const url = URL.createObjectURL(new Blob([drawingFile()], { type: 'image/svg+xml' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = 'section.svg';
    link.click();
    setTimeout(() => URL.revokeObjectURL(url), 1000);
  }

  const toStart = new Set();
  function showFromStart(box) {
    if (toStart.size === 0) {
      requestAnimationFrame(() => {
        for (const written of toStart) written.scrollLeft = 0;
        toStart.clear();
      });
    }
    toStart.add(box);
  }

  // The page's side of the window model and of the error box, called by the
  // module (web_form.cpp).
  window.SectionCalcPage = Object.freeze({
    text: (id) => byId(id).value,
    setText(id, text) {
      const box = byId(id);
      // Writing the text the box holds changes nothing, not even its caret.
      if (box.value === text) return;
      box.value = text;
      // A new text shows from its start: the caret there at once, the
      // scrolling at the next frame, for every box of the Run together (set
      // here, it would make the browser lay the page out for each box).
      box.setSelectionRange(0, 0);
      showFromStart(box);
    },
    setVisible(id, visible) {
      byId(id).style.visibility = visible ? '' : 'hidden';
    },
    isChecked: (id) => isChecked(byId(id)),
    close() {
      ended = true;
      window.close();
      // A page that the browser may not close (one the user opened, with a
      // history) ends in its place.
      if (!window.closed) showEnded();
    },
    showError(caption, message, parts) {
      if (errorBox.open) errorBox.close();
      focusBeforeError = document.activeElement;
      errorMessage = message;
      byId('ErrorCaption').textContent = caption;
      fillMessage(byId('ErrorText'), parts);
      errorBox.showModal();
      errorOk.focus();
    },
    // The panel (web_sheet.cpp): descriptions as JSON texts.
    drawSection: (json) => drawSection(JSON.parse(json)),
    showSheet: (json) => showSheet(JSON.parse(json)),
    // The torsion solved in the page itself (solveHere).
    showTorsion: (json) => torsionHere?.(json),
  });

  // OK, Enter on it, or Esc closes the box. The focus goes back where it
  // was, the box's text as it was left, at once: the dialog's close event
  // comes later, when the next input may already be on its way.
  function closeErrorBox() {
    errorBox.close();
    const control = focusBeforeError;
    focusBeforeError = null;
    if (control !== null && control.isConnected) control.focus({ preventScroll: true });
  }
  errorOk.addEventListener('click', closeErrorBox);
  // While the box is open the focus stays on OK, as in a modal message box:
  // a click anywhere else (the page, the window, the box's caption or text)
  // takes nothing from it, so Enter and Space still close the box. A press
  // on the message itself still selects its text for copying.
  document.addEventListener('mousedown', (event) => {
    if (!errorBox.open || event.target === errorOk) return;
    if (!(event.target instanceof Node && byId('ErrorText').contains(event.target))) event.preventDefault();
  }, true);
  document.addEventListener('focusin', (event) => {
    if (errorBox.open && event.target !== errorOk) errorOk.focus();
  }, true);
  errorOk.addEventListener('focusout', (event) => {
    if (errorBox.open && event.relatedTarget === null) queueMicrotask(() => {
      if (errorBox.open && document.activeElement !== errorOk) errorOk.focus();
    });
  });
  // Copying the whole message gives it exactly, without what the display
  // added to balance the user's text.
  errorBox.addEventListener('copy', (event) => {
    const text = byId('ErrorText');
    if (getSelection().toString() !== text.textContent) return;
    event.clipboardData.setData('text/plain', errorMessage);
    event.preventDefault();
  });
  errorBox.addEventListener('cancel', (event) => {
    event.preventDefault();
    closeErrorBox();
  });

  byId('Button1').addEventListener('click', () => {
    dispatch('Run');
    if (errorBox.open || calculator === null || ended) return;
    // The Run succeeded: its sheet, then the announcement of its results.
    calculator._section_calc_sheet();
    announceResults();
  });
  byId('Button2').addEventListener('click', () => dispatch('Exit'));
  for (const id of radioButtons) {
    const radio = byId(id);
    radio.addEventListener('click', () => {
      if (ended || errorBox.open) return;
      radio.focus();
      check(radio);
    });
  }
  // A label belongs to its box for assistive technology; a click on it does
  // nothing. A click on a frame or the window's background leaves the focus
  // where it is.
  for (const label of document.querySelectorAll('#Form1 label')) {
    label.addEventListener('click', (event) => event.preventDefault());
  }
  byId('Form1').addEventListener('mousedown', (event) => {
    if (!(event.target instanceof HTMLInputElement || event.target instanceof HTMLButtonElement ||
          isRadioButton(event.target))) {
      event.preventDefault();
    }
  });
  document.addEventListener('keydown', onKeyDown, true);
  window.addEventListener('languagechange', () => {
    dispatch('SettingsChanged');
    redraw();
  });
  // The drawing follows the boxes as they are typed.
  byId('Form1').addEventListener('input', redraw);
  byId('SheetCells').addEventListener('input', redraw);
  byId('CopyTable').addEventListener('click', copyTable);
  byId('SaveDrawing').addEventListener('click', saveDrawing);

  // A section of the user's own (web_sheet.h): the text of the file opened
  // or typed, read by the module in the page, drawn and its sheet shown.
  let drawnName = 'typed.sec';
  function showDrawn() {
    if (calculator === null || ended) return;
    const bytes = new TextEncoder().encode(byId('DrawnText').value);
    const description = JSON.parse(calculator.ccall('section_calc_drawn', 'string', ['array', 'number', 'string'],
      [bytes, bytes.length, drawnName]));
    drawSection(description.drawing);
    showSheet(description.sheet);
  }
  byId('DrawnText').addEventListener('input', () => { drawnName = 'typed.sec'; });
  byId('DrawnRun').addEventListener('click', showDrawn);
  byId('DrawnFile').addEventListener('change', async () => {
    const file = byId('DrawnFile').files[0];
    if (!file) return;
    byId('DrawnText').value = await file.text();
    drawnName = file.name;
    showDrawn();
  });
  window.addEventListener('resize', fitWindow);
  fitWindow();

  const fontLoaded = document.fonts.load('11px "Section WenQuanYi Micro Hei"').catch(() => []);
  Promise.all([createSectionCalc(), fontLoaded]).then(([module]) => {
    events = Object.fromEntries(eventNames.map((name) => {
      const number = module.ccall('section_calc_event_number', 'number', ['string'], [name]);
      if (number < 0) throw new Error(`the module knows no event ${name}`);
      return [name, number];
    }));
    calculator = module;
    // The path as UTF-8 with its length (a NUL in a file name is a character).
    const path = new TextEncoder().encode(decodedPath(location.pathname));
    module.ccall('section_calc_start', null, ['array', 'number'], [path, path.length]);
    byId('Form1').removeAttribute('aria-busy');
    if (document.activeElement === null || document.activeElement === document.body) {
      focusByKeyboard(byId('Editbs'));
    }
    redraw();
    performance.mark('section-calc-interactive');
    // The torsion worker starts once the window is ready, so that the first
    // Run does not wait for it.
    setTimeout(startWorker, 0);
    document.documentElement.dataset.state = 'ready';
  }, (failure) => {
    document.documentElement.dataset.state = 'failed';
    const notice = document.createElement('span');
    notice.lang = 'en';
    notice.textContent = `: the calculator could not start (${failure})`;
    byId('TitleText').append(notice);
  });
})();
