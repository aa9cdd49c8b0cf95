// The keypad's edits of the input line, in node: no page, no browser.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { edit } from '../../../web/keypad.js';

test('each key edits the line at its caret or selection, a code point at a time', () => {
  const cases = [
    [['', 0, 0], { insert: 'x' }, ['x', 1]],
    [['x+2', 1, 1], { insert: '(' }, ['x(+2', 2]],
    [['xx-5x-6', 2, 7], { insert: '²' }, ['xx²', 3]],
    [['(x+2)', 5, 5], { insert: 'できない' }, ['(x+2)できない', 9]],
    [['x+2', 3, 3], { move: 'backspace' }, ['x+', 2]],
    [['x+2', 0, 0], { move: 'backspace' }, ['x+2', 0]],
    [['x+2', 1, 3], { move: 'backspace' }, ['x', 1]],
    [['a𠮷b', 3, 3], { move: 'backspace' }, ['ab', 1]],
    [['x+2', 3, 3], { move: 'left' }, ['x+2', 2]],
    [['x+2', 0, 0], { move: 'left' }, ['x+2', 0]],
    [['x+2', 1, 3], { move: 'left' }, ['x+2', 1]],
    [['a𠮷b', 3, 3], { move: 'left' }, ['a𠮷b', 1]],
    [['x+2', 1, 1], { move: 'right' }, ['x+2', 2]],
    [['x+2', 3, 3], { move: 'right' }, ['x+2', 3]],
    [['x+2', 0, 2], { move: 'right' }, ['x+2', 2]],
    [['a𠮷b', 1, 1], { move: 'right' }, ['a𠮷b', 3]],
  ];
  for (const [[value, start, end], key, [after, caret]] of cases) {
    assert.deepEqual(edit({ value, start, end }, key), { value: after, caret }, `${value} ${start}-${end} ${JSON.stringify(key)}`);
  }
});

test('the taps of an answer give the typed text', () => {
  let line = { value: '', start: 0, end: 0 };
  for (const insert of ['(', 'x', '+', '2', ')', '(', 'x', '-', '3', ')']) {
    const { value, caret } = edit(line, { insert });
    line = { value, start: caret, end: caret };
  }
  assert.equal(line.value, '(x+2)(x-3)');
});
