// The maths keypad in Chromium with touch emulation: the keys insert at the caret, the taps of
// an answer give the screen of the typed answer, 確定 at a pause, sizes on a phone, names, axe.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { AxeBuilder } from '@axe-core/playwright';
import {
  continuePauses, pressKey, screenText, siteInChromium, state, typeLine, waitForState,
} from './driver.mjs';

const chromium = siteInChromium();
const { openPage } = chromium;

const phone = { viewport: { width: 375, height: 740 }, hasTouch: true, isMobile: true };
const tablet = { viewport: { width: 768, height: 1024 }, hasTouch: true, isMobile: true };

// The key of each character a line holds, by the key's name.
const keyNames = {
  x: 'エックス', '²': '２乗', '(': 'かっこ', ')': 'かっこ閉じ', '+': 'プラス', '-': 'マイナス',
  できない: 'できない',
};
const key = (page, name) => page.locator('#keypad').getByRole('button', { name, exact: true });

// Taps a line's keys and 確定; returns the number of taps.
async function tapLine(page, keys) {
  for (const name of keys) await key(page, name).tap();
  await key(page, '確定').tap();
  return keys.length + 1;
}
const keysOf = (text) => (text === 'できない' ? ['できない'] : [...text].map((character) => keyNames[character] ?? character));

// Goes on at every pause with 確定.
const tapEnter = (page) => () => key(page, '確定').tap();

const inputAttributes = (page) => page.locator('#line').evaluate((line) => ({
  inputmode: line.getAttribute('inputmode'),
  enterkeyhint: line.getAttribute('enterkeyhint'),
  autocapitalize: line.getAttribute('autocapitalize'),
  autocorrect: line.getAttribute('autocorrect'),
  spellcheck: line.spellcheck,
}));

test('on a touch screen the keypad is shown and the system keyboard kept closed; the toggle holds for the visit', async () => {
  const { page, context } = await openPage('index.html', phone);
  await waitForState(page, 'prompt');
  assert.equal(await page.locator('#keypad').isVisible(), true);
  assert.equal(await page.locator('#keypad-toggle').isChecked(), true);
  const typing = { enterkeyhint: 'done', autocapitalize: 'off', autocorrect: 'off', spellcheck: false };
  assert.deepEqual(await inputAttributes(page), { inputmode: 'none', ...typing });
  await page.locator('#keypad-label').tap();
  assert.equal(await page.locator('#keypad').isVisible(), false);
  assert.deepEqual(await inputAttributes(page), { inputmode: null, ...typing });
  await page.reload();
  await waitForState(page, 'prompt');
  assert.equal(await page.locator('#keypad').isVisible(), false, 'kept off for the visit');
  assert.deepEqual(await inputAttributes(page), { inputmode: null, ...typing });
  await context.close();

  // With a mouse, on request.
  const desk = await openPage('index.html');
  await waitForState(desk.page, 'prompt');
  assert.equal(await desk.page.locator('#keypad').isVisible(), false);
  assert.deepEqual(await inputAttributes(desk.page), { inputmode: null, ...typing });
  await desk.page.locator('#keypad-toggle').check();
  assert.equal(await desk.page.locator('#keypad').isVisible(), true);
  assert.deepEqual(await inputAttributes(desk.page), { inputmode: 'none', ...typing });
  // The physical keyboard still types.
  await typeLine(desk.page, 'xx-1');
  await waitForState(desk.page, 'pause');
  await desk.context.close();
});

test('an expression and an answer tapped give the screens of the typed ones; 確定 goes on at a pause and ends', async () => {
  const cases = [
    ['index.html', ['xx-5x-6', '2xx+3x+1', 'x²-9', '']],
    ['index.html?problems=xx-x-6,xx+x+1,xx-4', ['(x+2)(x-3)', 'できない', '(x+2)(x-2)']],
  ];
  for (const [path, lines] of cases) {
    const typed = await openPage(path, phone);
    for (const line of lines) {
      await typeLine(typed.page, line);
      await continuePauses(typed.page, pressKey(typed.page));
    }
    const tapped = await openPage(path, phone);
    for (const line of lines) {
      await waitForState(tapped.page, 'prompt');
      await tapLine(tapped.page, keysOf(line));
      await continuePauses(tapped.page, tapEnter(tapped.page));
    }
    assert.equal(await state(tapped.page), await state(typed.page), path);
    assert.equal(await state(tapped.page), 'ended', path);
    assert.equal(await screenText(tapped.page), await screenText(typed.page), path);
    assert.deepEqual(tapped.trouble.errors, []);
    // At the end, 確定 starts again.
    await key(tapped.page, '確定').tap();
    await waitForState(tapped.page, 'prompt');
    await typed.context.close();
    await tapped.context.close();
  }
});

test('(x+2)(x-3) takes 11 taps, 確定 included', async (t) => {
  const { page, context } = await openPage('index.html?problems=xx-x-6', phone);
  await waitForState(page, 'prompt');
  const taps = await tapLine(page, keysOf('(x+2)(x-3)'));
  await waitForState(page, 'ended');
  assert.ok((await screenText(page)).includes('答え? (x+2)(x-3)\n'));
  assert.ok(taps <= 11, `${taps} taps`);
  t.diagnostic(`(x+2)(x-3) by the keypad: ${taps} taps`);
  await context.close();
});

test('the keys insert at the caret, move it and delete before it; by touch, keyboard or switch', async () => {
  const { page, context } = await openPage('index.html', phone);
  await waitForState(page, 'prompt');
  const line = page.locator('#line');
  const caret = () => line.evaluate((field) => [field.value, field.selectionStart, field.selectionEnd]);
  for (const name of ['エックス', 'プラス', '2']) await key(page, name).tap();
  assert.deepEqual(await caret(), ['x+2', 3, 3]);
  await key(page, '左へ').tap();
  await key(page, '左へ').tap();
  await key(page, 'かっこ').tap();
  assert.deepEqual(await caret(), ['x(+2', 2, 2]);
  await key(page, '右へ').tap();
  await key(page, '1 文字消す').tap();
  assert.deepEqual(await caret(), ['x(2', 2, 2]);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'line', 'the focus stays in the line');
  await line.evaluate((field) => field.setSelectionRange(0, 3));
  await key(page, '7').tap();
  assert.deepEqual(await caret(), ['7', 1, 1]);
  // A key reached by the keyboard (or a switch) and pressed inserts as a tap does, and the
  // line's Enter stays the line's.
  await key(page, '２乗').focus();
  await page.keyboard.press('Enter');
  await page.keyboard.press('Space');
  assert.deepEqual(await caret(), ['7²²', 3, 3]);
  assert.equal(await state(page), 'prompt');
  await context.close();
});

test('on a 375×740 phone the keys are 44 px or more, and the keypad, the line, its last lines and the note fit', async () => {
  const { page, context } = await openPage('index.html', phone);
  for (const line of ['xx-5x-6', '2xx+3x+1']) {
    await typeLine(page, line);
    await continuePauses(page, pressKey(page));
  }
  await page.waitForSelector('#cross-note:not([hidden])');
  const seen = await page.evaluate(() => {
    const box = (element) => {
      const { top, bottom, left, right, width, height } = element.getBoundingClientRect();
      return { top, bottom, left, right, width, height };
    };
    const line = document.getElementById('line');
    // The last screen line before the prompt's, where the instructions end.
    const lastLines = line.parentElement.previousElementSibling;
    return {
      keys: [...document.querySelectorAll('#keypad button')].filter((button) => !button.hidden).map(box),
      keypad: box(document.getElementById('keypad')),
      line: box(line),
      lastLines: box(lastLines),
      note: box(document.getElementById('cross-note')),
      height: innerHeight,
      width: document.documentElement.clientWidth,
      scrollWidth: document.documentElement.scrollWidth,
    };
  });
  for (const found of seen.keys) assert.ok(found.width >= 44 && found.height >= 44, JSON.stringify(found));
  // Within a pixel: the browser scrolls by whole pixels.
  const inView = (found) => found.top >= -1 && found.bottom <= seen.height + 1 && found.left >= 0 && found.right <= seen.width;
  for (const name of ['keypad', 'line', 'note']) assert.ok(inView(seen[name]), `${name}: ${JSON.stringify(seen[name])}`);
  assert.ok(seen.lastLines.bottom > 0 && seen.lastLines.bottom <= seen.line.top + 1, 'the lines above the prompt show');
  const apart = (p, q) => p.bottom <= q.top || q.bottom <= p.top;
  assert.ok(apart(seen.keypad, seen.note) && apart(seen.keypad, seen.line), 'nothing behind the keypad');
  assert.ok(seen.scrollWidth <= seen.width);
  await context.close();
});

test('no axe violation with the keypad shown, each key named, phone and tablet, either theme', async () => {
  const found = [];
  for (const colorScheme of ['light', 'dark']) {
    for (const [name, options] of [['phone', phone], ['tablet', tablet]]) {
      for (const path of ['index.html', 'index.html?practice&seed=4711']) {
        const { page, context } = await openPage(path, { ...options, colorScheme });
        await waitForState(page, 'prompt');
        const names = await page.locator('#keypad button:not([hidden])').evaluateAll((buttons) => buttons.map(
          (button) => button.getAttribute('aria-label') ?? button.textContent));
        assert.ok(names.every((text) => text.trim() !== ''), `${names}`);
        assert.equal(names.includes('できない'), path.includes('practice'), path);
        if (!path.includes('practice')) {
          await typeLine(page, 'xx-5x-6');
          await waitForState(page, 'pause');
        }
        const results = await new AxeBuilder({ page })
          .options({ rules: { 'color-contrast-enhanced': { enabled: true } } })
          .analyze();
        for (const violation of results.violations) {
          found.push(`${colorScheme} ${name} ${path}: ${violation.id} ${violation.nodes.map((node) => node.target).join(' ')}`);
        }
        await context.close();
      }
    }
  }
  assert.deepEqual(found, []);
});

test('with other letters on, the keypad has their keys, and a tapped expression in them is the typed one', async () => {
  const letterKeys = (page) => page.locator('#keypad .letter-key:not([hidden])').allInnerTexts();
  const off = await openPage('index.html', phone);
  await waitForState(off.page, 'prompt');
  assert.deepEqual(await letterKeys(off.page), []);
  await off.page.locator('#letters-label').tap();
  assert.deepEqual(await letterKeys(off.page), ['y', 'a', 'b', 'c', 'm', 'n', 'p', 'q', 't']);
  await off.context.close();

  const line = 'xx+5xy+6yy';
  const typed = await openPage('index.html?letters', phone);
  await typeLine(typed.page, line);
  await continuePauses(typed.page, pressKey(typed.page));
  const tapped = await openPage('index.html?letters', phone);
  await waitForState(tapped.page, 'prompt');
  assert.deepEqual(await letterKeys(tapped.page), ['y', 'a', 'b', 'c', 'm', 'n', 'p', 'q', 't']);
  await tapLine(tapped.page, keysOf(line));
  await continuePauses(tapped.page, tapEnter(tapped.page));
  await waitForState(tapped.page, 'prompt');
  // The keypad with its letters fits a phone with the line.
  const fits = await tapped.page.evaluate(() => [document.getElementById('keypad'), document.getElementById('line')]
    .every((element) => element.getBoundingClientRect().top >= -1 && element.getBoundingClientRect().bottom <= innerHeight + 1));
  assert.equal(fits, true);
  assert.ok((await screenText(tapped.page)).includes('xx+5xy+6yy = (x+ 3y)(x+ 2y)'));
  assert.equal(await screenText(tapped.page), await screenText(typed.page));
  await typed.context.close();
  await tapped.context.close();
});
