'use strict';

// The page around the core: it shows the segments of each step pause by pause, reads typed
// lines at the prompt and keeps this visit's lines for Up and Down. Everything shown is text
// nodes, never markup.
(() => {
  const screen = document.getElementById('screen');
  const hint = document.getElementById('hint');
  const ended = document.getElementById('ended');
  const again = document.getElementById('again');
  const cross = document.getElementById('cross');

  const Kind = { clear: 0, text: 1, pause: 2, prompt: 3, end: 4 };
  // Characters that take two columns: CJK, kana, full-width forms, and the ○ and × that the
  // dialogue writes as double-byte characters.
  const wideRun = /[\u00d7\u25cb\u1100-\u115f\u2e80-\u303e\u3041-\u33ff\u3400-\u4dbf\u4e00-\u9fff\ua960-\ua97f\uac00-\ud7a3\uf900-\ufaff\ufe30-\ufe4f\uff00-\uff60\uffe0-\uffe6]+/g;
  const decoder = new TextDecoder();
  const encoder = new TextEncoder();

  let core = null;
  let waiting = [];  // segments not shown yet
  let typedLines = [];  // lines typed in this visit, oldest first
  let line = null;  // the text field while the page waits for a line
  let pass = null;  // the block that the shown text goes into: the banner, then one per prompt

  // A classroom page stays open all day: the screen keeps the last passes, as a terminal's
  // scrollback does. Each pass is a block of its own, laid out apart from the others.
  const keptPasses = 200;

  function setState(state) {
    screen.dataset.state = state;
    hint.hidden = state !== 'pause';
    ended.hidden = state !== 'ended';
  }

  function segments(count) {
    const read = [];
    for (let i = 0; i < count; ++i) {
      const start = core._plindor_segment_text(i);
      const bytes = core.HEAPU8.subarray(start, start + core._plindor_segment_length(i));
      read.push({
        kind: core._plindor_segment_kind(i),
        colour: core._plindor_segment_colour(i),
        text: decoder.decode(bytes),
      });
    }
    return read;
  }

  function appendText(text, colour) {
    const span = document.createElement('span');
    span.className = `colour-${colour}`;
    let from = 0;
    for (const match of text.matchAll(wideRun)) {
      if (match.index > from) span.append(text.slice(from, match.index));
      const wide = document.createElement('span');
      wide.className = 'wide';
      wide.textContent = match[0];
      span.append(wide);
      from = match.index + match[0].length;
    }
    if (from < text.length) span.append(text.slice(from));
    if (!pass) startPass();
    pass.append(span);
  }

  function startPass() {
    pass = document.createElement('span');
    pass.className = 'pass';
    screen.append(pass);
    while (screen.childElementCount > keptPasses) screen.firstElementChild.remove();
  }

  function showPrompt(segment) {
    startPass();
    appendText(segment.text, segment.colour);
    line = document.createElement('input');
    line.id = 'line';
    line.type = 'text';
    line.autocomplete = 'off';
    line.spellcheck = false;
    line.setAttribute('autocapitalize', 'off');
    line.setAttribute('aria-label', '式');
    line.dataset.recall = String(typedLines.length);
    pass.append(line);
    line.focus({ preventScroll: true });
    line.scrollIntoView({ block: 'nearest' });
    setState('prompt');
  }

  // Shows the waiting segments up to the next pause, prompt or end.
  function showOn() {
    setState('busy');
    while (waiting.length) {
      const segment = waiting.shift();
      switch (segment.kind) {
        case Kind.clear:
          screen.replaceChildren();
          pass = null;
          break;
        case Kind.text:
          appendText(segment.text, segment.colour);
          break;
        case Kind.pause:
          setState('pause');
          hint.scrollIntoView({ block: 'nearest' });
          return;
        case Kind.prompt:
          showPrompt(segment);
          return;
        case Kind.end:
          setState('ended');
          ended.scrollIntoView({ block: 'nearest' });
          return;
      }
    }
  }

  function start() {
    line = null;
    waiting = segments(core._plindor_start(cross.checked ? 1 : 0));
    showOn();
  }

  function submit(typed) {
    line.remove();
    line = null;
    // The core keeps no more of a line than it takes, so neither does the copy passed to it,
    // and a line it refuses as too long is not kept for recall.
    const bytes = encoder.encode(typed);
    const length = Math.min(bytes.length, core._plindor_line_bytes());
    if (typed !== '' && bytes.length < core._plindor_line_bytes()) typedLines.push(typed);
    const buffer = core._plindor_line_buffer(length);
    core.HEAPU8.set(bytes.subarray(0, length), buffer);
    waiting = segments(core._plindor_submit());
    showOn();
  }

  function recall(step) {
    const at = Number(line.dataset.recall) + step;
    if (at < 0 || at > typedLines.length) return;
    if (Number(line.dataset.recall) === typedLines.length) line.dataset.draft = line.value;
    line.dataset.recall = String(at);
    line.value = at === typedLines.length ? line.dataset.draft || '' : typedLines[at];
    line.setSelectionRange(line.value.length, line.value.length);
  }

  const modifierKeys = new Set(['Shift', 'Control', 'Alt', 'Meta', 'AltGraph', 'CapsLock']);

  // The key that went on from the last pause, until it is let go: its repeats are no typing.
  let heldKey = null;
  document.addEventListener('keyup', (event) => {
    if (event.code === heldKey) heldKey = null;
  }, true);

  // One listener sees each key once, in the state it found: the Enter that submits a line
  // therefore never also continues the pause that the line leads to. A key held down acts once:
  // its repeats never submit, end, restart or go on.
  document.addEventListener('keydown', (event) => {
    const state = screen.dataset.state;
    if (event.repeat && (event.key === 'Enter' || event.code === heldKey)) {
      event.preventDefault();
      return;
    }
    if (state === 'prompt' && event.target === line) {
      if (event.isComposing || event.keyCode === 229) return;
      if (event.key === 'Enter') {
        event.preventDefault();
        submit(line.value);
      } else if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
        event.preventDefault();
        recall(event.key === 'ArrowUp' ? -1 : 1);
      }
    } else if (state === 'pause') {
      // Shortcuts (copy, zoom) keep working and do not count as the key.
      if (event.ctrlKey || event.metaKey || event.altKey) return;
      event.preventDefault();
      if (event.repeat || event.isComposing || modifierKeys.has(event.key)) return;
      heldKey = event.code;
      showOn();
    } else if (state === 'ended' && event.key === 'Enter' && event.target !== again) {
      event.preventDefault();
      start();
    }
  }, true);

  // A tap anywhere but on a control goes on, the hint's own text included.
  document.addEventListener('click', (event) => {
    if (screen.dataset.state !== 'pause' || event.target.closest('label, input, button, a')) return;
    // A click that selects text is not a tap to go on.
    if (!document.getSelection().isCollapsed) return;
    showOn();
  });

  again.addEventListener('click', start);

  // The switch holds for this visit, from the next typed expression on: the screen stays.
  cross.addEventListener('change', () => core._plindor_set_cross_method(cross.checked ? 1 : 0));

  // A link carries an expression: index.html#xx-5x-6 starts that pass.
  function runLinked() {
    let typed = location.hash.slice(1);
    try {
      typed = decodeURIComponent(typed);
    } catch {
      // Not URL-encoded: taken as it stands.
    }
    start();
    if (typed !== '' && screen.dataset.state === 'prompt') submit(typed);
  }

  // A link changed while the core loads is followed once it is there.
  window.addEventListener('hashchange', () => {
    if (core) runLinked();
  });

  // The separator line is the widest line the dialogue prints on its own; the screen's text is
  // as large as lets it fit the width, within 10 and 16 pixels. A column's width depends on the
  // system's monospace font, so it is measured, on a probe outside the screen so that the
  // screen is not laid out again for it.
  const columns = 58;
  const probe = document.getElementById('probe');
  probe.textContent = '0'.repeat(columns);
  function fitWidth() {
    const columnPerPixel = probe.getBoundingClientRect().width / 100;
    const room = screen.clientWidth - 1;
    screen.style.fontSize = `${Math.max(10, Math.min(16, room / columnPerPixel))}px`;
  }
  window.addEventListener('resize', fitWidth);
  fitWidth();

  cross.checked = new URLSearchParams(location.search).has('tasukigake');
  // The core may not come: its file missing or broken, or no WebAssembly in this browser.
  new Promise((resolve) => resolve(createPlindor())).then((module) => {
    core = module;
    cross.disabled = false;
    runLinked();
  }, () => {
    setState('failed');
    document.getElementById('failed').hidden = false;
  });
})();
