// The learner's record on the device, in node: no page, no browser.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  Record, keptSets, kindTotals, percentage, setTally, weakKinds, withSet,
} from '../../../web/record.js';

const kinds = ['common', 'x', 'difference', 'square', 'sum-product', 'cross', 'none'];
const done = (...pairs) => pairs.map(([kind, rightAtFirstTry]) => ({ kind, rightAtFirstTry }));

test('a set\'s tally, the totals over the sets kept and the kinds under 80 %', () => {
  const first = setTally(done(['square', true], ['sum-product', false], ['square', true], ['none', true]));
  assert.deepEqual(first, { square: [2, 2], 'sum-product': [0, 1], none: [1, 1] });
  const second = setTally(done(['sum-product', true], ['sum-product', true], ['sum-product', true], ['x', false]));
  const totals = kindTotals([first, second], kinds);
  assert.deepEqual(totals, [
    { kind: 'x', right: 0, asked: 1 },
    { kind: 'square', right: 2, asked: 2 },
    { kind: 'sum-product', right: 3, asked: 4 },
    { kind: 'none', right: 1, asked: 1 },
  ]);
  assert.deepEqual(weakKinds(totals), ['x', 'sum-product']);
  // 4 of 5 is 80 %, no longer weak; 79 of 100 is.
  for (const [right, asked, weak, shown] of [[4, 5, false, 80], [79, 100, true, 79], [799, 1000, true, 79], [0, 3, true, 0]]) {
    assert.deepEqual(weakKinds([{ kind: 'x', right, asked }]), weak ? ['x'] : [], `${right}/${asked}`);
    assert.equal(percentage({ right, asked }), shown);
  }
  assert.deepEqual(kindTotals([], kinds), []);
});

test('the record keeps the last sets alone, in the storage, and reads nothing else as one', () => {
  const items = new Map();
  const storage = {
    getItem: (name) => items.get(name) ?? null,
    setItem: (name, value) => items.set(name, value),
    removeItem: (name) => items.delete(name),
  };
  const record = new Record(storage);
  assert.deepEqual(record.sets, []);
  for (let set = 0; set < keptSets + 5; ++set) record.add(done(['x', set % 2 === 0], ['none', true]));
  assert.equal(new Record(storage).sets.length, keptSets);
  // The oldest went first: the sets kept begin with the sixth, whose x was missed.
  assert.deepEqual(new Record(storage).sets[0], { x: [0, 1], none: [1, 1] });
  assert.deepEqual(withSet([{ x: [1, 1] }], { x: [0, 1] }), [{ x: [1, 1] }, { x: [0, 1] }]);
  record.sets = [];
  assert.equal(items.size, 0);
  for (const stored of ['{', '{}', '[[1,2]]', '[{"x":[2,1]}]', '[{"x":[1.5,2]}]', '[{"x":[1]}]', 'null']) {
    items.set('plindor-record', stored);
    assert.deepEqual(record.sets, [], stored);
  }
  items.set('plindor-record', '[{"x":[1,2]},{"x":"a"}]');
  assert.deepEqual(record.sets, [{ x: [1, 2] }]);
});
