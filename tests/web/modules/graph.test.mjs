// The graph's story and shapes from the core's figure, in node: no page, no browser.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { fractionText, graphShapes, graphStory, realZeros, textWidth, tickStep } from '../../../web/graph.js';

const verdict = (a, b, c) => ({ a, b, c, kind: 0, M1: 0, M2: 0, M3: 0, M4: 0, M5: 0 });
const answer = (a, b, c, kind, M1, M2, M3, M4 = 0, M5 = 0) => ({ a, b, c, kind, M1, M2, M3, M4, M5 });

// Every shape's places inside the drawing's 320×240.
const assertInsideDrawing = (shapes, name) => {
  for (const { attributes } of shapes) {
    for (const key of ['x', 'x1', 'x2', 'cx']) {
      if (key in attributes) assert.ok(attributes[key] >= 0 && attributes[key] <= 320, `${name} ${key}`);
    }
    for (const key of ['y', 'y1', 'y2', 'cy']) {
      if (key in attributes) assert.ok(attributes[key] >= 0 && attributes[key] <= 240, `${name} ${key}`);
    }
  }
};

test('a fraction of binary fractions is written exactly, in lowest terms', () => {
  const cases = [
    [1, 2, '1/2'], [-1, 2, '-1/2'], [3, -6, '-1/2'], [6, 1, '6'], [0, 5, '0'], [0, -5, '0'],
    [0.5, 1, '1/2'], [-1.5, 0.25, '-6'], [0.75, 0.5, '3/2'], [7, 14, '1/2'], [12, 8, '3/2'],
  ];
  for (const [p, q, text] of cases) assert.equal(fractionText(p, q), text, `${p}/${q}`);
});

test('each kind of answer and verdict tells its roots and its caption', () => {
  const cases = [
    [answer(1, -5, -6, 2, 1, 1, 1, -6), '(x+1)(x-6)=0 となるのは x = -1, 6：グラフが x 軸と交わるところ', ['-1', '6']],
    [answer(2, 8, 8, 3, 2, 1, 2), '2(x+2)^2=0 となるのは x = -2：グラフが x 軸に接するところ', ['-2']],
    [answer(-1, 3, 0, 1, -1, 1, -3), '-x(x-3)=0 となるのは x = 0, 3：グラフが x 軸と交わるところ', ['0', '3']],
    [answer(2, 3, 1, 4, 1, 1, 1, 1, 2), '(x+1)(2x+1)=0 となるのは x = -1, -1/2：グラフが x 軸と交わるところ', ['-1', '-1/2']],
    [answer(0.5, -0.75, 0, 1, 1, 0.5, -0.75), 'x(0.5x-0.75)=0 となるのは x = 0, 3/2：グラフが x 軸と交わるところ', ['0', '3/2']],
    [verdict(2, -1, -1), 'x 軸と x = -1/2, 1 の 2 点で交わります', ['-1/2', '1']],
    [verdict(1, 1, 1), 'x 軸と交わりません', []],
    [verdict(1, 0, -2), 'x 軸と 2 点で交わりますが，整数の範囲では因数分解できません', [null, null]],
    [verdict(4, 4, 1), 'x 軸と 1 点で接します', [null]],
    [{ ...answer(1, 0, -9, 2, 1, 1, 3, -3), letter: 'a' }, '(a+3)(a-3)=0 となるのは a = -3, 3：グラフが a 軸と交わるところ', ['-3', '3']],
    [{ ...answer(1, 4, 0, 1, 1, 1, 4), letter: 'm' }, 'm(m+4)=0 となるのは m = 0, -4：グラフが m 軸と交わるところ', ['0', '-4']],
    [{ ...verdict(1, 1, 1), letter: 'y' }, 'y 軸と交わりません', []],
  ];
  for (const [figure, caption, texts] of cases) {
    const story = graphStory(figure);
    assert.equal(story.caption, caption);
    assert.deepEqual(story.roots.map((root) => root.text), texts, caption);
    const y = (x) => (figure.a * x + figure.b) * x + figure.c;
    for (const root of story.roots) assert.ok(Math.abs(y(root.x)) < 1e-9, `${caption}: y(${root.x})`);
  }
});

test('a tick step is 1, 2 or 5 times a power of ten, about a part of the span', () => {
  const cases = [[10, 5, 2], [7, 5, 2], [12, 4, 5], [0.3, 4, 0.1], [1000, 5, 200], [3, 4, 1]];
  for (const [span, parts, step] of cases) assert.equal(tickStep(span, parts), step, `${span}/${parts}`);
});

test('the drawing shows the vertex and every root on the axis, inside its 320×240', () => {
  const figures = [
    answer(1, -5, -6, 2, 1, 1, 1, -6), answer(3, 6, 0, 1, 3, 1, 2), answer(1, -1000, 0, 1, 1, 1, -1000),
    answer(2, 3, 1, 4, 1, 1, 1, 1, 2), verdict(1, 1, 1), verdict(-1, 0, 2), verdict(0.001, 0, -1000),
    verdict(1e8, 1, 0),
  ];
  for (const figure of figures) {
    const story = graphStory(figure);
    const shapes = graphShapes(figure, story);
    const name = JSON.stringify(figure);
    const [axis] = shapes;
    assert.equal(axis.name, 'line');
    assert.equal(axis.attributes.y1, axis.attributes.y2, name);
    const marks = shapes.filter((shape) => shape.name === 'circle');
    assert.equal(marks.length, story.roots.length, name);
    for (const mark of marks) assert.equal(mark.attributes.cy, axis.attributes.y1, name);
    assertInsideDrawing(shapes, name);
    const [curve] = shapes.filter((shape) => shape.name === 'path');
    const points = curve.attributes.d.split(/ ?[ML]/).filter(Boolean);
    assert.equal(points.length, 121, name);
    assert.ok(points.every((point) => point.split(' ').every((n) => Number.isFinite(Number(n)))), name);
    // The vertex lies within the drawn range: the curve turns inside it.
    const ys = points.map((point) => Number(point.split(' ')[1]));
    const turn = figure.a > 0 ? ys.indexOf(Math.max(...ys)) : ys.indexOf(Math.min(...ys));
    assert.ok(turn > 0 && turn < 120, `${name}: turns at ${turn}`);
  }
});

test('the roots\' labels stay clear of the axis numbers and of each other', () => {
  const figures = [
    answer(3, 6, 0, 1, 3, 1, 2), answer(1, -1000, 0, 1, 1, 1, -1000), answer(1, -5, -6, 2, 1, 1, 1, -6),
    answer(2, 3, 1, 4, 1, 1, 1, 1, 2), answer(1, 1, 0, 1, 1, 1, 1), answer(1, -0.5, 0, 1, 1, 1, -0.5),
    answer(-1, 3, 0, 1, -1, 1, -3), answer(4, -4, -3, 4, 1, 2, 1, -3, 2), verdict(2, -1, -1),
    answer(1, -2, 0, 1, 1, 1, -2), answer(6, 5, 1, 4, 1, 2, 1, 1, 3),
  ];
  const box = ({ attributes: { x, y, 'text-anchor': anchor, 'font-size': size } }, text) => {
    const width = textWidth(text, size);
    const left = anchor === 'middle' ? x - width / 2 : anchor === 'end' ? x - width : x;
    return { left, right: left + width, top: y - size * 0.8, bottom: y + size * 0.2 };
  };
  const overlap = (p, q) => p.left < q.right && q.left < p.right && p.top < q.bottom && q.top < p.bottom;
  for (const figure of figures) {
    const shapes = graphShapes(figure, graphStory(figure));
    const texts = shapes.filter((shape) => shape.name === 'text').map((shape) => ({ ...shape, box: box(shape, shape.text) }));
    const labels = texts.filter((shape) => shape.attributes.class === 'mark-label');
    assert.equal(labels.length, graphStory(figure).roots.filter((root) => root.text !== null).length);
    for (const label of labels) {
      for (const other of texts) {
        if (other !== label) assert.ok(!overlap(label.box, other.box), `${JSON.stringify(figure)}: ${label.text} on ${other.text}`);
      }
    }
  }
});

test('the roots\' labels name the quadratic\'s letter', () => {
  const figure = { ...answer(1, 0, -9, 2, 1, 1, 3, -3), letter: 'a' };
  const labels = graphShapes(figure, graphStory(figure)).filter((shape) => shape.attributes.class === 'mark-label');
  assert.deepEqual(labels.map((label) => label.text), ['a = -3', 'a = 3']);
});

// An answer of degree 3 or 4 as the core's figure has it: the polynomial lowest power first,
// the roots of its factors of degree 1 as [p, q, times].
const polynomial = (coefficients, roots, factors, otherZeros = []) => ({
  letter: 'x', kind: 7, polynomial: coefficients, factors, otherZeros,
  roots: roots.map(([p, q, times]) => ({ p, q, times })),
});

test('a polynomial\'s real zeros are found where it changes sign', () => {
  const cases = [
    [[4, 0, -5, 0, 1], [-2, -1, 1, 2]], [[-8, 0, 0, 1], [2]], [[0, -1, 0, 1], [-1, 0, 1]],
    [[2, 0, -3, 0, 1], [-Math.SQRT2, -1, 1, Math.SQRT2]], [[1, 0, 1], []], [[0, 0, 0, 4], [0]],
    [[-1, 8], [1 / 8]], [[-4, 0, 0, 2], [Math.cbrt(2)]],
  ];
  for (const [coefficients, zeros] of cases) {
    const found = realZeros(coefficients);
    assert.equal(found.length, zeros.length, `${coefficients}: ${found}`);
    found.forEach((x, i) => assert.ok(Math.abs(x - zeros[i]) < 1e-9, `${coefficients}: ${x}`));
  }
});

test('an answer of degree 3 or 4 tells its rational roots and its caption', () => {
  const cases = [
    [polynomial([-8, 0, 0, 1], [[2, 1, 1]], '(x-2)(xx+2x+4)'),
      '(x-2)(xx+2x+4)=0 となるのは x = 2：グラフが x 軸と交わるところ', ['2']],
    [polynomial([-1, 0, 0, 0, 1], [[-1, 1, 1], [1, 1, 1]], '(xx+1)(x+1)(x-1)'),
      '(xx+1)(x+1)(x-1)=0 となるのは x = -1, 1：グラフが x 軸と交わるところ', ['-1', '1']],
    [polynomial([4, 0, -5, 0, 1], [[-2, 1, 1], [-1, 1, 1], [1, 1, 1], [2, 1, 1]], '(x+1)(x-1)(x+2)(x-2)'),
      '(x+1)(x-1)(x+2)(x-2)=0 となるのは x = -2, -1, 1, 2：グラフが x 軸と交わるところ', ['-2', '-1', '1', '2']],
    [polynomial([-1, 0, 0, 8], [[1, 2, 1]], '(2x-1)(4xx+2x+1)'),
      '(2x-1)(4xx+2x+1)=0 となるのは x = 1/2：グラフが x 軸と交わるところ', ['1/2']],
    [polynomial([1, 0, -2, 0, 1], [[-1, 1, 2], [1, 1, 2]], '(x+1)^2(x-1)^2'),
      '(x+1)^2(x-1)^2=0 となるのは x = -1, 1：グラフが x 軸に接するところ', ['-1', '1']],
    [polynomial([2, 0, -3, 0, 1], [[-1, 1, 1], [1, 1, 1]], '(x+1)(x-1)(xx-2)', ['xx-2']),
      '(x+1)(x-1)(xx-2)=0 となるのは x = -1, 1 と xx-2=0 のとき：グラフが x 軸と交わるところ',
      [null, '-1', '1', null]],
    [polynomial([-4, 0, 0, 2], [], '2(x^3-2)', ['x^3-2']),
      '2(x^3-2)=0 となるのは x^3-2=0 のとき：グラフが x 軸と交わるところ', [null]],
    [polynomial([4, 0, 5, 0, 1], [], '(xx+1)(xx+4)'), 'x 軸と交わりません', []],
  ];
  for (const [figure, caption, texts] of cases) {
    const story = graphStory(figure);
    assert.equal(story.caption, caption);
    assert.deepEqual(story.roots.map((root) => root.text), texts, caption);
    const y = (x) => figure.polynomial.reduceRight((sum, c) => sum * x + c, 0);
    for (const root of story.roots) assert.ok(Math.abs(y(root.x)) < 1e-9, `${caption}: y(${root.x})`);
  }
});

test('the drawing of degree 3 or 4 shows every root and every turn, inside its 320×240', () => {
  const cases = [
    [polynomial([4, 0, -5, 0, 1], [[-2, 1, 1], [-1, 1, 1], [1, 1, 1], [2, 1, 1]], '(x+1)(x-1)(x+2)(x-2)'), 3],
    [polynomial([-1, 0, 0, 0, 1], [[-1, 1, 1], [1, 1, 1]], '(xx+1)(x+1)(x-1)'), 1],
    [polynomial([-8, 0, 0, 1], [[2, 1, 1]], '(x-2)(xx+2x+4)'), 0],
    [polynomial([0, -1, 0, 1], [[-1, 1, 1], [0, 1, 1], [1, 1, 1]], 'x(x+1)(x-1)'), 2],
    [polynomial([2, 0, -3, 0, 1], [[-1, 1, 1], [1, 1, 1]], '(x+1)(x-1)(xx-2)', ['xx-2']), 3],
    [polynomial([-1000, 0, 0, 1], [[10, 1, 1]], '(x-10)(xx+10x+100)'), 0],
    [polynomial([-16, 0, 0, 0, 1], [[-2, 1, 1], [2, 1, 1]], '(xx+4)(x+2)(x-2)'), 1],
  ];
  for (const [figure, turns] of cases) {
    const story = graphStory(figure);
    const shapes = graphShapes(figure, story);
    const name = figure.factors;
    const [axis] = shapes;
    const marks = shapes.filter((shape) => shape.name === 'circle');
    assert.equal(marks.length, story.roots.length, name);
    for (const mark of marks) {
      assert.equal(mark.attributes.cy, axis.attributes.y1, name);
      // Inside the plotted width, not on its edge.
      assert.ok(mark.attributes.cx > 40 && mark.attributes.cx < 304, `${name}: mark at ${mark.attributes.cx}`);
    }
    assertInsideDrawing(shapes, name);
    const [curve] = shapes.filter((shape) => shape.name === 'path');
    const points = curve.attributes.d.split(/ ?[ML]/).filter(Boolean).map((point) => point.split(' ').map(Number));
    assert.ok(points.length > 100, name);
    for (const [x, y] of points) assert.ok(x >= 34 && x <= 310 && y >= 12 - 0.1 && y <= 218.1, `${name}: ${x} ${y}`);
    // Every turn of the curve lies inside the drawing: its height turns that many times.
    let changes = 0;
    let rising = null;
    for (let i = 1; i < points.length; ++i) {
      const step = points[i][1] - points[i - 1][1];
      if (step === 0) continue;
      if (rising !== null && step > 0 !== rising) ++changes;
      rising = step > 0;
    }
    assert.equal(changes, turns, name);
  }
});

test('a substitution that leaves a quadratic is drawn as any quadratic', () => {
  const figure = {
    ...polynomial([-20, -8, 1], [[-2, 1, 1], [10, 1, 1]], '(x+2)(x-10)'), a: 1, b: -8, c: -20,
  };
  const story = graphStory(figure);
  assert.equal(story.caption, '(x+2)(x-10)=0 となるのは x = -2, 10：グラフが x 軸と交わるところ');
  const asQuadratic = graphShapes(answer(1, -8, -20, 2, 1, 1, 2, -10), story);
  assert.deepEqual(graphShapes(figure, story), asQuadratic);
});
