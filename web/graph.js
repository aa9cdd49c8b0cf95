// The graph of a pass: y = ax²+bx+c with its x-intercepts, and the caption that says where the
// answer's brackets are zero. Plain functions of the core's figure; the page draws the shapes.

const gcd = (p, q) => (q === 0 ? p : gcd(q, p % q));

// The exact text of p/q for the core's numbers, which are binary fractions: -1/2, 6, 0.
export function fractionText(p, q) {
  for (let i = 0; i < 64 && !(Number.isInteger(p) && Number.isInteger(q)); ++i) {
    p *= 2;
    q *= 2;
  }
  if (q < 0) [p, q] = [-p, -q];
  if (p === 0) return '0';
  const divisor = gcd(Math.abs(p), q);
  return q === divisor ? `${p / divisor}` : `${p / divisor}/${q / divisor}`;
}

// A bracket as the caption writes it, in the quadratic's letter: (2x+1), (x-6), x.
function bracketText(coefficient, constant, letter) {
  const x = `${coefficient === 1 ? '' : coefficient}${letter}`;
  if (constant === 0) return x;
  return `(${x}${constant > 0 ? '+' : ''}${constant})`;
}

// The x-intercepts the answer's brackets give, each with its exact text, and the factors.
function answerRoots({ kind, M1, M2, M3, M4, M5 }, letter) {
  const factor = M1 === 1 ? '' : M1 === -1 ? '-' : `${M1}`;
  const root = (coefficient, constant) => ({
    x: -constant / coefficient, text: fractionText(-constant, coefficient),
  });
  if (kind === 1) return { factors: `${factor}${letter}${bracketText(M2, M3, letter)}`, roots: [root(1, 0), root(M2, M3)] };
  if (kind === 3) return { factors: `${factor}${bracketText(M2, M3, letter)}^2`, roots: [root(M2, M3)] };
  const second = kind === 4 ? M5 : M2;
  return {
    factors: `${factor}${bracketText(M2, M3, letter)}${bracketText(second, M4, letter)}`,
    roots: [root(M2, M3), root(second, M4)],
  };
}

// What the graph marks and says: the roots with their exact values where the answer gives
// them, else from the discriminant, unlabelled where they are not rational. The horizontal
// axis is named by the quadratic's letter (x unless the figure says).
export function graphStory(shown) {
  const letter = shown.letter ?? 'x';
  const story = (roots, caption) => ({ letter, roots, caption });
  if (shown.kind !== 0) {
    const { factors, roots } = answerRoots(shown, letter);
    const values = roots.map((root) => root.text).join(', ');
    const where = roots.length === 1 ? `グラフが ${letter} 軸に接するところ` : `グラフが ${letter} 軸と交わるところ`;
    return story(roots, `${factors}=0 となるのは ${letter} = ${values}：${where}`);
  }
  const { a, b, c } = shown;
  const discriminant = b * b - 4 * a * c;
  if (discriminant < 0) return story([], `${letter} 軸と交わりません`);
  const root = Math.sqrt(discriminant);
  const roots = [(-b - root) / (2 * a), (-b + root) / (2 * a)].map((x) => ({ x, text: null }));
  if (discriminant === 0) return story(roots.slice(0, 1), `${letter} 軸と 1 点で接します`);
  if (Number.isInteger(root) && [a, b, c].every(Number.isInteger)) {
    for (const [i, sign] of [[0, -1], [1, 1]]) roots[i].text = fractionText(-b + sign * root, 2 * a);
    const values = roots.map((found) => found.text).join(', ');
    return story(roots, `${letter} 軸と ${letter} = ${values} の 2 点で交わります`);
  }
  return story(roots, `${letter} 軸と 2 点で交わりますが，整数の範囲では因数分解できません`);
}

// A step of 1, 2 or 5 times a power of ten that cuts the span into about `parts`.
export function tickStep(span, parts) {
  const rough = span / parts;
  const power = 10 ** Math.floor(Math.log10(rough));
  return [1, 2, 5, 10].map((m) => m * power).find((step) => step >= rough);
}

const numberText = (value) => `${Number(value.toPrecision(6))}`;

// The drawing's text sizes, in its units: the axis numbers, and the roots' labels.
export const tickSize = 11;
export const labelSize = 13;

// About how wide a text of the drawing is: its digits, signs and blanks are at most 0.6 em.
export const textWidth = (text, size) => text.length * size * 0.6;

// The shapes of y = ax²+bx+c over a range that shows the vertex and every x-intercept, in the
// drawing's 320×240 units: each an SVG element's name, its attributes and its text, if any.
export function graphShapes(shown, { letter, roots }) {
  const { a, b, c } = shown;
  const y = (x) => (a * x + b) * x + c;
  const xs = [-b / (2 * a), ...roots.map((root) => root.x)];
  const low = Math.min(...xs);
  const high = Math.max(...xs);
  const margin = Math.max((high - low) * 0.35, 1.5 / Math.sqrt(Math.abs(a)), 1e-6);
  const x0 = low - margin;
  const x1 = high + margin;
  const samples = Array.from({ length: 121 }, (_, i) => x0 + ((x1 - x0) * i) / 120);
  const values = samples.map(y);
  let y0 = Math.min(0, ...values);
  let y1 = Math.max(0, ...values);
  const pad = (y1 - y0) * 0.12 || 1;
  y0 -= pad;
  y1 += pad;
  const [left, top, width, height] = [34, 12, 276, 206];
  const px = (x) => left + ((x - x0) / (x1 - x0)) * width;
  const py = (value) => top + ((y1 - value) / (y1 - y0)) * height;
  const shape = (name, attributes, text) => ({ name, attributes, text });

  const shapes = [];
  const axisY = py(0);
  shapes.push(shape('line', { class: 'axis', x1: left, x2: left + width, y1: axisY, y2: axisY }));
  if (x0 < 0 && x1 > 0) {
    shapes.push(shape('line', { class: 'axis', x1: px(0), x2: px(0), y1: top, y2: top + height }));
  }
  const xStep = tickStep(x1 - x0, 5);
  for (let x = Math.ceil(x0 / xStep) * xStep; x <= x1; x += xStep) {
    shapes.push(shape('line', { class: 'axis', x1: px(x), x2: px(x), y1: axisY - 3, y2: axisY + 3 }));
    shapes.push(shape('text', { class: 'tick', x: px(x), y: Math.min(axisY + 14, top + height + 14), 'text-anchor': 'middle', 'font-size': tickSize }, numberText(x)));
  }
  const yStep = tickStep(y1 - y0, 4);
  const yAxisX = x0 < 0 && x1 > 0 ? px(0) : left;
  for (let value = Math.ceil(y0 / yStep) * yStep; value <= y1; value += yStep) {
    if (Math.abs(value) < yStep / 2) continue;
    shapes.push(shape('line', { class: 'axis', x1: yAxisX - 3, x2: yAxisX + 3, y1: py(value), y2: py(value) }));
    shapes.push(shape('text', { class: 'tick', x: yAxisX - 5, y: py(value) + 4, 'text-anchor': 'end', 'font-size': tickSize }, numberText(value)));
  }
  const path = samples.map((x, i) => `${i ? 'L' : 'M'}${px(x).toFixed(1)} ${py(values[i]).toFixed(1)}`);
  shapes.push(shape('path', { class: 'curve', d: path.join(' ') }));
  // The roots' labels above the axis, clear of its numbers below it; a label that would
  // touch the one before it goes a line higher.
  const placed = [];
  roots.forEach((root) => {
    shapes.push(shape('circle', { class: 'mark', cx: px(root.x), cy: axisY, r: 5 }));
    if (root.text === null) return;
    const text = `${letter} = ${root.text}`;
    const x = px(root.x);
    const half = textWidth(text, labelSize) / 2 + 4;
    const touches = placed.some((other) => Math.abs(other.x - x) < other.half + half);
    const y = axisY - 8 - (touches ? labelSize + 3 : 0);
    placed.push({ x, half });
    shapes.push(shape('text', {
      class: 'mark-label', x, y, 'text-anchor': 'middle', 'font-size': labelSize,
    }, text));
  });
  return shapes;
}
