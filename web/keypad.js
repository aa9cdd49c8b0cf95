// The maths keypad under the input line, for a touch screen or on request: each key inserts at
// the caret of the line what a keyboard would have typed there, so that the typed line is the
// same either way, and the system keyboard stays closed while the keypad is shown.

// The length of the code point that ends before `at`, and of the one that starts there.
const isLow = (unit) => unit >= 0xdc00 && unit <= 0xdfff;
const isHigh = (unit) => unit >= 0xd800 && unit <= 0xdbff;
const before = (text, at) => (at >= 2 && isLow(text.charCodeAt(at - 1)) && isHigh(text.charCodeAt(at - 2)) ? 2 : 1);
const after = (text, at) => (isHigh(text.charCodeAt(at)) && isLow(text.charCodeAt(at + 1)) ? 2 : 1);

// A key's edit of the line: the line's text and its selection (start to end) before, the text
// and the caret after. `key` is { insert: text } or { move: 'backspace' | 'left' | 'right' }.
export function edit({ value, start, end }, key) {
  if ('insert' in key) {
    return { value: value.slice(0, start) + key.insert + value.slice(end), caret: start + key.insert.length };
  }
  if (key.move === 'backspace') {
    if (start !== end) return { value: value.slice(0, start) + value.slice(end), caret: start };
    if (start === 0) return { value, caret: 0 };
    const from = start - before(value, start);
    return { value: value.slice(0, from) + value.slice(start), caret: from };
  }
  if (key.move === 'left') {
    if (start !== end) return { value, caret: start };
    return { value, caret: start === 0 ? 0 : start - before(value, start) };
  }
  if (start !== end) return { value, caret: end };
  return { value, caret: end >= value.length ? value.length : end + after(value, end) };
}

export class Keypad {
  #element;

  // `onKey` takes each key: { insert }, { move } or { enter: true }.
  constructor(element, onKey) {
    this.#element = element;
    // A tap on a key leaves the focus, and with it the caret, in the line.
    for (const type of ['pointerdown', 'mousedown']) {
      element.addEventListener(type, (event) => {
        if (event.target.closest('button')) event.preventDefault();
      });
    }
    element.addEventListener('click', (event) => {
      const button = event.target.closest('button');
      if (!button) return;
      const { insert, move } = button.dataset;
      onKey(insert !== undefined ? { insert } : move === 'enter' ? { enter: true } : { move });
    });
  }

  get shown() {
    return !this.#element.hidden;
  }

  set shown(shown) {
    this.#element.hidden = !shown;
  }

  // The keys of practice alone (できない) are shown in practice alone.
  set practising(practising) {
    for (const key of this.#element.querySelectorAll('.practice-key')) key.hidden = !practising;
  }

  // The keys of the letters other than x that the textbooks and the generated sets use, while
  // other letters are on.
  set letters(shown) {
    for (const key of this.#element.querySelectorAll('.letter-key')) key.hidden = !shown;
  }

  scrollIntoView() {
    this.#element.scrollIntoView({ block: 'nearest' });
  }
}

// Applies a key's edit to an input field, at its caret.
export function editField(field, key) {
  const done = edit({ value: field.value, start: field.selectionStart, end: field.selectionEnd }, key);
  field.value = done.value;
  field.setSelectionRange(done.caret, done.caret);
}
