// A set's result line and the progress kept through a reload, in node: no page, no browser.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Progress, mostKeptCharacters, mostKeptLines } from '../../../web/progress.js';
import { localDate, resultLine } from '../../../web/result.js';

test('the result line: the set\'s number, count, score, problems to do again and the device\'s date', () => {
  const cases = [
    [{ seed: 4711, count: 10, right: 8, missed: ['xx+5x+6', '3xx+8x'] }, new Date(2026, 11, 24, 23, 59),
      '因数分解の練習 番号 4711（10 問）8 問正解　もう一度：xx+5x+6，3xx+8x　2026-12-24'],
    [{ seed: 0, count: 1, right: 1, missed: [] }, new Date(2027, 0, 5, 0, 0),
      '因数分解の練習 番号 0（1 問）1 問正解　2027-01-05'],
    [{ count: 3, right: 0, missed: ['xx+x+1', 'ｘｘ－４', 'aa-9'] }, new Date(999, 8, 9),
      '因数分解の練習（3 問）0 問正解　もう一度：xx+x+1，ｘｘ－４，aa-9　0999-09-09'],
  ];
  for (const [result, date, line] of cases) assert.equal(resultLine(result, date), line);
  assert.equal(localDate(new Date(2026, 1, 28, 12)), '2026-02-28');
});

// A storage as the browser's, in memory; `room` characters before it is full.
class MemoryStorage {
  items = new Map();

  constructor(room = Infinity) {
    this.room = room;
  }

  getItem(key) {
    return this.items.get(key) ?? null;
  }

  setItem(key, value) {
    if (value.length > this.room) throw new DOMException('full', 'QuotaExceededError');
    this.items.set(key, String(value));
  }

  removeItem(key) {
    this.items.delete(key);
  }
}

test('the progress keeps a set\'s lines for its query alone, within its bounds', () => {
  const storage = new MemoryStorage();
  const progress = new Progress(storage);
  assert.equal(progress.saved('?practice&seed=1'), null);
  progress.begin('?practice&seed=1');
  progress.keep('(x+1)(x+2)');
  progress.keep('');
  assert.deepEqual(new Progress(storage).saved('?practice&seed=1'), { lines: ['(x+1)(x+2)', ''], recorded: false });
  assert.equal(new Progress(storage).saved('?practice&seed=2'), null);
  progress.markRecorded();
  assert.equal(new Progress(storage).saved('?practice&seed=1').recorded, true);
  progress.begin('?practice&seed=1');
  assert.deepEqual(new Progress(storage).saved('?practice&seed=1'), { lines: [], recorded: false });

  // Beyond its bounds nothing is kept: a reload starts afresh.
  for (const [lines, each] of [[mostKeptLines + 1, 1], [2, mostKeptCharacters / 2 + 1]]) {
    progress.begin('?practice&seed=1');
    for (let i = 0; i < lines; ++i) progress.keep('x'.repeat(each));
    assert.equal(new Progress(storage).saved('?practice&seed=1'), null, `${lines} lines of ${each}`);
  }
  progress.begin('?practice&seed=1');
  for (let i = 0; i < mostKeptLines; ++i) progress.keep('x');
  assert.equal(new Progress(storage).saved('?practice&seed=1').lines.length, mostKeptLines);

  // What the storage holds but did not come from here sets nothing.
  for (const stored of ['{', '[]', '{"search":"?a","lines":[1]}', '{"search":"?a","lines":"x"}']) {
    storage.setItem('plindor-progress', stored);
    assert.equal(progress.saved('?a'), null, stored);
  }
  // A full storage keeps nothing, and the set goes on.
  const full = new Progress(new MemoryStorage(40));
  full.begin('?a');
  full.keep('x'.repeat(50));
  assert.equal(full.saved('?a'), null);
});
