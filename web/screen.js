// The screen the dialogue writes on: its text in the core's colours, kept pass by pass, as a
// terminal keeps its scrollback. Everything shown is text nodes, never markup.

// Characters that take two columns: CJK, kana, full-width forms, and the ○ and × that the
// dialogue writes as double-byte characters.
const wideRun = /[\u00d7\u25cb\u1100-\u115f\u2e80-\u303e\u3041-\u33ff\u3400-\u4dbf\u4e00-\u9fff\ua960-\ua97f\uac00-\ud7a3\uf900-\ufaff\ufe30-\ufe4f\uff00-\uff60\uffe0-\uffe6]+/g;

// A classroom page stays open all day: the screen keeps the last passes. Each pass is a block
// of its own, laid out apart from the others.
const keptPasses = 200;

export class Screen {
  #element;
  #pass = null;  // the block that the shown text goes into: the banner, then one per prompt

  constructor(element) {
    this.#element = element;
  }

  get state() {
    return this.#element.dataset.state;
  }

  set state(state) {
    this.#element.dataset.state = state;
  }

  clear() {
    this.#element.replaceChildren();
    this.#pass = null;
  }

  // A new block, for the text from a prompt on.
  startPass() {
    this.#pass = document.createElement('span');
    this.#pass.className = 'pass';
    this.#element.append(this.#pass);
    while (this.#element.childElementCount > keptPasses) this.#element.firstElementChild.remove();
  }

  appendText(text, colour, look = 'plain') {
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
    this.append(span);
  }

  // An element after the text shown, in the current pass.
  append(element) {
    if (!this.#pass) this.startPass();
    this.#pass.append(element);
  }
}
