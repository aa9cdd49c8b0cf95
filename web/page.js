// The page around the core: it shows the segments of each step pause by pause, reads typed
// lines at the prompt and keeps this visit's lines for Up and Down; its graph, its links and
// the teacher's part.
import { Kind, loadCore } from './core.js';
import { graphShapes, graphStory } from './graph.js';
import {
  asksForCrossMethod, asksForLetters, asksForPractice, drawnSeed, linkedLine, linkedPractice, passHash,
  kindBits, practiceSearch, refusedReason,
} from './links.js';
import { Keypad, editField } from './keypad.js';
import { copyOnClick, refusalLines, showLines } from './notices.js';
import { Progress } from './progress.js';
import { Record, RecordView } from './record.js';
import { resultLine } from './result.js';
import { Screen } from './screen.js';
import { startTeacherPart } from './teacher.js';

const screenElement = document.getElementById('screen');
const screen = new Screen(screenElement);
const hint = document.getElementById('hint');
const ended = document.getElementById('ended');
const again = document.getElementById('again');
const cross = document.getElementById('cross');
const letters = document.getElementById('letters');
const whole = document.getElementById('whole');
const copyLink = document.getElementById('copy-link');
const copied = document.getElementById('copied');
const crossNote = document.getElementById('cross-note');
const lettersNote = document.getElementById('letters-note');
const graph = document.getElementById('graph');
const drawing = document.getElementById('graph-drawing');
const caption = document.getElementById('graph-caption');
const refused = document.getElementById('refused');
const toPractice = document.getElementById('to-practice');
const setEnded = document.getElementById('set-ended');
const newSet = document.getElementById('new-set');
const copyResult = document.getElementById('copy-result');
const resultCopied = document.getElementById('result-copied');

let core = null;
let waiting = [];  // segments not shown yet
const typedLines = [];  // lines typed in this visit, oldest first
let line = null;  // the text field while the page waits for a line
let figure = null;  // what the last submitted line's pass draws, shown once the pass is
let practice = null;  // the practice the address asks for: { seed, count } or { problems }, or none
const kept = new Progress(sessionStorage);  // the practice's lines, for a reload to continue
let record = null;  // the learner's record on this device, once the core names the kinds

function setState(state) {
  screen.state = state;
  hint.hidden = state !== 'pause';
  ended.hidden = state !== 'ended';
  showKeypad();
}

// The keypad, on a touch screen or where the visit asked for it, while the page runs: the
// system keyboard stays closed while it is shown.
const keypadToggle = document.getElementById('keypad-toggle');
const keypad = new Keypad(document.getElementById('keypad'), (key) => {
  const state = screen.state;
  if (!key.enter) {
    if (state === 'prompt') editField(line, key);
  } else if (state === 'prompt') {
    submit(line.value);
  } else if (state === 'pause') {
    showOn();
  } else if (state === 'ended') {
    start();
  }
});
function showKeypad() {
  keypad.shown = keypadToggle.checked && !['loading', 'failed', 'refused'].includes(screen.state);
  if (!line) return;
  if (keypad.shown) line.inputMode = 'none';
  else line.removeAttribute('inputmode');
}
keypadToggle.checked = (sessionStorage.getItem('plindor-keypad')
  ?? (matchMedia('(pointer: coarse)').matches ? '1' : '')) === '1';
keypadToggle.addEventListener('change', () => {
  sessionStorage.setItem('plindor-keypad', keypadToggle.checked ? '1' : '0');
  showKeypad();
});

function showPrompt(segment) {
  showFigure();
  screen.startPass();
  screen.appendText(segment.text, segment.colour);
  line = document.createElement('input');
  line.id = 'line';
  line.type = 'text';
  line.autocomplete = 'off';
  line.spellcheck = false;
  line.setAttribute('autocapitalize', 'off');
  line.setAttribute('autocorrect', 'off');
  line.enterKeyHint = 'done';
  // In practice the prompt asks for the answer.
  line.setAttribute('aria-label', practice ? '答え' : '式');
  line.dataset.recall = String(typedLines.length);
  screen.append(line);
  setState('prompt');
  line.focus({ preventScroll: true });
  line.scrollIntoView({ block: 'nearest' });
  // The keypad under the line is in view with it.
  if (keypad.shown) keypad.scrollIntoView();
  // A note that appears is brought into view too: on a phone it lies below the graph.
  for (const note of [crossNote, lettersNote]) {
    if (!note.hidden) note.scrollIntoView({ block: 'nearest' });
  }
}

// Shows the waiting segments up to the next pause, prompt or end; true at a prompt. Replaying
// lines kept from before a reload, it shows a prompt as text alone; a replay and what follows
// it pass over the pauses, as the learner has seen them.
function showOn(replaying = false, passingPauses = replaying) {
  setState('busy');
  while (waiting.length) {
    const segment = waiting.shift();
    switch (segment.kind) {
      case Kind.clear:
        screen.clear();
        break;
      case Kind.text:
        screen.appendText(segment.text, segment.colour, segment.look);
        break;
      case Kind.pause:
        // Projected, a pass appears whole: the pauses are passed over.
        if (whole.checked || passingPauses) break;
        setState('pause');
        hint.scrollIntoView({ block: 'nearest' });
        return false;
      case Kind.prompt:
        if (replaying) {
          screen.startPass();
          screen.appendText(segment.text, segment.colour);
        } else {
          showPrompt(segment);
        }
        return true;
      case Kind.end:
        showFigure();
        showSetEnd();
        setState('ended');
        ended.scrollIntoView({ block: 'nearest' });
        return false;
    }
  }
  return false;
}

function drawGraph(shapes) {
  drawing.replaceChildren(...shapes.map(({ name, attributes, text }) => {
    const element = document.createElementNS('http://www.w3.org/2000/svg', name);
    for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
    if (text !== undefined) element.textContent = text;
    return element;
  }));
}

// The switches the learner has set, as the core takes them.
const switches = () => ({ crossMethod: cross.checked, letters: letters.checked });

// Once a pass is shown whole: its graph (of a quadratic in one letter), and the note when the
// cross method or other letters would answer.
function showFigure() {
  if (!figure) return;
  if (figure.drawn) {
    const story = graphStory(figure);
    drawGraph(graphShapes(figure, story));
    caption.textContent = story.caption;
    graph.hidden = false;
  }
  crossNote.hidden = practice !== null || !(figure.crossMethodFactorises && !cross.checked);
  lettersNote.hidden = practice !== null || !(figure.lettersFactorise && !letters.checked);
}

function hideFigure() {
  graph.hidden = true;
  crossNote.hidden = true;
  lettersNote.hidden = true;
}

// Starts the drill or the practice; a practice continues with the lines `saved` from before a
// reload, if any ({ lines, recorded }).
function start(saved = null) {
  line = null;
  keypad.practising = practice !== null;
  figure = null;
  hideFigure();
  resultCopied.textContent = '';
  waiting = (practice ? startPractice() : core.startDrill(switches())) ?? [];
  if (practice) kept.begin(location.search, saved?.recorded);
  const replayed = saved?.lines ?? [];
  for (const typed of replayed) {
    if (!showOn(true)) break;
    enter(typed);
  }
  showOn(false, replayed.length > 0);
}

function submit(typed) {
  line.remove();
  line = null;
  enter(typed);
  hideFigure();
  showOn();
}

// A line submitted to the core: kept for recall, and in practice for a reload.
function enter(typed) {
  const passed = core.submit(typed);
  // The core takes no more of a line than its first lineBytes bytes, which lie in as many
  // characters: kept so, the line gives the same screen again.
  if (practice) kept.keep(typed.slice(0, core.lineBytes));
  // A line the core refuses as too long is not kept for recall, nor put in the address.
  if (typed !== '' && !passed.tooLong) {
    typedLines.push(typed);
    if (!practice) {
      // The address links to this pass. Each change of the address costs the browser memory
      // for the visit, so an unchanged one is left.
      const link = passHash(typed);
      if (location.hash !== link) history.replaceState(null, '', link);
      copyLink.disabled = false;
    }
  }
  waiting = passed.segments;
  figure = { typed, ...passed.figure };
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

// The controls other than the input line (the switches, the buttons, the teacher's part and its
// disclosure): keys and taps inside them are theirs alone.
const controls = 'input, textarea, select, button, a, label, summary, details';
const inControl = (target) => target instanceof Element && target !== line && target.closest(controls) !== null;

// One listener sees each key once, in the state it found: the Enter that submits a line
// therefore never also continues the pause that the line leads to. A key held down acts once:
// its repeats never submit, end, restart or go on.
document.addEventListener('keydown', (event) => {
  if (inControl(event.target)) return;
  const state = screen.state;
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
    // Shortcuts (copy, zoom) keep working and do not count as the key; Tab moves the focus.
    if (event.ctrlKey || event.metaKey || event.altKey || event.key === 'Tab') return;
    event.preventDefault();
    if (event.repeat || event.isComposing || modifierKeys.has(event.key)) return;
    heldKey = event.code;
    showOn();
  } else if (state === 'ended' && event.key === 'Enter') {
    event.preventDefault();
    start();
  }
}, true);

// A tap anywhere but on a control goes on, the hint's own text included.
document.addEventListener('click', (event) => {
  if (screen.state !== 'pause' || inControl(event.target)) return;
  // A click that selects text is not a tap to go on.
  if (!document.getSelection().isCollapsed) return;
  showOn();
});

again.addEventListener('click', start);

// Each switch holds for this visit, from the next typed expression on: the screen stays.
for (const [box, note] of [[cross, crossNote], [letters, lettersNote]]) {
  box.addEventListener('change', () => {
    linkPracticeToSwitches();
    core.setSwitches(switches());
    keypad.letters = letters.checked;
    if (box.checked) note.hidden = true;
  });
}

// A note's button: its switch on, and the same expression again.
for (const [button, box, note] of [['cross-again', cross, crossNote], ['letters-again', letters, lettersNote]]) {
  document.getElementById(button).addEventListener('click', () => {
    box.checked = true;
    linkPracticeToSwitches();
    core.setSwitches(switches());
    keypad.letters = letters.checked;
    note.hidden = true;
    if (screen.state === 'prompt' && figure) submit(figure.typed);
  });
}

// The way into practice sets its problems with the drill's switches.
function linkPracticeToSwitches() {
  toPractice.href = `?practice${cross.checked ? '&tasukigake' : ''}${letters.checked ? '&letters' : ''}`;
}

whole.addEventListener('change', () => {
  sessionStorage.setItem('plindor-whole', whole.checked ? '1' : '');
  if (whole.checked && screen.state === 'pause') showOn();
});
whole.checked = sessionStorage.getItem('plindor-whole') === '1';

copyOnClick(copyLink, copied, () => location.href, () => `コピーできませんでした：${location.href}`);

// The text size: steps over the size that fits the width, kept for the visit. The graph and the
// note beside the screen grow with it. Each button is shown only where it changes the size.
const textSteps = [0.8, 1, 1.25, 1.5];
let textStep = Number(sessionStorage.getItem('plindor-text-step') ?? 1);
if (!(textStep in textSteps)) textStep = 1;
const smaller = document.getElementById('smaller');
const larger = document.getElementById('larger');
function setTextStep(step) {
  textStep = Math.max(0, Math.min(textSteps.length - 1, step));
  sessionStorage.setItem('plindor-text-step', String(textStep));
  document.documentElement.style.setProperty('--text-scale', String(textSteps[textStep]));
  fitWidth();
}
function stepTextBy(change, button, other) {
  setTextStep(textStep + change);
  // A button that no longer acts hands the focus to the other.
  if (button.hidden) other.focus();
}
smaller.addEventListener('click', () => stepTextBy(-1, smaller, larger));
larger.addEventListener('click', () => stepTextBy(1, larger, smaller));

// A value from a link as a refusal shows it: its first 64 characters.
const shortened = (text) => ([...text].length > 64 ? `${[...text].slice(0, 64).join('')}…` : text);

// A link the practice refuses: why, and nothing set.
function refuse(heading, lines) {
  showLines(refused, [heading, ...lines]);
  refused.hidden = false;
  setState('refused');
}

// The practice's segments: the set of the link's number, or the teacher's list.
function startPractice() {
  if ('seed' in practice) {
    return core.startGenerated(practice.seed, practice.count, switches(), kindBits(practice.kinds ?? [], core.kinds));
  }
  return core.startListed(practice.problems.join('\n'), switches());
}

// The practice a link asks for: ?practice, ?practice&seed=N (and &count=N, as the program's
// --count), ?problems=LIST, each with &tasukigake. A practice without a set number draws one,
// and its number goes in the address, so a reload or a shared link sets it again.
function linkedPracticeDrawn() {
  const asked = linkedPractice(location.search, core.limits, core.kinds);
  if (!asked || !('count' in asked) || 'seed' in asked) return asked;
  return drawnSet(asked);
}

// A set of the count and kinds of `set` with a number drawn, and the switches of the address.
function drawnSet({ count, kinds }) {
  const drawn = { seed: drawnSeed(core.limits), count, ...(kinds && { kinds }) };
  const linked = { tasukigake: asksForCrossMethod(location.search), letters: asksForLetters(location.search) };
  const search = practiceSearch(drawn, linked, core.limits);
  history.replaceState(null, '', `${search}${location.hash}`);
  return drawn;
}

// The end of a set: a new one of a number drawn (for a generated set), and its result to hand in.
function showSetEnd() {
  setEnded.hidden = practice === null;
  newSet.hidden = !(practice && 'seed' in practice);
  // Recorded once, whatever reloads follow.
  if (practice && !kept.recorded) {
    record.add(core.practiceResult().done);
    kept.markRecorded();
  }
}
// A set of the kinds named (the record's weak ones), with the switches they need.
function practiseKinds(names) {
  const needs = (what) => core.kinds.some((kind) => names.includes(kind.listName) && kind.needs === what);
  const set = { seed: drawnSeed(core.limits), count: core.limits.defaultCount, kinds: names };
  location.assign(practiceSearch(set, { tasukigake: needs('crossMethod'), letters: needs('letters') }, core.limits));
}

newSet.addEventListener('click', () => {
  practice = drawnSet(practice);
  start();
});
copyOnClick(copyResult, resultCopied, () => {
  const { right, missed, done } = core.practiceResult();
  return resultLine({ seed: practice.seed ?? null, count: done.length, right, missed }, new Date());
}, (text) => `コピーできませんでした：${text}`);

// A practice link: the set, or, for a problem the practice refuses, why, and nothing set.
function runPractice() {
  practice = linkedPracticeDrawn();
  if (!practice) {
    runLinked();
    return;
  }
  cross.disabled = true;
  letters.disabled = true;
  toPractice.hidden = true;
  if ('refused' in practice) {
    refuse('このリンクの練習は出せません。先生に確かめてください。', practice.refused.map((field) => (
      `${field.name}=${shortened(field.value)}：${refusedReason(field)}`)));
    return;
  }
  if ('problems' in practice) {
    const refusals = core.checkList(practice.problems.join('\n'), switches());
    if (refusals.count) {
      refuse('このリンクの問題は出せません。先生に確かめてください。', refusalLines(refusals, '問目', '問'));
      return;
    }
  }
  start(kept.saved(location.search));
  // The address is the set's link, to hand out.
  copyLink.disabled = false;
}

// A link carries an expression: index.html#xx-5x-6 starts that pass.
function runLinked() {
  const typed = linkedLine(location.hash);
  start();
  if (typed !== '' && screen.state === 'prompt') submit(typed);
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
function textSize(step) {
  const columnPerPixel = probe.getBoundingClientRect().width / 100;
  const room = screenElement.clientWidth - 1;
  const rem = parseFloat(getComputedStyle(document.documentElement).fontSize);
  const fits = room / columnPerPixel;
  return { fits, size: Math.max(0.875 * rem, Math.min(2.5 * rem, fits) * textSteps[step]) };
}
function fitWidth() {
  const { fits, size } = textSize(textStep);
  screenElement.style.fontSize = `${size}px`;
  screenElement.style.setProperty('--separator-scale', String(Math.min(1, fits / size)));
  const acts = (step) => step in textSteps && textSize(step).size !== size;
  smaller.hidden = smaller.disabled = !acts(textStep - 1);
  larger.hidden = larger.disabled = !acts(textStep + 1);
}
window.addEventListener('resize', fitWidth);
setTextStep(textStep);

cross.checked = asksForCrossMethod(location.search);
letters.checked = asksForLetters(location.search);
keypad.letters = letters.checked;
linkPracticeToSwitches();
// Installed, the page works with no network after one visit.
navigator.serviceWorker?.register('sw.js').catch(() => {});

// A page that cannot start (its core missing or broken, no WebAssembly, a core of another
// build): its offline copy is dropped, so that a reload fetches the site afresh, and it says so.
async function fail() {
  // From a folder, unserved.js has said what to do.
  if (location.protocol === 'file:') return;
  try {
    const names = await globalThis.caches?.keys() ?? [];
    await Promise.all(names.filter((name) => name.startsWith('plindor-')).map((name) => caches.delete(name)));
    const registrations = await navigator.serviceWorker?.getRegistrations() ?? [];
    await Promise.all(registrations.map((registration) => registration.unregister()));
  } catch {
    // No copy to drop, or no way to: the message still says what to try.
  }
  setState('failed');
  document.getElementById('failed').hidden = false;
}

// The device's storage for the record; none where the browser keeps nothing.
function deviceStorage() {
  try {
    return localStorage;
  } catch {
    return null;
  }
}

loadCore().then((loaded) => {
  core = loaded;
  record = new RecordView(new Record(deviceStorage()), core.kinds, practiseKinds);
  record.show();
  // A browser that runs the page from a folder after all needs no word that it cannot.
  document.getElementById('unserved').hidden = true;
  cross.disabled = false;
  letters.disabled = false;
  if (asksForPractice(location.search)) runPractice();
  else runLinked();
  // The teacher's part starts from the generated set the page shows, to print or share it.
  startTeacherPart(core, practice && 'seed' in practice ? practice : null, switches());
}).catch(() => {
  core = null;
  cross.disabled = true;
  letters.disabled = true;
  return fail();
});
