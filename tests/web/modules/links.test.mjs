// What the page's address says and links to, in node: no page, no browser.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  asksForCrossMethod, asksForLetters, asksForPractice, decodeItem, encodeItem, linkedLine, linkedPractice,
  listedProblems, passHash, practiceSearch, problemsLink, queryFields,
} from '../../../web/links.js';

const limits = { largestSeed: 999999, largestCount: 100, defaultCount: 10 };

test('an item is URL-encoded but for its plus, and decodes back; a raw one stands as it is', () => {
  const cases = [
    ['xx+5x+6', 'xx+5x+6'], ['ｘｘ－４', '%EF%BD%98%EF%BD%98%EF%BC%8D%EF%BC%94'],
    ['xx #1', 'xx%20%231'], ['a,b&c=d', 'a%2Cb%26c%3Dd'], ['100%', '100%25'], ['', ''],
  ];
  for (const [text, encoded] of cases) {
    assert.equal(encodeItem(text), encoded);
    assert.equal(decodeItem(encoded), text);
  }
  for (const raw of ['100%', '%E3%81', 'xx+1', '%zz']) assert.equal(decodeItem(raw), raw);
});

test('a fragment links to a pass of the typed line', () => {
  for (const typed of ['xx-5x-6', '2xx+3x+1', 'ｘｘ－４　', '#', '%41']) {
    assert.equal(linkedLine(passHash(typed)), typed);
  }
  assert.equal(passHash('xx+1'), '#xx+1');
  assert.equal(linkedLine(''), '');
  assert.equal(linkedLine('#xx-1%'), 'xx-1%');
});

test('a query\'s fields, raw, and what it asks for', () => {
  assert.deepEqual([...queryFields('?a=1&b&c=&&d=x=y')], [['a', '1'], ['b', null], ['c', ''], ['d', 'x=y']]);
  assert.deepEqual([...queryFields('')], []);
  const cases = [
    ['?practice', true, false, false], ['?problems=xx-1', true, false, false],
    ['?practice&tasukigake', true, true, false], ['?tasukigake', false, true, false],
    ['', false, false, false], ['?seed=1', false, false, false], ['?letters', false, false, true],
    ['?tasukigake&letters', false, true, true], ['?lettersx', false, false, false],
  ];
  for (const [search, practice, cross, letters] of cases) {
    assert.equal(asksForPractice(search), practice, search);
    assert.equal(asksForCrossMethod(search), cross, search);
    assert.equal(asksForLetters(search), letters, search);
  }
});

test('a practice link gives its list, its set or a set to draw, within the core\'s limits', () => {
  const cases = [
    ['?problems=xx+5x+6,%EF%BD%98%EF%BD%98,xx-1%', { problems: ['xx+5x+6', 'ｘｘ', 'xx-1%'] }],
    ['?practice&seed=42', { seed: 42, count: 10 }],
    ['?practice&seed=999999&count=100', { seed: 999999, count: 100 }],
    ['?practice&seed=0&count=1&tasukigake', { seed: 0, count: 1 }],
    ['?practice', { count: 10 }],
    ['?practice&count=5', { count: 5 }],
    ['?practice&seed=%34%32&count=07', { seed: 42, count: 7 }],
    ['?tasukigake', null],
    ['?problems=&tasukigake', null],
  ];
  for (const [search, practice] of cases) assert.deepEqual(linkedPractice(search, limits), practice, search);
});

test('a set number or a count out of its range is refused, named with its value and range', () => {
  const seed = (value) => ({ name: 'seed', value, low: 0, high: 999999 });
  const count = (value) => ({ name: 'count', value, low: 1, high: 100 });
  const cases = [
    ['?practice&seed=1000000', [seed('1000000')]], ['?practice&seed=47l1', [seed('47l1')]],
    ['?practice&count=0', [count('0')]], ['?practice&seed=5&count=150', [count('150')]],
    ['?practice&seed=-1&count=1.5', [seed('-1'), count('1.5')]], ['?practice&seed', [seed('')]],
    ['?practice&seed=&count=', [seed(''), count('')]], ['?practice&count=1e1', [count('1e1')]],
    ['?practice&seed=%E4%B8%80', [seed('一')]], ['?practice&seed=99999999999999999999', [seed('99999999999999999999')]],
  ];
  for (const [search, refused] of cases) assert.deepEqual(linkedPractice(search, limits), { refused }, search);
});

test('a generated set\'s query names its number, and its count unless the usual', () => {
  assert.equal(practiceSearch({ seed: 7, count: 10 }, {}, limits), '?practice&seed=7');
  assert.equal(practiceSearch({ seed: 7, count: 3 }, { tasukigake: true }, limits), '?practice&seed=7&count=3&tasukigake');
  assert.equal(practiceSearch({ seed: 7, count: 10 }, { tasukigake: true, letters: true }, limits),
    '?practice&seed=7&tasukigake&letters');
  const search = practiceSearch({ seed: 123456, count: 99 }, {}, limits);
  assert.deepEqual(linkedPractice(search, limits), { seed: 123456, count: 99 });
});

test('a teacher\'s list: blank and comment lines left out, each problem trimmed, in the link', () => {
  const text = '# 今日の問題\n  xx+5x+6\n\n＃ 二つ目\n　2xx+3x+1\t\nｘｘ－４\n';
  const problems = listedProblems(text);
  assert.deepEqual(problems, ['xx+5x+6', '2xx+3x+1', 'ｘｘ－４']);
  const link = problemsLink('http://school.example/plindor/index.html?practice#xx-1', problems, { tasukigake: true });
  assert.equal(link, `http://school.example/plindor/index.html?problems=xx+5x+6,2xx+3x+1,${encodeURIComponent('ｘｘ－４')}&tasukigake`);
  assert.deepEqual(linkedPractice(new URL(link).search, limits), { problems });
  assert.equal(problemsLink('http://a.example/', ['xx-1'], {}), 'http://a.example/?problems=xx-1');
  assert.equal(problemsLink('http://a.example/', ['aa-9', 'xx+5xy+6yy'], { tasukigake: true, letters: true }),
    'http://a.example/?problems=aa-9,xx+5xy+6yy&tasukigake&letters');
});
