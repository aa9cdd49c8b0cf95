// What the page's address says and links to, in node: no page, no browser.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  asksForCrossMethod, asksForLetters, asksForPractice, decodeItem, encodeItem, kindBits, linkedLine, linkedPractice,
  listedProblems, passHash, practiceLink, practiceSearch, problemsLink, queryFields, refusedReason, setNumbers,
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

// The kinds as the core lists them, in the order of their bits.
const kinds = [
  ['common', null], ['x', null], ['difference', null], ['square', null], ['sum-product', null],
  ['cross', 'crossMethod'], ['none', null], ['letter', 'letters'], ['two-letters', 'letters'],
].map(([listName, needs], i) => ({ bit: 1 << i, listName, name: listName, needs }));

test('a link\'s kinds: each name once, known, with its switch on; else refused by name', () => {
  const cases = [
    ['?practice&seed=7&kinds=square,difference', { seed: 7, count: 10, kinds: ['square', 'difference'] }],
    ['?practice&kinds=sum-product', { count: 10, kinds: ['sum-product'] }],
    ['?practice&seed=7&kinds=square,square', { seed: 7, count: 10, kinds: ['square'] }],
    ['?practice&seed=7&kinds=cross,x&tasukigake', { seed: 7, count: 10, kinds: ['cross', 'x'] }],
    ['?practice&seed=7&kinds=two-letters&letters', { seed: 7, count: 10, kinds: ['two-letters'] }],
    ['?practice&seed=7&kinds=square%2Cnone', { seed: 7, count: 10, kinds: ['square', 'none'] }],
    ['?practice&seed=7&kinds=cross', { refused: [{ name: 'kinds', value: 'cross', needs: 'crossMethod' }] }],
    ['?practice&seed=7&kinds=letter,cross&tasukigake', { refused: [{ name: 'kinds', value: 'letter', needs: 'letters' }] }],
    ['?practice&seed=7&kinds=squares', { refused: [{ name: 'kinds', value: 'squares' }] }],
    ['?practice&seed=7&kinds=Square', { refused: [{ name: 'kinds', value: 'Square' }] }],
    ['?practice&seed=7&kinds=', { refused: [{ name: 'kinds', value: '' }] }],
    ['?practice&seed=7&kinds', { refused: [{ name: 'kinds', value: '' }] }],
    ['?practice&seed=7&kinds=square,', { refused: [{ name: 'kinds', value: '' }] }],
    ['?practice&seed=9999999&kinds=foo', { refused: [
      { name: 'seed', value: '9999999', low: 0, high: 999999 }, { name: 'kinds', value: 'foo' }] }],
  ];
  for (const [search, practice] of cases) assert.deepEqual(linkedPractice(search, limits, kinds), practice, search);
  assert.deepEqual(refusedReason({ name: 'kinds', value: 'cross', needs: 'crossMethod' }),
    'この種類の問題には「たすき掛けも使う」を入れてください');
  assert.deepEqual(refusedReason({ name: 'kinds', value: 'letter', needs: 'letters' }),
    'この種類の問題には「x 以外の文字も使う」を入れてください');
  assert.deepEqual(refusedReason({ name: 'kinds', value: 'foo' }), '問題の種類の名前ではありません');
  assert.deepEqual(refusedReason({ name: 'count', low: 1, high: 100 }), '問題の数は 1 から 100 までの整数です');
});

test('a set with kinds goes into its query and its link and back, and the kinds into their bits', () => {
  const set = { seed: 4711, count: 5, kinds: ['square', 'cross'] };
  const search = practiceSearch(set, { tasukigake: true }, limits);
  assert.equal(search, '?practice&seed=4711&count=5&kinds=square,cross&tasukigake');
  assert.deepEqual(linkedPractice(search, limits, kinds), set);
  assert.equal(practiceLink('http://school.example/p/index.html?problems=xx-1#xx', set, { tasukigake: true }, limits),
    `http://school.example/p/index.html${search}`);
  assert.equal(kindBits(['square', 'cross'], kinds), 0x8 | 0x20);
  assert.equal(kindBits(['common'], kinds), 1);
  assert.equal(kindBits([], kinds), 0);
});

test('a set\'s number and count as a teacher types them', () => {
  assert.deepEqual(setNumbers([['seed', '4711'], ['count', '05']], limits), { seed: 4711, count: 5 });
  assert.deepEqual(setNumbers([['seed', '4711'], ['count', '101']], limits),
    { refused: [{ name: 'count', value: '101', low: 1, high: 100 }] });
});
