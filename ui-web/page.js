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
  // The module's numbers for the events (logic::Event), asked for by name
  // once it has started.
  const eventNames = ['Run', 'Exit', 'rbtxClick', 'rbtjClick', 'rbthClick', 'SettingsChanged'];
  let events = null;

  const errorBox = byId('ErrorBox');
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

  function dispatch(name) {
    if (calculator === null || ended) return;
    calculator._section_calc_event(events[name]);
  }

  function announceResults() {
    const [a, ii, it] = ['edita', 'editii', 'editit'].map((id) => byId(id).value);
    byId('Announcer').textContent = `A = ${a}, II = ${ii}, IT = ${it}`;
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
    if (ended || errorBox.open) return;
    const modified = event.ctrlKey || event.altKey || event.metaKey;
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
    notice.append('截面几何性质计算 has ended; nothing was kept. ');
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
    showError(caption, message, parts) {
      if (errorBox.open) errorBox.close();
      focusBeforeError = document.activeElement;
      errorMessage = message;
      byId('ErrorCaption').textContent = caption;
      fillMessage(byId('ErrorText'), parts);
      errorBox.showModal();
      byId('ErrorOk').focus();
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
  byId('ErrorOk').addEventListener('click', closeErrorBox);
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
    if (!errorBox.open) announceResults();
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
  window.addEventListener('languagechange', () => dispatch('SettingsChanged'));

  const fontLoaded = document.fonts.load('11px "Section WenQuanYi Micro Hei"').catch(() => []);
  Promise.all([createSectionCalc(), fontLoaded]).then(([module]) => {
    events = Object.fromEntries(eventNames.map((name) => {
      const number = module.ccall('section_calc_event_number', 'number', ['string'], [name]);
      if (number < 0) throw new Error(`the module knows no event ${name}`);
      return [name, number];
    }));
    calculator = module;
    module.ccall('section_calc_start', null, ['string'], [decodedPath(location.pathname)]);
    byId('Form1').removeAttribute('aria-busy');
    if (document.activeElement === null || document.activeElement === document.body) {
      focusByKeyboard(byId('Editbs'));
    }
    performance.mark('section-calc-interactive');
    document.documentElement.dataset.state = 'ready';
  }, (failure) => {
    document.documentElement.dataset.state = 'failed';
    byId('TitleText').textContent = `截面几何性质计算: the calculator could not start (${failure})`;
  });
})();
