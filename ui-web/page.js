// The page's side of the calculator window (web_form.h has the map): the
// window model's operations on the elements, the keyboard rules, the error
// box and the end of the program. Everything the calculator computes or
// decides happens in the module (calc/ and logic/ compiled to WebAssembly);
// this file only moves texts, visibility and clicks between it and the page.
'use strict';

(() => {
  const byId = (id) => document.getElementById(id);

  // The tab sequence: the window's children in their tab order, each frame
  // followed by its own children in theirs.
  const tabSequence = [
    'Editbs', 'ediths', 'editb11', 'editb2', 'edithf', 'editbx', 'edithx', // GroupBox1
    'editr1', 'editr2', // GroupBox2
    'editb', 'edith', 'editd', 'edith1', 'editb1', 'editn', // GroupBox3
    'edita', 'editii', 'editit', // GroupBox4
    'Button1', 'Button2',
    'rbtx', 'rbtj', 'rbth', // GroupBox5
  ];
  const radioButtons = ['rbtx', 'rbtj', 'rbth'];
  // The module's numbers for the events (main.cpp).
  const events = { Button1: 0, Button2: 1, rbtx: 2, rbtj: 3, rbth: 4, languageChange: 5 };
  // The message of a text that is not a number, after the quoted text.
  const notANumber = "' is not a valid floating point value";

  const errorBox = byId('ErrorBox');
  const errorOk = byId('ErrorOk');
  let calculator = null; // the module, once it has started
  let focusBeforeError = null;
  let ended = false;

  // The application title from the page's file name: what follows the last
  // "/", cut at its first "."; every character after the first in lower
  // case. "SECTION.Main.html" gives "Section", "/My.Apps/calc.html" "calc".
  function applicationTitle(pathname) {
    let name = pathname.slice(pathname.lastIndexOf('/') + 1);
    try {
      name = decodeURIComponent(name);
    } catch {
      // A name that is no valid escape sequence stays as it is.
    }
    const dot = name.indexOf('.');
    if (dot >= 0) name = name.slice(0, dot);
    const [first = '', ...rest] = Array.from(name);
    return first + rest.join('').toLowerCase();
  }

  const isShown = (control) => control.style.visibility !== 'hidden';
  const isRadioButton = (control) => control.classList.contains('radio');
  const isChecked = (radio) => radio.getAttribute('aria-checked') === 'true';

  // Visible, and a tab stop: a radio button only while it is checked.
  function takesTabFocus(control) {
    if (!isShown(control)) return false;
    return isRadioButton(control) ? isChecked(control) : true;
  }

  // A control that the keyboard focuses; an edit box selects its whole text.
  function focusByKeyboard(control) {
    control.focus();
    if (control instanceof HTMLInputElement) control.select();
  }

  function dispatch(event) {
    if (calculator === null || ended) return;
    calculator._section_calc_event(event);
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
    dispatch(events[radio.id]);
  }

  // The arrow keys: the previous or next radio button of the frame,
  // wrapping around, focused and checked.
  function stepRadioButton(from, forward) {
    const count = radioButtons.length;
    const index = radioButtons.indexOf(from.id);
    const to = byId(radioButtons[(index + (forward ? 1 : count - 1)) % count]);
    to.focus();
    check(to);
  }

  // Tab and Shift+Tab over the controls that take the focus, wrapping around.
  function moveFocus(forward) {
    const controls = tabSequence.map(byId);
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
    if (event.key === 'Tab' && !modified) {
      event.preventDefault();
      moveFocus(!event.shiftKey);
      return;
    }
    const active = document.activeElement;
    if (active !== null && isRadioButton(active) && !modified && !event.shiftKey) {
      switch (event.key) {
        case 'ArrowLeft':
        case 'ArrowUp':
          event.preventDefault();
          stepRadioButton(active, false);
          return;
        case 'ArrowRight':
        case 'ArrowDown':
          event.preventDefault();
          stepRadioButton(active, true);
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

  // The message as plain text. A rejected text is isolated for display, so
  // that right-to-left characters in it leave the English message in its
  // order; copying the message gives it unchanged.
  function fillMessage(element, text) {
    const end = text.lastIndexOf(notANumber);
    if (text.startsWith("'") && end >= 1) {
      const quoted = document.createElement('bdi');
      quoted.textContent = text.slice(1, end);
      element.replaceChildren("'", quoted, text.slice(end));
    } else {
      element.textContent = text;
    }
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
    again.focus();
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
      // A new text shows from its start.
      box.setSelectionRange(0, 0);
      box.scrollLeft = 0;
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
    showError(caption, text) {
      if (errorBox.open) errorBox.close();
      focusBeforeError = document.activeElement;
      byId('ErrorCaption').textContent = caption;
      fillMessage(byId('ErrorText'), text);
      errorBox.showModal();
      errorOk.focus();
    },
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
  errorBox.addEventListener('cancel', (event) => {
    event.preventDefault();
    closeErrorBox();
  });

  byId('Button1').addEventListener('click', () => {
    dispatch(events.Button1);
    if (!errorBox.open) announceResults();
  });
  byId('Button2').addEventListener('click', () => dispatch(events.Button2));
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
  window.addEventListener('languagechange', () => dispatch(events.languageChange));
  window.addEventListener('resize', fitWindow);
  fitWindow();

  const fontLoaded = document.fonts.load('11px "Section WenQuanYi Micro Hei"').catch(() => []);
  Promise.all([createSectionCalc(), fontLoaded]).then(([module]) => {
    calculator = module;
    // The title as UTF-8 with its length (a NUL in a file name is a character).
    const title = new TextEncoder().encode(applicationTitle(location.pathname));
    module.ccall('section_calc_start', null, ['array', 'number'], [title, title.length]);
    byId('Form1').removeAttribute('aria-busy');
    if (document.activeElement === null || document.activeElement === document.body) {
      focusByKeyboard(byId('Editbs'));
    }
    performance.mark('section-calc-interactive');
    document.documentElement.dataset.state = 'ready';
  }, (failure) => {
    document.documentElement.dataset.state = 'failed';
    const notice = document.createElement('span');
    notice.lang = 'en';
    notice.textContent = `: the calculator could not start (${failure})`;
    byId('TitleText').append(notice);
  });
})();
