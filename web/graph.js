// The graph of a pass: y = ax²+bx+c with its x-intercepts, and the caption that says where the
// answer's brackets are zero; for an answer of degree 3 or 4 in one letter, the curve of its
// polynomial with its rational roots. Plain functions of the core's figure; the page draws the
// shapes.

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

// The value of a polynomial, its coefficients lowest power first.
const valueAt = (coefficients, x) => coefficients.reduceRight((sum, c) => sum * x + c, 0);

const derivative = (coefficients) => coefficients.slice(1).map((c, i) => c * (i + 1));

// The real values where a polynomial changes sign, or is 0 at a step: every zero lies within
// 1 + max |c / lead| of 0, walked in 400 steps, each change of sign halved down to the double's
// precision. A zero of even multiplicity that falls between steps is not found.
export function realZeros(coefficients) {
  const degree = coefficients.length - 1;
  if (degree < 1) return [];
  const lead = coefficients[degree];
  const bound = 1 + Math.max(...coefficients.slice(0, degree).map((c) => Math.abs(c / lead)));
  const steps = 400;
  const zeros = [];
  const at = (i) => -bound + (2 * bound * i) / steps;
  for (let i = 0; i < steps; ++i) {
    let [low, high] = [at(i), at(i + 1)];
    const [y0, y1] = [valueAt(coefficients, low), valueAt(coefficients, high)];
    if (y0 === 0) {
      zeros.push(low);
      continue;
    }
    if (y1 === 0 || Math.sign(y0) === Math.sign(y1)) continue;
    for (let k = 0; k < 80 && low < high; ++k) {
      const middle = (low + high) / 2;
      if (middle === low || middle === high) break;
      if (Math.sign(valueAt(coefficients, middle)) === Math.sign(y0)) low = middle;
      else high = middle;
    }
    zeros.push((low + high) / 2);
  }
  if (valueAt(coefficients, at(steps)) === 0) zeros.push(at(steps));
  return zeros;
}

// The story of an answer of higher degree: its rational roots from the answer's factors of
// degree 1, the other zeros unlabelled, and the caption as for a quadratic's answer.
function polynomialStory(shown, letter) {
  const others = shown.otherZeros ?? [];
  const roots = shown.roots.map(({ p, q }) => ({ x: p / q, text: fractionText(p, q) }));
  const near = (x, y) => Math.abs(x - y) <= 1e-9 * Math.max(1, Math.abs(x));
  if (others.length > 0) {
    for (const x of realZeros(shown.polynomial)) {
      if (!roots.some((root) => near(root.x, x))) roots.push({ x, text: null });
    }
    roots.sort((r, s) => r.x - s.x);
  }
  if (roots.length === 0) return { letter, roots, caption: `${letter} 軸と交わりません` };
  const values = shown.roots.map(({ p, q }) => fractionText(p, q)).join(', ');
  const zeros = [
    ...(values ? [`${letter} = ${values}`] : []),
    ...others.map((other) => `${other}=0 のとき`),
  ].join(' と ');
  const tangent = others.length === 0 && shown.roots.every((root) => root.times % 2 === 0);
  const where = tangent ? `グラフが ${letter} 軸に接するところ` : `グラフが ${letter} 軸と交わるところ`;
  return { letter, roots, caption: `${shown.factors}=0 となるのは ${zeros}：${where}` };
}

// What the graph marks and says: the roots with their exact values where the answer gives
// them, else from the discriminant, unlabelled where they are not rational. The horizontal
// axis is named by the quadratic's letter (x unless the figure says).
export function graphStory(shown) {
  const letter = shown.letter ?? 'x';
  const story = (roots, caption) => ({ letter, roots, caption });
  if (shown.polynomial) return polynomialStory(shown, letter);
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

// The window of a polynomial of higher degree: every root, turning point and point of
// inflection, with a quarter of their span beside them; its height what the curve takes there,
// unless the curve's ends would flatten its turns, when it is the turns' own height and the
// curve leaves the drawing above or below.
function polynomialWindow(coefficients, roots) {
  const first = derivative(coefficients);
  const xs = [...roots.map((root) => root.x), ...realZeros(first), ...realZeros(derivative(first))];
  const low = Math.min(...xs);
  const high = Math.max(...xs);
  const margin = Math.max((high - low) * 0.25, 0.5);
  const [x0, x1] = [low - margin, high + margin];
  const samples = Array.from({ length: 241 }, (_, i) => x0 + ((x1 - x0) * i) / 240);
  const values = samples.map((x) => valueAt(coefficients, x));
  const turns = [0, ...xs.map((x) => valueAt(coefficients, x))];
  let [y0, y1] = [Math.min(0, ...values), Math.max(0, ...values)];
  const [t0, t1] = [Math.min(...turns), Math.max(...turns)];
  if (y1 - y0 > 4 * (t1 - t0)) {
    const pad = (t1 - t0) * 0.5 || 1;
    [y0, y1] = [t0 - pad, t1 + pad];
  } else {
    const pad = (y1 - y0) * 0.12 || 1;
    [y0, y1] = [y0 - pad, y1 + pad];
  }
  return { x0, x1, y0, y1, samples, values };
}

// The quadratic's window: the vertex and every root, the curve's whole height over it.
function quadraticWindow({ a, b, c }, roots) {
  const xs = [-b / (2 * a), ...roots.map((root) => root.x)];
  const low = Math.min(...xs);
  const high = Math.max(...xs);
  const margin = Math.max((high - low) * 0.35, 1.5 / Math.sqrt(Math.abs(a)), 1e-6);
  const x0 = low - margin;
  const x1 = high + margin;
  const samples = Array.from({ length: 121 }, (_, i) => x0 + ((x1 - x0) * i) / 120);
  const values = samples.map((x) => (a * x + b) * x + c);
  let y0 = Math.min(0, ...values);
  let y1 = Math.max(0, ...values);
  const pad = (y1 - y0) * 0.12 || 1;
  y0 -= pad;
  y1 += pad;
  return { x0, x1, y0, y1, samples, values };
}

// The path through the samples, cut where the curve leaves the drawing's height [y0, y1]: each
// piece inside starts and ends on the edge it crosses.
function clippedPath(samples, values, y0, y1, px, py) {
  const point = (x, value) => `${px(x).toFixed(1)} ${py(value).toFixed(1)}`;
  const inside = (value) => value >= y0 && value <= y1;
  const edge = (i, j) => {
    const bound = inside(values[j]) ? (values[i] > y1 ? y1 : y0) : (values[j] > y1 ? y1 : y0);
    const t = (bound - values[i]) / (values[j] - values[i]);
    return point(samples[i] + (samples[j] - samples[i]) * t, bound);
  };
  const pieces = [];
  for (let i = 0; i < samples.length; ++i) {
    const here = inside(values[i]);
    const before = i > 0 && inside(values[i - 1]);
    if (here) {
      if (i === 0) pieces.push(`M${point(samples[i], values[i])}`);
      else if (!before) pieces.push(`M${edge(i - 1, i)}`, `L${point(samples[i], values[i])}`);
      else pieces.push(`L${point(samples[i], values[i])}`);
    } else if (before) {
      pieces.push(`L${edge(i - 1, i)}`);
    } else if (i > 0 && (values[i - 1] > y1) !== (values[i] > y1)) {
      // Through the whole height between two samples: in at one edge, out at the other.
      const enter = (values[i - 1] > y1 ? y1 : y0);
      const leave = (values[i] > y1 ? y1 : y0);
      const at = (bound) => samples[i - 1] + ((samples[i] - samples[i - 1]) * (bound - values[i - 1])) / (values[i] - values[i - 1]);
      pieces.push(`M${point(at(enter), enter)}`, `L${point(at(leave), leave)}`);
    }
  }
  return pieces.join(' ');
}

// The shapes of the curve over a range that shows the vertex (or every turn) and every
// x-intercept, in the drawing's 320×240 units: each an SVG element's name, its attributes and
// its text, if any.
export function graphShapes(shown, { letter, roots }) {
  // A quadratic drawn from an answer's product (a substitution's) is drawn as any quadratic.
  const higher = shown.polynomial !== undefined && shown.polynomial.length > 3;
  const { x0, x1, y0, y1, samples, values } = higher
    ? polynomialWindow(shown.polynomial, roots)
    : quadraticWindow(shown, roots);
  const [left, top, width, height] = [34, 12, 276, 206];
  const px = (x) => left + ((x - x0) / (x1 - x0)) * width;
  const py = (value) => top + ((y1 - value) / (y1 - y0)) * height;
  const shape = (name, attributes, text) => ({ name, attributes, text });

  const shapes = [];
  // The numbers of the axes go last, over the curve and the marks, each on a halo of the
  // page's background (page.css), so that a curve through them leaves them readable.
  const numbers = [];
  const axisY = py(0);
  shapes.push(shape('line', { class: 'axis', x1: left, x2: left + width, y1: axisY, y2: axisY }));
  if (x0 < 0 && x1 > 0) {
    shapes.push(shape('line', { class: 'axis', x1: px(0), x2: px(0), y1: top, y2: top + height }));
  }
  const xStep = tickStep(x1 - x0, 5);
  for (let x = Math.ceil(x0 / xStep) * xStep; x <= x1; x += xStep) {
    shapes.push(shape('line', { class: 'axis', x1: px(x), x2: px(x), y1: axisY - 3, y2: axisY + 3 }));
    // Below the marks on the axis, whose radius is 5.
    numbers.push(shape('text', { class: 'tick', x: px(x), y: Math.min(axisY + 17, top + height + 14), 'text-anchor': 'middle', 'font-size': tickSize }, numberText(x)));
  }
  const yStep = tickStep(y1 - y0, 4);
  const yAxisX = x0 < 0 && x1 > 0 ? px(0) : left;
  for (let value = Math.ceil(y0 / yStep) * yStep; value <= y1; value += yStep) {
    if (Math.abs(value) < yStep / 2) continue;
    shapes.push(shape('line', { class: 'axis', x1: yAxisX - 3, x2: yAxisX + 3, y1: py(value), y2: py(value) }));
    numbers.push(shape('text', { class: 'tick', x: yAxisX - 5, y: py(value) + 4, 'text-anchor': 'end', 'font-size': tickSize }, numberText(value)));
  }
  const path = higher
    ? clippedPath(samples, values, y0, y1, px, py)
    : samples.map((x, i) => `${i ? 'L' : 'M'}${px(x).toFixed(1)} ${py(values[i]).toFixed(1)}`).join(' ');
  shapes.push(shape('path', { class: 'curve', d: path }));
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
  return shapes.concat(numbers);
}
