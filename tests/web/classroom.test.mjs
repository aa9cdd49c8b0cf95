// The page as a class uses it: the graph of each answer, the cross-method note, the address
// after a pass, 一度に全部表示, the text size, and phones and projectors.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  continuePauses, pressKey, screenText, siteInChromium, state, typeLine, waitForState,
} from './driver.mjs';

const chromium = siteInChromium();
const { openPage } = chromium;

async function pass(page, line) {
  await typeLine(page, line);
  await continuePauses(page, pressKey(page));
  await waitForState(page, 'prompt');
}

// What the graph shows: its name, its caption, the marks and their labels, in the drawing's
// own coordinates, and whether the curve passes through each mark.
function graphShown(page) {
  return page.evaluate(() => {
    const drawing = document.getElementById('graph-drawing');
    const curve = drawing.querySelector('.curve');
    if (!curve) return { hidden: document.getElementById('graph').hidden };
    const length = curve.getTotalLength();
    const points = Array.from({ length: 2001 }, (_, i) => curve.getPointAtLength((length * i) / 2000));
    const marks = [...drawing.querySelectorAll('.mark')].map((mark) => {
      const [x, y] = [Number(mark.getAttribute('cx')), Number(mark.getAttribute('cy'))];
      return Math.min(...points.map((point) => Math.hypot(point.x - x, point.y - y)));
    });
    return {
      hidden: document.getElementById('graph').hidden,
      role: drawing.getAttribute('role'),
      name: document.getElementById(drawing.getAttribute('aria-labelledby')).textContent,
      caption: document.getElementById('graph-caption').textContent,
      labels: [...drawing.querySelectorAll('.mark-label')].map((label) => label.textContent),
      marksOffCurve: marks,
      ticks: drawing.querySelectorAll('.tick').length,
      insideScreen: document.querySelector('#screen svg, #screen figure') !== null,
    };
  });
}

test('each kind of answer and verdict has its graph, named by its caption', async () => {
  const cases = [
    ['index.html', 'xx-5x-6', '(x+1)(x-6)=0 となるのは x = -1, 6：グラフが x 軸と交わるところ', ['x = -1', 'x = 6'], 2],
    ['index.html', '2xx-x-1', 'x 軸と x = -1/2, 1 の 2 点で交わります', ['x = -1/2', 'x = 1'], 2],
    ['index.html?tasukigake', '2xx+3x+1', '(x+1)(2x+1)=0 となるのは x = -1, -1/2：グラフが x 軸と交わるところ', ['x = -1', 'x = -1/2'], 2],
    ['index.html', 'xx+2x+1', '(x+1)^2=0 となるのは x = -1：グラフが x 軸に接するところ', ['x = -1'], 1],
    ['index.html', '-xx+3x', '-x(x-3)=0 となるのは x = 0, 3：グラフが x 軸と交わるところ', ['x = 0', 'x = 3'], 2],
    ['index.html', 'xx+x+1', 'x 軸と交わりません', [], 0],
    ['index.html', 'xx-2', 'x 軸と 2 点で交わりますが，整数の範囲では因数分解できません', [], 2],
  ];
  for (const [path, line, caption, labels, marks] of cases) {
    const { page, context, trouble } = await openPage(path);
    await typeLine(page, line);
    await waitForState(page, 'pause');
    assert.equal((await graphShown(page)).hidden, true, `${line}: no graph before the pass ends`);
    await continuePauses(page, pressKey(page));
    await waitForState(page, 'prompt');
    const shown = await graphShown(page);
    assert.equal(shown.hidden, false, line);
    assert.equal(shown.role, 'img', line);
    assert.equal(shown.name, shown.caption, line);
    assert.equal(shown.caption, caption, line);
    assert.deepEqual(shown.labels, labels, line);
    assert.equal(shown.marksOffCurve.length, marks, line);
    for (const off of shown.marksOffCurve) assert.ok(off < 1.5, `${line}: a mark ${off} off the curve`);
    assert.ok(shown.ticks >= 3, line);
    assert.equal(shown.insideScreen, false, line);
    assert.deepEqual(trouble.errors, [], line);
    await context.close();
  }
  // A refused line draws nothing.
  const { page, context } = await openPage();
  await typeLine(page, 'abc');
  await waitForState(page, 'prompt');
  assert.equal((await graphShown(page)).hidden, true);
  await context.close();
});

test('with the switch off, a verdict the cross method answers has a note and a button', async () => {
  const { page, context } = await openPage();
  const note = page.locator('#cross-note');
  for (const line of ['xx-5x-6', '2xx+3x+5', '2xx+6x+2']) {
    await pass(page, line);
    assert.ok(await note.isHidden(), line);
  }
  await pass(page, '2xx+3x+1');
  assert.ok(await note.isVisible());
  assert.match(await note.innerText(), /たすき掛けを使うと因数分解できます/);
  const before = await screenText(page);
  await page.locator('#cross-again').click();
  assert.ok(await page.locator('#cross').isChecked());
  await continuePauses(page, pressKey(page));
  await waitForState(page, 'prompt');
  const after = await screenText(page);
  assert.ok(after.startsWith(before), 'the screen before stays');
  const again = after.slice(before.length);
  assert.ok(again.startsWith('2xx+3x+1\n'), again.slice(0, 40));
  assert.ok(again.includes('次にたすき掛け acxx+(ad+bc)x+bd=(ax+b)(cx+d) を考えます。\n'));
  assert.ok(again.includes('## 答え ##\n2xx+3x+1 = (x+ 1)( 2x+ 1)\n'));
  assert.ok(await note.isHidden());
  await context.close();
});

test('after each typed expression the address links to it, and the button copies it', async () => {
  const { page, context } = await openPage('index.html', { permissions: ['clipboard-read', 'clipboard-write'] });
  assert.ok(await page.locator('#copy-link').isDisabled());
  for (const [line, hash] of [['2xx+3x+1', '#2xx+3x+1'], ['ｘｘ－１', `#${encodeURIComponent('ｘｘ－１')}`]]) {
    await pass(page, line);
    assert.equal(await page.evaluate(() => location.hash), hash, line);
  }
  await page.locator('#copy-link').click();
  await page.waitForFunction(() => document.getElementById('copied').textContent !== '');
  const copiedLink = await page.evaluate(() => navigator.clipboard.readText());
  assert.equal(copiedLink, `${chromium.site.origin}/index.html#${encodeURIComponent('ｘｘ－１')}`);
  await context.close();
  // The copied link opens that pass.
  const opened = await openPage(copiedLink.slice(chromium.site.origin.length + 1));
  await waitForState(opened.page, 'pause');
  await continuePauses(opened.page, pressKey(opened.page));
  assert.ok((await screenText(opened.page)).includes('## 答え ##\nｘｘ－１ = (x+ 1)(x-1)\n'));
  await opened.context.close();
});

test('一度に全部表示 shows a pass whole with the same text', async () => {
  const paused = await openPage();
  await pass(paused.page, 'xx-5x-6');
  const expected = await screenText(paused.page);
  await paused.context.close();

  const { page, context } = await openPage();
  await waitForState(page, 'prompt');
  await page.locator('#whole').check();
  await page.locator('#line').focus();
  await page.keyboard.type('xx-5x-6');
  await page.keyboard.press('Enter');
  assert.equal(await state(page), 'prompt');
  assert.equal(await screenText(page), expected);
  // Turned on at a pause, it shows the rest at once.
  await page.locator('#whole').uncheck();
  await typeLine(page, 'xx-1');
  await waitForState(page, 'pause');
  await page.locator('#whole').check();
  await waitForState(page, 'prompt');
  assert.ok((await screenText(page)).endsWith('式を入力しなさい。? '));
  await context.close();
});

test('the text-size control steps the screen text and holds for the visit', async () => {
  const { page, context } = await openPage();
  await waitForState(page, 'prompt');
  const size = () => page.locator('#screen').evaluate((element) => parseFloat(getComputedStyle(element).fontSize));
  const start = await size();
  await page.locator('#larger').click();
  const larger = await size();
  assert.ok(larger > start, `${larger} after ${start}`);
  await page.locator('#larger').click();
  assert.ok(await page.locator('#larger').isDisabled());
  const largest = await size();
  await page.reload();
  await waitForState(page, 'prompt');
  assert.equal(await size(), largest);
  for (let i = 0; i < 3; ++i) await page.locator('#smaller').click();
  assert.ok(await page.locator('#smaller').isDisabled());
  assert.ok((await size()) < start);
  await context.close();
});

test('from a 320 px phone to a 1920 px projector: readable, nothing sideways, taps of 44 px', async () => {
  for (const width of [320, 375, 1280, 1920]) {
    const mobile = width < 600;
    const { page, context } = await openPage('index.html', {
      viewport: { width, height: 800 }, isMobile: mobile, hasTouch: mobile,
    });
    for (const line of ['xx+x-8648640', 'x'.repeat(300), '2xx+3x+1']) {
      await typeLine(page, line);
      await page.waitForFunction(() => document.querySelector('#screen').dataset.state !== 'busy');
      await continuePauses(page, pressKey(page));
    }
    await waitForState(page, 'prompt');
    const seen = await page.evaluate(() => {
      const texts = [...document.querySelectorAll('body *')].filter((element) =>
        [...element.childNodes].some((node) => node.nodeType === Node.TEXT_NODE && node.textContent.trim() !== '')
        && element.getClientRects().length > 0
        // The separator alone may be drawn narrower to fit.
        && !element.closest('svg, #probe, #screen .colour-5'));
      const controls = [...document.querySelectorAll('button, #bar label')]
        .filter((element) => element.getClientRects().length > 0);
      const screen = document.getElementById('screen').getBoundingClientRect();
      const graph = document.getElementById('graph').getBoundingClientRect();
      return {
        scrollWidth: document.documentElement.scrollWidth,
        clientWidth: document.documentElement.clientWidth,
        smallest: Math.min(...texts.map((element) => parseFloat(getComputedStyle(element).fontSize))),
        smallestControl: Math.min(...controls.flatMap((element) => {
          const box = element.getBoundingClientRect();
          return [box.width, box.height];
        })),
        used: Math.max(screen.right, graph.right) - screen.left,
        screenFont: parseFloat(getComputedStyle(document.getElementById('screen')).fontSize),
      };
    });
    assert.ok(seen.scrollWidth <= seen.clientWidth, `${width}: scroll width ${seen.scrollWidth}`);
    assert.ok(seen.smallest >= 14, `${width}: text of ${seen.smallest} px`);
    assert.ok(seen.smallestControl >= 44, `${width}: a control of ${seen.smallestControl} px`);
    assert.ok(seen.used >= 0.85 * width, `${width}: ${seen.used} px used`);
    if (width >= 1280) assert.ok(seen.screenFont >= 20, `${width}: screen text ${seen.screenFont} px`);
    await context.close();
  }
});
