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
  const whole = document.getElementById('whole');
  const copyLink = document.getElementById('copy-link');
  const copied = document.getElementById('copied');
  const crossNote = document.getElementById('cross-note');
  const graph = document.getElementById('graph');
  const drawing = document.getElementById('graph-drawing');
  const caption = document.getElementById('graph-caption');
  const refused = document.getElementById('refused');

  const Kind = { clear: 0, text: 1, pause: 2, prompt: 3, end: 4 };
  const looks = ['plain', 'answer', 'instructions'];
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
  let figure = null;  // what the last submitted line's pass draws, shown once the pass is
  let practice = null;  // the practice the address asks for: { seed } or { problems }, or none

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
        look: looks[core._plindor_segment_look(i)],
        text: decoder.decode(bytes),
      });
    }
    return read;
  }

  function appendText(text, colour, look = 'plain') {
    const span = document.createElement('span');
    span.className = `colour-${colour} look-${look}`;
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
    showFigure();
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
          appendText(segment.text, segment.colour, segment.look);
          break;
        case Kind.pause:
          // Projected, a pass appears whole: the pauses are passed over.
          if (whole.checked) break;
          setState('pause');
          hint.scrollIntoView({ block: 'nearest' });
          return;
        case Kind.prompt:
          showPrompt(segment);
          return;
        case Kind.end:
          showFigure();
          setState('ended');
          ended.scrollIntoView({ block: 'nearest' });
          return;
      }
    }
  }

  // The core's numbers for the pass: the typed coefficients and how the pass ended.
  function readFigure(typed) {
    const numbers = new Float64Array(core.HEAPU8.buffer, core._plindor_figure(), 11);
    if (numbers[0] !== 1) return null;
    const [, a, b, c, kind, M1, M2, M3, M4, M5, crossFactorises] = numbers;
    return { typed, a, b, c, kind, M1, M2, M3, M4, M5, crossFactorises: crossFactorises === 1 };
  }

  const gcd = (p, q) => (q === 0 ? p : gcd(q, p % q));

  // The exact text of p/q for the core's numbers, which are binary fractions: -1/2, 6, 0.
  function fractionText(p, q) {
    for (let i = 0; i < 64 && !(Number.isInteger(p) && Number.isInteger(q)); ++i) {
      p *= 2;
      q *= 2;
    }
    if (q < 0) [p, q] = [-p, -q];
    if (p === 0) return '0';
    const divisor = gcd(Math.abs(p), q);
    return q === divisor ? `${p / divisor}` : `${p / divisor}/${q / divisor}`;
  }

  // A bracket as the caption writes it: (2x+1), (x-6), x.
  function bracketText(coefficient, constant) {
    const x = `${coefficient === 1 ? '' : coefficient}x`;
    if (constant === 0) return x;
    return `(${x}${constant > 0 ? '+' : ''}${constant})`;
  }

  // The x-intercepts the answer's brackets give, each with its exact text, and the factors.
  function answerRoots({ kind, M1, M2, M3, M4, M5 }) {
    const factor = M1 === 1 ? '' : M1 === -1 ? '-' : `${M1}`;
    const root = (coefficient, constant) => ({
      x: -constant / coefficient, text: fractionText(-constant, coefficient),
    });
    if (kind === 1) return { factors: `${factor}x${bracketText(M2, M3)}`, roots: [root(1, 0), root(M2, M3)] };
    if (kind === 3) return { factors: `${factor}${bracketText(M2, M3)}^2`, roots: [root(M2, M3)] };
    const second = kind === 4 ? M5 : M2;
    return {
      factors: `${factor}${bracketText(M2, M3)}${bracketText(second, M4)}`,
      roots: [root(M2, M3), root(second, M4)],
    };
  }

  // What the graph marks and says: the roots with their exact values where the answer gives
  // them, else from the discriminant, unlabelled where they are not rational.
  function graphStory(shown) {
    if (shown.kind !== 0) {
      const { factors, roots } = answerRoots(shown);
      const values = roots.map((root) => root.text).join(', ');
      const where = roots.length === 1 ? 'グラフが x 軸に接するところ' : 'グラフが x 軸と交わるところ';
      return { roots, caption: `${factors}=0 となるのは x = ${values}：${where}` };
    }
    const { a, b, c } = shown;
    const discriminant = b * b - 4 * a * c;
    if (discriminant < 0) return { roots: [], caption: 'x 軸と交わりません' };
    const root = Math.sqrt(discriminant);
    const roots = [(-b - root) / (2 * a), (-b + root) / (2 * a)].map((x) => ({ x, text: null }));
    if (discriminant === 0) return { roots: roots.slice(0, 1), caption: 'x 軸と 1 点で接します' };
    if (Number.isInteger(root) && [a, b, c].every(Number.isInteger)) {
      for (const [i, sign] of [[0, -1], [1, 1]]) roots[i].text = fractionText(-b + sign * root, 2 * a);
      return {
        roots,
        caption: `x 軸と x = ${roots.map((found) => found.text).join(', ')} の 2 点で交わります`,
      };
    }
    return { roots, caption: 'x 軸と 2 点で交わりますが，整数の範囲では因数分解できません' };
  }

  // A step of 1, 2 or 5 times a power of ten that cuts the span into about `parts`.
  function tickStep(span, parts) {
    const rough = span / parts;
    const power = 10 ** Math.floor(Math.log10(rough));
    return [1, 2, 5, 10].map((m) => m * power).find((step) => step >= rough);
  }

  const svgElement = (name, attributes, text) => {
    const element = document.createElementNS('http://www.w3.org/2000/svg', name);
    for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
    if (text !== undefined) element.textContent = text;
    return element;
  };

  const numberText = (value) => `${Number(value.toPrecision(6))}`;

  // y = ax²+bx+c over a range that shows the vertex and every x-intercept.
  function drawGraph(shown, { roots }) {
    const { a, b, c } = shown;
    const y = (x) => (a * x + b) * x + c;
    const xs = [-b / (2 * a), ...roots.map((root) => root.x)];
    const low = Math.min(...xs);
    const high = Math.max(...xs);
    const margin = Math.max((high - low) * 0.35, 1.5 / Math.sqrt(Math.abs(a)), 1e-6);
    const x0 = low - margin;
    const x1 = high + margin;
    const samples = Array.from({ length: 121 }, (_, i) => x0 + ((x1 - x0) * i) / 120);
    const values = samples.map(y);
    let y0 = Math.min(0, ...values);
    let y1 = Math.max(0, ...values);
    const pad = (y1 - y0) * 0.12 || 1;
    y0 -= pad;
    y1 += pad;
    const [left, top, width, height] = [34, 12, 276, 206];
    const px = (x) => left + ((x - x0) / (x1 - x0)) * width;
    const py = (value) => top + ((y1 - value) / (y1 - y0)) * height;

    const parts = [];
    const axisY = py(0);
    parts.push(svgElement('line', { class: 'axis', x1: left, x2: left + width, y1: axisY, y2: axisY }));
    if (x0 < 0 && x1 > 0) {
      parts.push(svgElement('line', { class: 'axis', x1: px(0), x2: px(0), y1: top, y2: top + height }));
    }
    const xStep = tickStep(x1 - x0, 5);
    for (let x = Math.ceil(x0 / xStep) * xStep; x <= x1; x += xStep) {
      parts.push(svgElement('line', { class: 'axis', x1: px(x), x2: px(x), y1: axisY - 3, y2: axisY + 3 }));
      parts.push(svgElement('text', { class: 'tick', x: px(x), y: Math.min(axisY + 14, top + height + 14), 'text-anchor': 'middle' }, numberText(x)));
    }
    const yStep = tickStep(y1 - y0, 4);
    const yAxisX = x0 < 0 && x1 > 0 ? px(0) : left;
    for (let value = Math.ceil(y0 / yStep) * yStep; value <= y1; value += yStep) {
      if (Math.abs(value) < yStep / 2) continue;
      parts.push(svgElement('line', { class: 'axis', x1: yAxisX - 3, x2: yAxisX + 3, y1: py(value), y2: py(value) }));
      parts.push(svgElement('text', { class: 'tick', x: yAxisX - 5, y: py(value) + 4, 'text-anchor': 'end' }, numberText(value)));
    }
    const path = samples.map((x, i) => `${i ? 'L' : 'M'}${px(x).toFixed(1)} ${py(values[i]).toFixed(1)}`);
    parts.push(svgElement('path', { class: 'curve', d: path.join(' ') }));
    roots.forEach((root, i) => {
      parts.push(svgElement('circle', { class: 'mark', cx: px(root.x), cy: axisY, r: 5 }));
      if (root.text !== null) {
        const below = i % 2 === 1 ? 1 : -1;
        parts.push(svgElement('text', {
          class: 'mark-label', x: px(root.x), y: axisY + below * 12 + (below > 0 ? 8 : 0), 'text-anchor': 'middle',
        }, `x = ${root.text}`));
      }
    });
    drawing.replaceChildren(...parts);
  }

  // Once a pass is shown whole: its graph, and the note when the cross method would answer.
  function showFigure() {
    if (!figure) return;
    const story = graphStory(figure);
    drawGraph(figure, story);
    caption.textContent = story.caption;
    graph.hidden = false;
    crossNote.hidden = practice !== null || !(figure.crossFactorises && !cross.checked);
  }

  function start() {
    line = null;
    figure = null;
    graph.hidden = true;
    crossNote.hidden = true;
    waiting = segments(practice ? startPractice() : core._plindor_start(cross.checked ? 1 : 0));
    showOn();
  }

  function submit(typed) {
    line.remove();
    line = null;
    // The core keeps no more of a line than it takes, so neither does the copy passed to it,
    // and a line it refuses as too long is not kept for recall, nor put in the address.
    const bytes = encoder.encode(typed);
    const length = Math.min(bytes.length, core._plindor_line_bytes());
    if (typed !== '' && bytes.length < core._plindor_line_bytes()) {
      typedLines.push(typed);
    }
    if (typed !== '' && bytes.length < core._plindor_line_bytes() && !practice) {
      // The address links to this pass: a '+' needs no escape in a fragment. Each change of
      // the address costs the browser memory for the visit, so an unchanged one is left.
      const link = `#${encodeURIComponent(typed).replace(/%2B/g, '+')}`;
      if (location.hash !== link) history.replaceState(null, '', link);
      copyLink.disabled = false;
    }
    const buffer = core._plindor_line_buffer(length);
    core.HEAPU8.set(bytes.subarray(0, length), buffer);
    waiting = segments(core._plindor_submit());
    figure = readFigure(typed);
    graph.hidden = true;
    crossNote.hidden = true;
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
  cross.addEventListener('change', () => {
    core._plindor_set_cross_method(cross.checked ? 1 : 0);
    if (cross.checked) crossNote.hidden = true;
  });

  // The note's button: the switch on, and the same expression again.
  document.getElementById('cross-again').addEventListener('click', () => {
    cross.checked = true;
    core._plindor_set_cross_method(1);
    crossNote.hidden = true;
    if (screen.dataset.state === 'prompt' && figure) submit(figure.typed);
  });

  whole.addEventListener('change', () => {
    sessionStorage.setItem('plindor-whole', whole.checked ? '1' : '');
    if (whole.checked && screen.dataset.state === 'pause') showOn();
  });
  whole.checked = sessionStorage.getItem('plindor-whole') === '1';

  copyLink.addEventListener('click', async () => {
    try {
      await navigator.clipboard.writeText(location.href);
      copied.textContent = 'コピーしました';
    } catch {
      copied.textContent = `コピーできませんでした：${location.href}`;
    }
  });

  // The text size: steps over the size that fits the width, kept for the visit.
  const textSteps = [0.8, 1, 1.25, 1.5];
  let textStep = Number(sessionStorage.getItem('plindor-text-step') ?? 1);
  if (!(textStep in textSteps)) textStep = 1;
  const smaller = document.getElementById('smaller');
  const larger = document.getElementById('larger');
  function setTextStep(step) {
    textStep = Math.max(0, Math.min(textSteps.length - 1, step));
    sessionStorage.setItem('plindor-text-step', String(textStep));
    smaller.disabled = textStep === 0;
    larger.disabled = textStep === textSteps.length - 1;
    fitWidth();
  }
  smaller.addEventListener('click', () => setTextStep(textStep - 1));
  larger.addEventListener('click', () => setTextStep(textStep + 1));

  // Puts text in the core's line buffer, for the calls that read it.
  function passText(text) {
    const bytes = encoder.encode(text);
    core.HEAPU8.set(bytes, core._plindor_line_buffer(bytes.length));
  }

  // The refused lines of the core's last check of a list, each with its reason.
  function refusalLines(count, what) {
    return Array.from({ length: count }, (_, i) => {
      const start = core._plindor_refusal_text(i);
      const reason = decoder.decode(core.HEAPU8.subarray(start, start + core._plindor_refusal_length(i)));
      const number = core._plindor_refusal_line(i);
      return number === 0 ? reason : `${number} ${what}：${reason}`;
    });
  }

  function showLines(region, lines) {
    region.replaceChildren(...lines.map((text) => {
      const paragraph = document.createElement('p');
      paragraph.textContent = text;
      return paragraph;
    }));
  }

  // The practice's segments: the set of the link's number, or the teacher's list.
  function startPractice() {
    const crossMethod = cross.checked ? 1 : 0;
    if ('seed' in practice) {
      return core._plindor_practice_generated(practice.seed, practice.count, crossMethod);
    }
    passText(practice.problems.join('\n'));
    return core._plindor_practice_list(crossMethod);
  }

  // The practice a link asks for: ?practice, ?practice&seed=N (and &count=N, 1 to 100, as the
  // program's --count; 10 without), ?problems=LIST, each with &tasukigake. The list is read
  // from the raw query, so that a '+' stays a plus.
  function linkedPractice() {
    const fields = new Map(location.search.slice(1).split('&').filter(Boolean).map((field) => {
      const at = field.indexOf('=');
      return at < 0 ? [field, null] : [field.slice(0, at), field.slice(at + 1)];
    }));
    if (fields.get('problems')) {
      return {
        problems: fields.get('problems').split(',').map((item) => {
          try {
            return decodeURIComponent(item);
          } catch {
            return item;  // Not URL-encoded: taken as it stands.
          }
        }),
      };
    }
    if (!fields.has('practice')) return null;
    const asked = Number(fields.get('count'));
    const count = Number.isInteger(asked) && asked >= 1 && asked <= 100 ? asked : 10;
    const seed = fields.get('seed');
    if (seed && /^\d{1,6}$/.test(seed)) return { seed: Number(seed), count };
    // A new set: its number goes in the address, so a reload or a shared link sets it again.
    const drawn = crypto.getRandomValues(new Uint32Array(1))[0] % 1000000;
    const tasukigake = fields.has('tasukigake') ? '&tasukigake' : '';
    const counted = count === 10 ? '' : `&count=${count}`;
    history.replaceState(null, '', `?practice&seed=${drawn}${counted}${tasukigake}${location.hash}`);
    return { seed: drawn, count };
  }

  // A practice link: the set, or, for a problem the practice refuses, why, and nothing set.
  function runPractice() {
    practice = linkedPractice();
    if (!practice) {
      runLinked();
      return;
    }
    cross.disabled = true;
    if ('problems' in practice) {
      passText(practice.problems.join('\n'));
      const count = core._plindor_check_list(cross.checked ? 1 : 0);
      if (count > 0) {
        showLines(refused, ['このリンクの問題は出せません。先生に確かめてください。', ...refusalLines(count, '問目')]);
        refused.hidden = false;
        setState('refused');
        return;
      }
    }
    start();
    // The address is the set's link, to hand out.
    copyLink.disabled = false;
  }

  // The teacher's part: the problems one a line, checked as the program checks a file of them,
  // and the link that sets them.
  const teacherProblems = document.getElementById('teacher-problems');
  const teacherCross = document.getElementById('teacher-cross');
  const teacherRefused = document.getElementById('teacher-refused');
  const teacherLink = document.getElementById('teacher-link');
  const teacherCopy = document.getElementById('teacher-copy');
  const teacherCopied = document.getElementById('teacher-copied');
  function makeTeacherLink() {
    teacherCopied.textContent = '';
    teacherLink.value = '';
    teacherCopy.disabled = true;
    teacherRefused.replaceChildren();
    if (!core || teacherProblems.value.trim() === '') return;
    const lines = teacherProblems.value.split('\n');
    passText(lines.join('\n'));
    const count = core._plindor_check_list(teacherCross.checked ? 1 : 0);
    if (count > 0) {
      showLines(teacherRefused, ['出せない問題があります。', ...refusalLines(count, '行目')]);
      return;
    }
    // Blank and comment lines set nothing, so the link leaves them out.
    const items = lines.map((item) => item.replace(/^[\s\u3000]+|[\s\u3000]+$/g, ''))
      .filter((item) => item !== '' && !/^[#＃]/.test(item));
    const list = items.map((item) => encodeURIComponent(item).replace(/%2B/g, '+')).join(',');
    const address = new URL(location.href);
    address.hash = '';
    address.search = `?problems=${list}${teacherCross.checked ? '&tasukigake' : ''}`;
    teacherLink.value = address.href;
    teacherCopy.disabled = false;
  }
  teacherProblems.addEventListener('input', makeTeacherLink);
  teacherCross.addEventListener('change', makeTeacherLink);
  teacherCopy.addEventListener('click', async () => {
    try {
      await navigator.clipboard.writeText(teacherLink.value);
      teacherCopied.textContent = 'コピーしました';
    } catch {
      teacherLink.select();
      teacherCopied.textContent = 'コピーできませんでした。選んだリンクをコピーしてください。';
    }
  });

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
    if (core && !practice) runLinked();
  });

  // The separator line is the widest line the dialogue prints on its own: the screen's text is
  // as large as lets it fit the width, and at least 0.875 rem (14 px at the usual setting), then
  // scaled by the text-size step; where the separator then does not fit, it is drawn narrower.
  // A column's width depends on the system's monospace font, so it is measured, on a probe
  // outside the screen so that the screen is not laid out again for it.
  const columns = 58;
  const probe = document.getElementById('probe');
  probe.textContent = '0'.repeat(columns);
  function fitWidth() {
    const columnPerPixel = probe.getBoundingClientRect().width / 100;
    const room = screen.clientWidth - 1;
    const rem = parseFloat(getComputedStyle(document.documentElement).fontSize);
    const fits = room / columnPerPixel;
    const size = Math.max(0.875 * rem, Math.min(2.5 * rem, fits) * textSteps[textStep]);
    screen.style.fontSize = `${size}px`;
    screen.style.setProperty('--separator-scale', String(Math.min(1, fits / size)));
  }
  window.addEventListener('resize', fitWidth);
  setTextStep(textStep);

  cross.checked = new URLSearchParams(location.search).has('tasukigake');
  // Installed, the page works with no network after one visit.
  navigator.serviceWorker?.register('sw.js').catch(() => {});

  // The core may not come: its file missing or broken, or no WebAssembly in this browser.
  new Promise((resolve) => resolve(createPlindor())).then((module) => {
    core = module;
    cross.disabled = false;
    const search = location.search;
    if (/(^|[?&])(practice|problems=)/.test(search)) runPractice();
    else runLinked();
    makeTeacherLink();
  }, () => {
    setState('failed');
    document.getElementById('failed').hidden = false;
  });
})();
