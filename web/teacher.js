// The teacher's part: a practice's link made from a set's number, its count and the switches, or
// from a list of problems one a line (checked as the program checks a file of them); the link's
// QR code, shown small or big enough to scan across a classroom; and the set's printed sheet.
import {
  drawnSeed, kindBits, listedProblems, practiceLink, problemsLink, refusedReason, setNumbers,
} from './links.js';
import { copyOnClick, refusalLines, showLines } from './notices.js';

const part = document.getElementById('teacher');
const seedField = document.getElementById('teacher-seed');
const countField = document.getElementById('teacher-count');
const draw = document.getElementById('teacher-draw');
const setFields = document.getElementById('teacher-set');
const kindFields = document.getElementById('teacher-kinds');
const problems = document.getElementById('teacher-problems');
const cross = document.getElementById('teacher-cross');
const letters = document.getElementById('teacher-letters');
const refused = document.getElementById('teacher-refused');
const link = document.getElementById('teacher-link');
const copy = document.getElementById('teacher-copy');
const copied = document.getElementById('teacher-copied');
const qr = document.getElementById('teacher-qr');
const qrCode = document.getElementById('teacher-qr-code');
const qrLarge = document.getElementById('teacher-qr-large');
const print = document.getElementById('teacher-print');
const dialog = document.getElementById('qr-dialog');

// The QR code's module, fetched the first time a code is drawn.
let qrModule = null;
const drawings = () => {
  qrModule ??= import('./qr.js');
  return qrModule;
};

// Whether a list is written: then it makes the link, not the set's number.
const listWritten = () => problems.value.trim() !== '';

// What the part sets now: { problems } of the list, { seed, count } of a generated set, or
// { refused } with the lines that say why there is no link.
function chosenSet(core) {
  const switches = { crossMethod: cross.checked, letters: letters.checked };
  if (listWritten()) {
    const refusals = core.checkList(problems.value, switches);
    if (refusals.count) return { refused: refusalLines(refusals, '行目', '行'), switches };
    return { problems: listedProblems(problems.value), switches };
  }
  const numbers = setNumbers([['seed', seedField.value.trim()], ['count', countField.value.trim()]], core.limits);
  const refused = (numbers.refused ?? []).map(refusedReason);
  const kinds = core.kinds.filter(({ listName }) => kindFields.querySelector(`input[value="${listName}"]`).checked);
  for (const kind of kinds) {
    if (kind.needs && !switches[kind.needs]) refused.push(`${kind.name}：${refusedReason({ needs: kind.needs })}`);
  }
  if (refused.length) return { refused, switches };
  const named = kinds.map(({ listName }) => listName);
  return { ...numbers, ...(named.length && { kinds: named, kindNames: kinds.map(({ name }) => name) }), switches };
}

function linkOf(set, limits) {
  const linked = { tasukigake: set.switches.crossMethod, letters: set.switches.letters };
  if ('problems' in set) return problemsLink(location.href, set.problems, linked);
  return practiceLink(location.href, set, linked, limits);
}

// The link's code in the part, once the part is open: the module comes only then.
async function showCode() {
  const shown = link.value;
  if (!part.open || shown === '') return;
  const { qrDrawing } = await drawings();
  // A link made while the module came replaces this one.
  if (link.value !== shown) return;
  qrCode.replaceChildren(qrDrawing(shown, '練習のリンクの QR コード'));
  qr.hidden = false;
}

function clearLink() {
  link.value = '';
  copied.textContent = '';
  for (const button of [copy, qrLarge, print]) button.disabled = true;
  qr.hidden = true;
  qrCode.replaceChildren();
}

// Starts the part once the core is there. Its fields hold the page's own generated set
// (`shown`, { seed, count, kinds } as the link gave it, with its `switches`), if it has one,
// else a drawn set, until the teacher changes them.
export function startTeacherPart(core, shown, switches) {
  seedField.value = String(shown?.seed ?? drawnSeed(core.limits));
  countField.value = String(shown?.count ?? core.limits.defaultCount);
  if (shown) {
    cross.checked = switches.crossMethod;
    letters.checked = switches.letters;
  }
  // A checkbox a kind, named as the score names it, with the name a link gives it.
  kindFields.append(...core.kinds.map(({ listName, name }) => {
    const label = document.createElement('label');
    const box = document.createElement('input');
    box.type = 'checkbox';
    box.value = listName;
    box.autocomplete = 'off';
    box.checked = shown?.kinds?.includes(listName) ?? false;
    label.append(box, ` ${name}（${listName}）`);
    return label;
  }));

  function makeLink() {
    clearLink();
    refused.replaceChildren();
    const set = chosenSet(core);
    // A list, once written, makes the link: the set's number is not used.
    setFields.disabled = listWritten();
    if ('refused' in set) {
      showLines(refused, ['出せない問題があります。', ...set.refused]);
      return;
    }
    link.value = linkOf(set, core.limits);
    for (const button of [copy, qrLarge, print]) button.disabled = false;
    showCode();
  }

  // The list is checked once typing pauses, not at each key: a long list takes a while.
  const typingPause = 300;
  let pendingCheck = null;
  function checkNow() {
    clearTimeout(pendingCheck);
    pendingCheck = null;
    makeLink();
  }
  problems.addEventListener('input', () => {
    // The link of the list before is no link to this one.
    clearLink();
    clearTimeout(pendingCheck);
    pendingCheck = setTimeout(checkNow, typingPause);
  });
  for (const field of [seedField, countField]) field.addEventListener('input', checkNow);
  for (const box of [cross, letters]) box.addEventListener('change', checkNow);
  kindFields.addEventListener('change', checkNow);
  draw.addEventListener('click', () => {
    seedField.value = String(drawnSeed(core.limits));
    checkNow();
  });
  part.addEventListener('toggle', showCode);
  copyOnClick(copy, copied, () => link.value, () => {
    link.select();
    return 'コピーできませんでした。選んだリンクをコピーしてください。';
  });

  qrLarge.addEventListener('click', async () => {
    const shown = link.value;
    const { qrDrawing } = await drawings();
    document.getElementById('qr-dialog-code').replaceChildren(qrDrawing(shown, '練習のリンクの QR コード'));
    document.getElementById('qr-dialog-link').textContent = shown;
    dialog.showModal();
  });
  document.getElementById('qr-dialog-close').addEventListener('click', () => dialog.close());

  print.addEventListener('click', async () => {
    const set = chosenSet(core);
    if ('refused' in set) return;
    const sheet = 'problems' in set
      ? core.sheetOfList(problems.value, set.switches)
      : core.sheetOfGenerated(set.seed, set.count, set.switches, kindBits(set.kinds ?? [], core.kinds));
    const { printSheet } = await import('./print.js');
    printSheet({ seed: set.seed, kinds: set.kindNames, lines: sheet, link: linkOf(set, core.limits) });
  });

  checkNow();
}
