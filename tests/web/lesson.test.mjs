// The page in a lesson: the teacher's part used beside the learner's, the keyboard alone, a
// screen reader, a phone, links that name a set.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { coreChangedBy, siteFolder } from './site.mjs';
import {
  continuePauses, pressKey, screenText, siteInChromium, state, typeLine, waitForState,
} from './driver.mjs';

const chromium = siteInChromium();
const { openPage } = chromium;

test('keys and taps in the teacher\'s part are its own, after a set has ended and at a pause', async () => {
  const { page, context, trouble } = await openPage('index.html?problems=xx-4');
  await typeLine(page, '(x+2)(x-2)');
  await waitForState(page, 'ended');
  const endedScreen = await screenText(page);
  await page.locator('#teacher summary').click();
  await page.locator('#teacher-problems').click();
  await page.keyboard.type('xx-1\nxx-9\nxx-16');
  assert.equal(await page.locator('#teacher-problems').inputValue(), 'xx-1\nxx-9\nxx-16');
  assert.equal(await state(page), 'ended');
  assert.equal(await screenText(page), endedScreen);
  await page.keyboard.press('Tab');
  await page.keyboard.press('Space');
  assert.equal(await page.locator('#teacher-cross').isChecked(), true, 'its checkbox takes its key');
  assert.equal(await state(page), 'ended');
  await context.close();

  // At a pause of the drill: a tap on the disclosure, on the text area, typing in it.
  const drill = await openPage('index.html');
  await typeLine(drill.page, 'xx-5x-6');
  await waitForState(drill.page, 'pause');
  const paused = await screenText(drill.page);
  await drill.page.locator('#teacher summary').click();
  await drill.page.locator('#teacher-problems').click();
  await drill.page.keyboard.type('xx-1\nabc');
  assert.equal(await drill.page.locator('#teacher-problems').inputValue(), 'xx-1\nabc');
  await drill.page.locator('#teacher summary').click();
  assert.equal(await state(drill.page), 'pause');
  assert.equal(await screenText(drill.page), paused);
  // Outside the controls, a key goes on as before.
  await drill.page.locator('#screen').click();
  await drill.page.waitForFunction((before) => document.querySelector('#screen').innerText !== before, paused);
  assert.deepEqual([...trouble.errors, ...drill.trouble.errors], []);
  await drill.context.close();
});

test('Tab and Shift+Tab at a pause move the focus and do not go on', async () => {
  const { page, context } = await openPage('index.html');
  await typeLine(page, 'xx-5x-6');
  await waitForState(page, 'pause');
  const paused = await screenText(page);
  const focused = () => page.evaluate(() => document.activeElement.id || document.activeElement.tagName);
  const seen = [];
  for (const key of ['Tab', 'Tab', 'Tab', 'Shift+Tab']) {
    await page.keyboard.press(key);
    seen.push(await focused());
  }
  assert.equal(await state(page), 'pause');
  assert.equal(await screenText(page), paused);
  assert.equal(new Set(seen).size, 3, `the focus moved: ${seen}`);
  assert.ok(!seen.includes('BODY'), `${seen}`);
  // Back on the screen, a key goes on.
  await page.locator('#screen').focus();
  await pressKey(page)();
  await page.waitForFunction((before) => document.querySelector('#screen').innerText !== before, paused);
  await context.close();
});

test('the input is named for what the prompt asks; what appears is in a polite live region', async () => {
  for (const [path, name] of [['index.html', '式'], ['index.html?practice&seed=4711', '答え'], ['index.html?problems=xx-4', '答え']]) {
    const { page, context } = await openPage(path);
    await waitForState(page, 'prompt');
    assert.equal(await page.locator('#line').getAttribute('aria-label'), name, path);
    await context.close();
  }
  const { page, context } = await openPage('index.html');
  await waitForState(page, 'prompt');
  // Each region is there before what it announces appears.
  const regions = await page.evaluate(() => ['hint', 'graph', 'cross-note'].map((id) => {
    const element = document.getElementById(id);
    const region = element.parentElement.closest('[aria-live="polite"], [role="status"]');
    return { id, hidden: element.hidden, region: region && region.closest('[hidden]') === null };
  }));
  assert.deepEqual(regions, [
    { id: 'hint', hidden: true, region: true }, { id: 'graph', hidden: true, region: true },
    { id: 'cross-note', hidden: true, region: true },
  ]);
  await typeLine(page, '2xx+3x+1');
  await continuePauses(page, pressKey(page));
  await page.waitForSelector('#cross-note:not([hidden])');
  await context.close();
});

test('a link with a bad set number or count is refused, naming the value and the range', async () => {
  const cases = [
    ['?practice&seed=1000000', ['seed=1000000：練習の番号は 0 から 999999 までの整数です']],
    ['?practice&seed=47l1', ['seed=47l1：練習の番号は 0 から 999999 までの整数です']],
    ['?practice&count=0', ['count=0：問題の数は 1 から 100 までの整数です']],
    ['?practice&seed=5&count=150&tasukigake', ['count=150：問題の数は 1 から 100 までの整数です']],
    [`?practice&seed=${'9'.repeat(80)}`, [`seed=${'9'.repeat(64)}…：練習の番号は 0 から 999999 までの整数です`]],
  ];
  for (const [search, reasons] of cases) {
    const { page, context, trouble } = await openPage(`index.html${search}`);
    await waitForState(page, 'refused');
    assert.deepEqual(await page.locator('#refused p').allInnerTexts(),
      ['このリンクの練習は出せません。先生に確かめてください。', ...reasons], search);
    assert.equal(await page.locator('#refused').getAttribute('role'), 'alert');
    assert.equal(await page.evaluate(() => location.search), search, 'the address stays');
    assert.equal(await screenText(page), '');
    assert.equal(await page.locator('#line').count(), 0);
    assert.deepEqual(trouble.errors, []);
    await context.close();
  }
});

const phone = { viewport: { width: 375, height: 740 }, hasTouch: true, isMobile: true };

test('on a phone the cross-method note that appears is brought into view with the prompt', async () => {
  const { page, context } = await openPage('index.html', phone);
  await typeLine(page, '2xx+3x+1');
  await continuePauses(page, () => page.locator('#hint').tap());
  await page.waitForSelector('#cross-note:not([hidden])');
  const seen = await page.evaluate(() => ['cross-note', 'cross-again', 'line'].map((id) => {
    const box = document.getElementById(id).getBoundingClientRect();
    // Within a pixel: the browser scrolls by whole pixels.
    return { id, inView: box.top >= -1 && box.bottom <= innerHeight + 1 };
  }));
  assert.deepEqual(seen, ['cross-note', 'cross-again', 'line'].map((id) => ({ id, inView: true })));
  await context.close();
});

test('the graph and its texts grow with the text-size control', async () => {
  const { page, context } = await openPage('index.html#xx-5x-6', { viewport: { width: 1920, height: 1080 } });
  // The linked pass starts once the core has loaded.
  await waitForState(page, 'pause');
  await continuePauses(page, pressKey(page));
  await waitForState(page, 'prompt');
  const sizes = () => page.evaluate(() => ({
    screen: parseFloat(getComputedStyle(document.getElementById('screen')).fontSize),
    graph: document.getElementById('graph-drawing').getBoundingClientRect().width,
    caption: parseFloat(getComputedStyle(document.getElementById('graph-caption')).fontSize),
    tick: document.querySelector('#graph-drawing .tick').getBoundingClientRect().height,
  }));
  const usual = await sizes();
  await page.locator('#larger').click();
  await page.locator('#larger').click();
  const largest = await sizes();
  for (const key of ['graph', 'caption', 'tick']) {
    const ratio = largest[key] / usual[key];
    assert.ok(ratio > 1.4 && ratio < 1.6, `${key}: ${usual[key]} to ${largest[key]}`);
  }
  assert.ok(largest.screen > usual.screen);
  await context.close();
});

test('each text-size button is shown only where it changes the size', async () => {
  for (const [name, options] of [['phone', phone], ['wide', { viewport: { width: 1280, height: 800 } }]]) {
    const { page, context } = await openPage('index.html', options);
    await waitForState(page, 'prompt');
    const size = () => page.locator('#screen').evaluate((element) => parseFloat(getComputedStyle(element).fontSize));
    // Down to the smallest size, then up to the largest: each shown button changes the size.
    while (await page.locator('#smaller').isVisible()) {
      const before = await size();
      await page.locator('#smaller').click();
      assert.ok(await size() < before, `${name}: smaller from ${before}`);
    }
    const smallest = await size();
    if (name === 'phone') assert.equal(smallest, 14);
    while (await page.locator('#larger').isVisible()) {
      const before = await size();
      await page.locator('#larger').click();
      assert.ok(await size() > before, `${name}: larger from ${before}`);
      assert.equal(await page.locator('#smaller').isVisible(), true, name);
    }
    assert.ok(await size() > smallest, name);
    await context.close();
  }
});

// Counts the core's checks of a teacher's list. The module replaces each export by itself at its
// first call: the count holds through that.
const countChecks = coreChangedBy((module) => {
  window.plindorChecks = 0;
  let check = module._plindor_check_list;
  Object.defineProperty(module, '_plindor_check_list', {
    configurable: true,
    get: () => (...checked) => {
      window.plindorChecks += 1;
      return check(...checked);
    },
    set: (replacement) => { check = replacement; },
  });
  return module;
});

test('the teacher\'s list is checked once typing pauses, not at each key', async () => {
  const { page, context } = await openPage('index.html');
  await context.addInitScript(countChecks);
  await page.reload();
  await waitForState(page, 'prompt');
  const checks = () => page.evaluate(() => window.plindorChecks);
  const before = await checks();
  await page.locator('#teacher summary').click();
  await page.locator('#teacher-problems').click();
  await page.keyboard.type('xx+5x+6\nxx-9\n5x+1');
  await page.waitForSelector('#teacher-refused p');
  await page.waitForTimeout(500);
  assert.equal(await checks() - before, 1);
  assert.deepEqual(await page.locator('#teacher-refused p').allInnerTexts(),
    ['出せない問題があります。', '3 行目：5x+1 は x の式として読めません']);
  await context.close();
});

test('130,000 refused lines: those up to the most a list sets are counted, the first hundred listed, and the page stays', async () => {
  const { page, context, trouble } = await openPage('index.html');
  await waitForState(page, 'prompt');
  await page.locator('#teacher summary').click();
  // Pasted at once, as a paste puts it.
  await page.locator('#teacher-problems').evaluate((area) => {
    area.value = `xx-1\n${'5x+1\n'.repeat(130000)}`;
    area.dispatchEvent(new Event('input', { bubbles: true }));
  });
  await page.waitForSelector('#teacher-refused p');
  const lines = await page.locator('#teacher-refused p').allInnerTexts();
  assert.equal(lines.length, 102);
  assert.equal(lines[1], '2 行目：5x+1 は x の式として読めません');
  assert.equal(lines[100], '101 行目：5x+1 は x の式として読めません');
  // Reading stops at the expression past the most a list sets, as for a file: 999 lines
  // refused, and the 1001st expression.
  assert.equal(lines[101], 'ほかに 900 行，出せない問題があります。');
  assert.equal(await page.locator('#teacher-link').inputValue(), '');
  await typeLine(page, 'xx-1');
  await waitForState(page, 'pause');
  assert.deepEqual(trouble.errors, []);
  await context.close();
});

test('the web zip opened from a folder says the page must be served, and how; its README says so too', async () => {
  const unpacked = await mkdtemp(join(tmpdir(), 'plindor-zip-'));
  try {
    const zip = execFileSync('packaging/build-web-zip', [siteFolder, '0.0', unpacked], { encoding: 'utf8' }).trim();
    execFileSync('unzip', ['-q', zip, '-d', unpacked]);
    const folder = join(unpacked, 'plindor-0.0-web');
    const readme = await readFile(join(folder, 'README.txt'), 'utf8');
    assert.match(readme, /python3 -m http\.server/);
    assert.match(readme, /any static web server/);
    const context = await chromium.browser.newContext();
    const page = await context.newPage();
    await page.goto(pathToFileURL(join(folder, 'index.html')).href);
    await waitForState(page, 'failed');
    const message = page.locator('#unserved');
    assert.ok(await message.isVisible());
    assert.equal(await message.getAttribute('role'), 'alert');
    const text = await message.innerText();
    assert.match(text, /フォルダーから開いたままでは動きません/);
    assert.match(text, /python3 -m http\.server/);
    assert.doesNotMatch(text, /新しいブラウザー/);
    assert.equal(await page.locator('#failed').isVisible(), false);
    await context.close();
  } finally {
    await rm(unpacked, { recursive: true, force: true });
  }
});
