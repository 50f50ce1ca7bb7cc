// The page's side of the calculator window (web_form.h has the map): the
// window model's operations on the elements, the keyboard rules, the error
// box, the end of the program, and the panel beside the window (the drawing
// the module writes, the sheet, the torsion worker). Everything the
// calculator computes or decides happens in the module (calc/, section/ and
// logic/ compiled to WebAssembly), the drawing's SVG, the sheet's numbers as
// shown and its sentences included; this file only moves texts, visibility
// and clicks between it and the page.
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
  // The drawing as the module last wrote it: a whole SVG file.
  let drawingText = '';
  // The sheet's columns, in their order (filled from the module's table).
  let sheetNames = [];

  // The rows of the sheet's table, one per column the module names: its
  // name, its value (the batch tool's text in data-value, shown rounded with
  // its unit) and its meaning.
  function buildSheetRows(columns) {
    const rows = columns.map(({ name, unit, meaning }) => {
      const row = document.createElement('tr');
      const heading = document.createElement('th');
      heading.scope = 'row';
      heading.textContent = name;
      const output = document.createElement('output');
      output.id = `Sheet-${name}`;
      output.dataset.unit = unit;
      output.setAttribute('aria-live', 'off');
      const value = document.createElement('td');
      value.append(output);
      const description = document.createElement('td');
      description.textContent = meaning;
      row.append(heading, value, description);
      return row;
    });
    byId('SheetRows').replaceChildren(...rows);
    sheetNames = columns.map(({ name }) => name);
  }

  // The drawing as the module writes it (web_sheet.h, section/svg.h): the
  // picture in place of the last one, as it is (its title the drawing's
  // label), and why there is none on the drawing's own line.
  function drawSection({ svg = '', message = '' }) {
    byId('SectionDrawing-message').textContent = message;
    const picture = new DOMParser().parseFromString(svg, 'image/svg+xml').documentElement;
    if (picture.namespaceURI !== svgNamespace || picture.localName !== 'svg') return;
    drawingText = svg;
    const shown = document.importNode(picture, true);
    shown.id = 'SectionDrawing';
    shown.setAttribute('role', 'img');
    shown.setAttribute('aria-labelledby', 'SectionDrawingTitle');
    shown.querySelector('title')?.setAttribute('id', 'SectionDrawingTitle');
    byId('SectionDrawing').replaceWith(shown);
  }

  function redraw() {
    if (calculator === null || ended) return;
    calculator._section_calc_draw();
  }

  // One value of the sheet: as the batch tool writes it (data-value) and as
  // the module rounds it for reading, with its unit; none empties it.
  function showValue(name, text = '', shown = '') {
    const output = byId(`Sheet-${name}`);
    output.dataset.value = text;
    output.textContent = shown;
  }

  let sheetRun = 0; // the Run whose sheet the panel shows, or awaits
  let sheetMessage = '';
  let solvingNames = [];

  // The sheet of a Run that succeeded (web_sheet.h): the exact part at once,
  // the torsion when the worker (or, without one, the page itself) has
  // solved it; or, where the section cannot be drawn, no values and why.
  function showSheet(sheet) {
    sheetRun += 1;
    const { values = {}, shown = {} } = sheet;
    for (const name of sheetNames) showValue(name, values[name], shown[name]);
    sheetMessage = sheet.message ?? '';
    byId('Sheet-ratio').textContent = '';
    byId('Sheet-error').textContent = sheetMessage;
    const panel = byId('Sheet');
    if (sheet.torsion === null || sheet.torsion === undefined) {
      panel.dataset.state = 'ready';
      return;
    }
    // The columns still empty are the torsion's, solved next.
    panel.dataset.state = 'solving';
    solvingNames = sheetNames.filter((name) => !(name in values));
    for (const name of solvingNames) byId(`Sheet-${name}`).textContent = 'solving…';
    solveTorsion(sheetRun, sheet.torsion);
  }

  function showTorsion(run, torsion) {
    if (run !== sheetRun) return; // a later Run has come meanwhile
    const { values = {}, shown = {} } = torsion;
    for (const name of solvingNames) showValue(name, values[name], shown[name]);
    byId('Sheet-ratio').textContent = torsion.sentence ?? '';
    byId('Sheet-error').textContent = [sheetMessage, torsion.message ?? ''].filter((m) => m !== '').join('\n');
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
      solve = ({ run, numbers, cells, legacyIT }) => {
        current = run;
        module.ccall('section_calc_torsion', null, ['array', 'number', 'array', 'number', 'array', 'number'],
          [new Uint8Array(numbers.buffer), numbers.length, cells, cells.length, legacyIT, legacyIT.length]);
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
    const legacyIT = new TextEncoder().encode(request.legacyIT);
    const numbers = new Float64Array(request.numbers);
    calculator.ccall('section_calc_torsion', null, ['array', 'number', 'array', 'number', 'array', 'number'],
      [new Uint8Array(numbers.buffer), numbers.length, cells, cells.length, legacyIT, legacyIT.length]);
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
    const encode = (text) => new TextEncoder().encode(text);
    worker.postMessage({ run, numbers: new Float64Array(request.numbers), cells: encode(request.cells), legacyIT: encode(request.legacyIT) });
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

  function saveDrawing() {
    // The module's picture is a whole file, its look inside it.
    const url = URL.createObjectURL(new Blob([drawingText], { type: 'image/svg+xml' }));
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
    buildSheetRows(JSON.parse(module.ccall('section_calc_sheet_columns', 'string', [], [])));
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
