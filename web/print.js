// A set's printed sheet: the problems on one A4 page, with the learner's name line, room to
// write and the set's link and QR code; the answer key on a second page. The browser prints
// the sheet alone (print.css), then it goes.
import { qrDrawing } from './qr.js';

function element(name, className, text) {
  const made = document.createElement(name);
  if (className) made.className = className;
  if (text !== undefined) made.textContent = text;
  return made;
}

// The set's line: its number (none for a teacher's list), how many problems it has, and the
// kinds it was drawn from, if chosen.
function setLine(seed, count, kinds = []) {
  const numbered = seed === undefined ? `${count} 問` : `練習の番号 ${seed}　${count} 問`;
  return kinds.length ? `${numbered}　${kinds.join('，')}` : numbered;
}

// A numbered list in two columns, `rows` to a column.
function numberedList(className, items) {
  const list = element('ol', className);
  list.style.setProperty('--rows', String(Math.ceil(items.length / 2)));
  list.append(...items.map((text, i) => {
    const item = element('li');
    item.append(element('span', 'sheet-number', `(${i + 1})`), element('span', 'sheet-text', text));
    return item;
  }));
  return list;
}

function heading(title, seed, count, kinds) {
  const head = element('header', 'sheet-head');
  const named = element('div');
  named.append(element('h1', 'sheet-title', title), element('p', 'sheet-set', setLine(seed, count, kinds)));
  head.append(named);
  return head;
}

// The sheet of `lines` ({ problem, answer, factorised } each, as the core gives them), of the
// set `seed` (undefined for a teacher's list) drawn from `kinds` (their names, if chosen),
// whose practice `link` opens.
export function sheetElement({ seed, kinds, lines, link }) {
  const sheet = element('div');
  sheet.id = 'sheet';

  const problems = element('section', 'sheet-page');
  const head = heading('因数分解の練習', seed, lines.length, kinds);
  head.append(element('p', 'sheet-name', '　　年　　組　　番　名前'));
  const online = element('footer', 'sheet-online');
  const linkText = element('div');
  linkText.append(element('p', '', 'この練習は，ページでもできます（QR コードかリンクから）：'),
    element('p', 'sheet-link', link));
  online.append(qrDrawing(link, '練習のリンクの QR コード'), linkText);
  problems.append(head, numberedList('sheet-problems', lines.map(({ problem }) => problem)), online);

  const key = element('section', 'sheet-page');
  key.append(heading('因数分解の練習　答え', seed, lines.length, kinds), numberedList('sheet-answers',
    lines.map(({ problem, answer, factorised }) => (factorised ? `${problem} = ${answer}` : `${problem}　${answer}`))));

  sheet.append(problems, key);
  return sheet;
}

// Prints the sheet: it stands in for the page while the browser prints, and goes after.
export function printSheet(set) {
  document.getElementById('sheet')?.remove();
  document.querySelector('main').append(sheetElement(set));
  document.documentElement.dataset.print = 'sheet';
  window.addEventListener('afterprint', () => {
    document.getElementById('sheet')?.remove();
    delete document.documentElement.dataset.print;
  }, { once: true });
  window.print();
}
