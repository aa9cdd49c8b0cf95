// The learner's record on this device alone: for each kind of problem, how many of the last
// sets' problems were answered right at the first try. Nothing of it leaves the device.

const key = 'plindor-record';

// The sets the record remembers, the newest last: enough for a term's lessons, and a kind the
// learner has since mastered stops counting against it.
export const keptSets = 20;

// Below this share right at the first try, a kind is one to practise.
export const weakShare = 0.8;

// A set's problems done ({ kind, rightAtFirstTry }, kind a name) as the record keeps a set:
// each kind with [right at the first try, asked].
export function setTally(done) {
  const tally = {};
  for (const { kind, rightAtFirstTry } of done) {
    const [right, asked] = tally[kind] ?? [0, 0];
    tally[kind] = [right + (rightAtFirstTry ? 1 : 0), asked + 1];
  }
  return tally;
}

// The record with the set's tally added, the oldest sets beyond keptSets dropped.
export function withSet(sets, tally) {
  return [...sets, tally].slice(-keptSets);
}

// Each kind over the sets, in the order of `kinds` (the names, every kind): { kind, right,
// asked }, for the kinds asked at all.
export function kindTotals(sets, kinds) {
  return kinds.map((kind) => {
    const [right, asked] = sets.reduce(([r, a], tally) => {
      const [setRight, setAsked] = tally[kind] ?? [0, 0];
      return [r + setRight, a + setAsked];
    }, [0, 0]);
    return { kind, right, asked };
  }).filter(({ asked }) => asked > 0);
}

// The kinds to practise: those asked and right at the first try less than weakShare of times.
export function weakKinds(totals) {
  return totals.filter(({ right, asked }) => right < weakShare * asked).map(({ kind }) => kind);
}

// A whole percentage, rounded down, so that 79.9 % never reads as 80 %.
export const percentage = ({ right, asked }) => Math.floor((100 * right) / asked);

// What the record was when read: the sets, each a tally; a record that is not one is none.
function readSets(text) {
  try {
    const sets = JSON.parse(text);
    if (!Array.isArray(sets)) return [];
    return sets.filter((tally) => tally !== null && typeof tally === 'object' && !Array.isArray(tally)
      && Object.values(tally).every((pair) => Array.isArray(pair) && pair.length === 2
        && pair.every(Number.isInteger) && pair[0] >= 0 && pair[0] <= pair[1])).slice(-keptSets);
  } catch {
    return [];
  }
}

// The record in a storage (the browser's localStorage).
export class Record {
  #storage;

  constructor(storage) {
    this.#storage = storage;
  }

  get sets() {
    try {
      return readSets(this.#storage.getItem(key));
    } catch {
      return [];
    }
  }

  set sets(sets) {
    try {
      if (sets.length) this.#storage.setItem(key, JSON.stringify(sets));
      else this.#storage.removeItem(key);
    } catch {
      // No storage on this device, or it is full: the set is simply not recorded.
    }
  }

  add(done) {
    this.sets = withSet(this.sets, setTally(done));
  }
}

// The record on the page: its table of the kinds asked (`kinds` as the core lists them, each
// { listName, name }, the record keeping the list name), a set from the weak kinds, and clearing
// it, which can be undone until the page is left or another set is recorded.
export class RecordView {
  #record;
  #kinds;
  #cleared = null;  // the sets before 「記録を消す」, while it can be undone
  #elements;

  // `practise` starts a set of the kinds it is given (their list names).
  constructor(record, kinds, practise) {
    this.#record = record;
    this.#kinds = kinds;
    const element = (id) => document.getElementById(id);
    this.#elements = {
      section: element('record'), caption: element('record-caption'),
      rows: element('record-table').tBodies[0], weak: element('weak-practice'),
      clear: element('clear-record'), status: element('record-status'), undo: element('undo-clear'),
    };
    const { weak, clear, status, undo } = this.#elements;
    weak.addEventListener('click', () => practise(weakKinds(this.#totals())));
    clear.addEventListener('click', () => {
      this.#cleared = this.#record.sets;
      this.#record.sets = [];
      status.textContent = '記録を消しました。';
      undo.hidden = false;
      this.show();
      undo.focus();
    });
    undo.addEventListener('click', () => {
      this.#record.sets = this.#cleared;
      this.#cleared = null;
      status.textContent = '記録を元に戻しました。';
      undo.hidden = true;
      this.show();
      clear.focus();
    });
  }

  // A set ended: its problems done, each { kind, rightAtFirstTry } with the kind's place.
  add(done) {
    this.#record.add(done.map(({ kind, rightAtFirstTry }) => ({ kind: this.#kinds[kind].listName, rightAtFirstTry })));
    this.#cleared = null;
    this.#elements.undo.hidden = true;
    this.#elements.status.textContent = '';
    this.show();
  }

  #totals() {
    return kindTotals(this.#record.sets, this.#kinds.map(({ listName }) => listName));
  }

  show() {
    const { section, caption, rows, weak } = this.#elements;
    const totals = this.#totals();
    section.hidden = totals.length === 0;
    caption.textContent = `最近 ${this.#record.sets.length} 回の練習で，１回目の答えで正解した問題`;
    const shown = new Map(this.#kinds.map(({ listName, name }) => [listName, name]));
    rows.replaceChildren(...totals.map((total) => {
      const row = document.createElement('tr');
      const kind = document.createElement('th');
      kind.scope = 'row';
      kind.textContent = shown.get(total.kind);
      row.append(kind, ...[`${total.right} / ${total.asked}`, `${percentage(total)} %`].map((text) => {
        const cell = document.createElement('td');
        cell.textContent = text;
        return cell;
      }));
      return row;
    }));
    weak.hidden = weakKinds(totals).length === 0;
  }
}
