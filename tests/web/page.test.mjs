// The page in Debian's Chromium: the golden sessions as a learner types them, pauses, taps on
// a phone, full-width input, recall, markup, links, the end and the line cap.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readdir, readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { coreChangedBy, typePasses } from './site.mjs';
import {
  continuePauses, pauseMessages, pressKey, screenText, siteInChromium, state, typeLine,
  waitForState,
} from './driver.mjs';

const transcripts = 'tests/transcripts';
const longestLine = 4 << 20;
const chromium = siteInChromium();
const { openPage } = chromium;

// How many times the messages stand in the text, each place once: a message that ends another
// ('aa-bb=(a+b)(a-b) を考えます。' after 'Ｘの項がないので、') is not counted again inside it.
function occurrences(text, messages) {
  const escaped = [...messages].sort((p, q) => q.length - p.length)
    .map((message) => message.replace(/[.*+?^${}()|[\]\\]/g, '\\$&'));
  return (text.match(new RegExp(escaped.join('|'), 'g')) ?? []).length;
}

// The page's address for a session's arguments: the switches stand for --tasukigake and
// --letters, a practice link for --practice with its --seed and --count, or for the file of
// --problems.
async function pagePath(options) {
  const value = (name) => options[options.indexOf(name) + 1];
  const fields = [];
  if (options.includes('--problems')) {
    const file = value('--problems').replace('{transcripts}', transcripts);
    const problems = (await readFile(file, 'utf8')).split(/\r?\n/)
      .map((line) => line.replace(/^[ \t\u3000]+|[ \t\u3000]+$/g, ''))
      .filter((line) => line !== '' && !/^[#＃]/.test(line));
    fields.push(`problems=${problems.map(encodeURIComponent).join(',')}`);
  } else if (options.includes('--practice') || options.includes('-p')) {
    fields.push('practice', `seed=${value('--seed')}`, `count=${value('--count')}`);
  }
  if (options.includes('--tasukigake') || options.includes('-t')) fields.push('tasukigake');
  if (options.includes('--letters') || options.includes('-l')) fields.push('letters');
  return fields.length ? `index.html?${fields.join('&')}` : 'index.html';
}

// The sessions of the top folder and of letters/, those with other letters.
async function sessions() {
  const typedIn = async (folder) => (await readdir(join(transcripts, folder)))
    .filter((name) => name.endsWith('.typed')).sort().map((name) => join(folder, name));
  const names = [...await typedIn('.'), ...await typedIn('letters')];
  assert.ok(names.length > 0);
  const all = await Promise.all(names.map(async (name) => {
    const typed = await readFile(join(transcripts, name), 'utf8');
    const options = await readFile(join(transcripts, name.replace(/\.typed$/, '.options')), 'utf8')
      .catch(() => '');
    return {
      name,
      path: await pagePath(options.split('\n')),
      lines: typed.split('\n').slice(0, -1),
      screen: await readFile(join(transcripts, name.replace(/\.typed$/, '.screen')), 'utf8'),
    };
  }));
  return all;
}

test('each golden session, typed with a key at every pause, shows its screen', async () => {
  for (const session of await sessions()) {
    const { page, context, trouble } = await openPage(session.path);
    let pauses = 0;
    for (const line of session.lines) {
      await typeLine(page, line);
      pauses += await continuePauses(page, pressKey(page));
    }
    // A page has no end of input: a practice that the input ends (its prompt, the line end
    // and at once the score) is shown up to that prompt, which waits.
    const cut = session.screen.search(/答え\? \n＝/);
    const screen = cut < 0 ? session.screen : session.screen.slice(0, cut + '答え? '.length);
    assert.equal(await state(page), cut < 0 ? 'ended' : 'prompt', session.name);
    assert.equal(await screenText(page), screen, session.name);
    assert.equal(pauses, occurrences(screen, pauseMessages), session.name);
    assert.deepEqual(trouble.errors, []);
    await context.close();
  }
});

test('a pause waits for a key of its own, not the Enter that submitted the line', async () => {
  const { page, context } = await openPage();
  await typeLine(page, 'xx-5x-6');
  await waitForState(page, 'pause');
  const first = await screenText(page);
  assert.ok(first.endsWith('式を入力しなさい。? xx-5x-6\n数の共通因数を調べます。'));
  // The Enter held down repeats; a repeat, a lone Shift or time alone do not go on.
  await page.keyboard.down('Enter');
  await page.keyboard.up('Enter');
  assert.ok((await screenText(page)).endsWith('ありませんでした。\n項の数を調べます。\n'));
  const second = await screenText(page);
  await page.keyboard.down('x');
  await page.keyboard.down('x');
  await page.keyboard.up('x');
  await page.keyboard.press('Shift');
  await page.waitForTimeout(100);
  assert.equal(await screenText(page), second.concat(
    '    項の数は 3 です。aa+2ab+bb=(a+b)^2 か xx+(a+b)x+ab=(x+a)(x+b) です。\n',
    'まず aa+2ab+bb=(a+b)^2 を考えます。\n'));
  assert.equal(await state(page), 'pause');
  // Keys at a pause never reach the line that follows.
  await continuePauses(page, pressKey(page));
  assert.equal(await state(page), 'prompt');
  assert.equal(await page.locator('#line').inputValue(), '');
  assert.ok(await page.locator('#hint').isHidden());
  await context.close();
});

test('on a 375 px touch screen taps go on and nothing scrolls sideways', async () => {
  const { page, context } = await openPage('index.html', {
    viewport: { width: 375, height: 740 }, hasTouch: true, isMobile: true,
  });
  const [session] = (await sessions()).filter((found) => found.name === 'two_expressions.typed');
  let pauses = 0;
  for (const line of session.lines) {
    await typeLine(page, line);
    await page.waitForFunction(() => document.querySelector('#screen').dataset.state !== 'busy');
    if (await state(page) === 'pause') assert.ok(await page.locator('#hint').isVisible());
    pauses += await continuePauses(page, () => page.touchscreen.tap(150, 200));
  }
  assert.equal(await screenText(page), session.screen);
  assert.equal(pauses, occurrences(session.screen, pauseMessages));
  // The longest lines the dialogue prints: many pairs, and typed lines with no place to break.
  await page.keyboard.press('Enter');
  for (const line of ['xx+x-8648640', 'x'.repeat(300), `xx+${'0'.repeat(300)}1`]) {
    await typeLine(page, line);
    await continuePauses(page, () => page.touchscreen.tap(150, 200));
  }
  const widths = await page.evaluate(() => [
    document.documentElement.scrollWidth, document.documentElement.clientWidth]);
  assert.ok(widths[0] <= widths[1], `scroll width ${widths[0]} in ${widths[1]}`);
  await context.close();
});

test('full-width input from an IME, with ideographic spaces', async () => {
  const { page, context } = await openPage();
  await waitForState(page, 'prompt');
  const cdp = await context.newCDPSession(page);
  await page.locator('#line').focus();
  await cdp.send('Input.imeSetComposition', {
    text: 'ｘｘ　－　５ｘ　－　６', selectionStart: 11, selectionEnd: 11,
  });
  // The Enter that commits a composition does not submit the line.
  await page.locator('#line').dispatchEvent('keydown', { key: 'Enter', isComposing: true });
  assert.equal(await state(page), 'prompt');
  await cdp.send('Input.insertText', { text: 'ｘｘ　－　５ｘ　－　６' });
  assert.equal(await page.locator('#line').inputValue(), 'ｘｘ　－　５ｘ　－　６');
  await page.keyboard.press('Enter');
  await continuePauses(page, pressKey(page));
  const shown = await screenText(page);
  assert.ok(shown.includes('式を入力しなさい。? ｘｘ　－　５ｘ　－　６\n'));
  assert.ok(shown.includes('## 答え ##\nｘｘ　－　５ｘ　－　６ = (x+ 1)(x-6)\n'));
  await context.close();
});

test('Up and Down recall the lines typed in this visit', async () => {
  const { page, context } = await openPage();
  for (const line of ['xx-1', 'xx-4']) {
    await typeLine(page, line);
    await continuePauses(page, pressKey(page));
  }
  await waitForState(page, 'prompt');
  const line = page.locator('#line');
  await line.press('ArrowUp');
  assert.equal(await line.inputValue(), 'xx-4');
  await line.press('ArrowUp');
  assert.equal(await line.inputValue(), 'xx-1');
  await line.press('ArrowDown');
  assert.equal(await line.inputValue(), 'xx-4');
  await line.press('ArrowUp');
  await line.press('Enter');
  await continuePauses(page, pressKey(page));
  const passes = (await screenText(page)).split('式を入力しなさい。? ');
  assert.equal(passes.length, 5);
  assert.ok(passes[3].startsWith('xx-1\n'), passes[3]);
  assert.ok(passes[3].includes('## 答え ##\nxx-1 = (x+ 1)(x-1)\n'), passes[3]);
  await context.close();
});

test('typed markup is shown as typed and runs nothing', async () => {
  const { page, context, trouble } = await openPage();
  const typed = '<img src=x onerror=alert(1)>xx-1';
  await typeLine(page, typed);
  await continuePauses(page, pressKey(page));
  const shown = await screenText(page);
  assert.ok(shown.includes(`式を入力しなさい。? ${typed}\n`));
  assert.ok(shown.includes('error 同類項があるか，ｘ以外の文字がある。\n'));
  assert.equal(await page.locator('#screen img').count(), 0);
  assert.deepEqual(trouble.dialogs, []);
  // Only the site's own files were asked for, and the policy allows no more.
  const own = ['/index.html', '/page.css', '/unserved.js', '/page.js', '/core.js', '/screen.js',
    '/graph.js', '/links.js', '/keypad.js', '/progress.js', '/result.js', '/record.js', '/notices.js',
    '/teacher.js', '/qr.js', '/qrcodegen.js', '/print.js', '/print.css', '/qrcodegen-LICENSE.txt',
    '/plindor.js', '/plindor.wasm', '/manifest.webmanifest', '/icon-192.png', '/icon-512.png', '/sw.js'];
  for (const address of trouble.requests) {
    assert.ok(own.some((path) => address === `${chromium.site.origin}${path}`), address);
  }
  const policy = await page.locator('meta[http-equiv="Content-Security-Policy"]')
    .getAttribute('content');
  assert.match(policy, /default-src 'none'/);
  assert.match(policy, /script-src 'self' 'wasm-unsafe-eval';/);
  assert.doesNotMatch(policy, /'unsafe-eval'|'unsafe-inline'/);
  assert.deepEqual(trouble.errors, []);
  await context.close();
});

test('the screen is text for everyone: live, polite and selectable', async () => {
  const { page, context } = await openPage();
  await waitForState(page, 'prompt');
  const screen = page.locator('#screen');
  assert.equal(await screen.getAttribute('aria-live'), 'polite');
  assert.notEqual(await screen.evaluate((element) => getComputedStyle(element).userSelect),
    'none');
  assert.equal(await page.title(), '因数分解(Plindor)：２次式の因数分解を手順どおりに練習するページ');
  await context.close();
});

test('a link carries an expression and starts its pass', async () => {
  const cases = [
    ['index.html#xx-5x-6', 'xx-5x-6', 'xx-5x-6 = (x+ 1)(x-6)'],
    [`index.html#${encodeURIComponent('ｘｘ+5x+4')}`, 'ｘｘ+5x+4', 'ｘｘ+5x+4 = (x+ 4)(x+ 1)'],
  ];
  for (const [path, typed, answer] of cases) {
    const { page, context } = await openPage(path);
    await waitForState(page, 'pause');
    assert.ok((await screenText(page)).endsWith(`式を入力しなさい。? ${typed}\n数の共通因数を調べます。`));
    await continuePauses(page, pressKey(page));
    assert.ok((await screenText(page)).includes(`## 答え ##\n${answer}\n`), path);
    await context.close();
  }
});

test('an empty line ends the drill, and Enter or the button starts it again', async () => {
  const { page, context } = await openPage();
  await typeLine(page, 'xx-1');
  await continuePauses(page, pressKey(page));
  await typeLine(page, '');
  await waitForState(page, 'ended');
  assert.ok(await page.locator('#ended').isVisible());
  assert.ok((await screenText(page)).endsWith('式を入力しなさい。? \n'));
  await page.keyboard.press('Enter');
  await waitForState(page, 'prompt');
  const [empty] = (await sessions()).filter((found) => found.name === 'empty_line.typed');
  assert.equal(await screenText(page), empty.screen.slice(0, -1));
  await typeLine(page, '');
  await waitForState(page, 'ended');
  await page.locator('#again').click();
  await waitForState(page, 'prompt');
  assert.equal(await screenText(page), empty.screen.slice(0, -1));
  await context.close();
});

test('a line over 4 MiB is refused and the next line is read', async () => {
  const { page, context } = await openPage();
  await waitForState(page, 'prompt');
  await page.locator('#line').fill(`xx-5x-6${' '.repeat(longestLine)}`);
  await page.locator('#line').press('Enter');
  await waitForState(page, 'prompt');
  const shown = await screenText(page);
  assert.ok(shown.includes('\nerror 式が長すぎる。\n因数分解はできません。\n＝＝'));
  await typeLine(page, 'xx-5x-6');
  await continuePauses(page, pressKey(page));
  assert.ok((await screenText(page)).includes('## 答え ##\nxx-5x-6 = (x+ 1)(x-6)\n'));
  await context.close();
});

test('the cross method switch and its link set the drill option', async () => {
  // Records what the page passes to the core's start.
  const recordStarts = coreChangedBy((module) => {
    window.plindorStarts = [];
    // The module replaces its own export on the first call, so the record stays put.
    let start = module._plindor_start;
    Object.defineProperty(module, '_plindor_start', {
      get: () => (crossMethod) => {
        window.plindorStarts.push(crossMethod);
        return start(crossMethod);
      },
      set: (replacement) => { start = replacement; },
    });
    return module;
  });
  const starts = (page) => page.evaluate(() => window.plindorStarts);

  for (const [path, checked] of [['index.html', false], ['index.html?tasukigake#2xx+3x+1', true]]) {
    const context = await chromium.browser.newContext();
    await context.addInitScript(recordStarts);
    const page = await context.newPage();
    await page.goto(`${chromium.site.origin}/${path}`);
    await page.waitForFunction(() => ['prompt', 'pause'].includes(
      document.querySelector('#screen').dataset.state));
    assert.equal(await page.locator('#cross').isChecked(), checked, path);
    assert.deepEqual(await starts(page), [checked ? 1 : 0], path);
    await continuePauses(page, pressKey(page));

    // The switch holds for the visit: switching keeps the screen, and the start after the end
    // runs under it.
    await waitForState(page, 'prompt');
    const shown = await screenText(page);
    await page.locator('#cross').setChecked(!checked);
    assert.equal(await screenText(page), shown);
    await typeLine(page, '');
    await waitForState(page, 'ended');
    await page.keyboard.press('Enter');
    await waitForState(page, 'prompt');
    assert.deepEqual(await starts(page), [checked ? 1 : 0, checked ? 0 : 1]);
    await context.close();
  }
});

test('a long visit keeps the last 200 passes on the screen, as a scrollback does', async () => {
  const { page, context, trouble } = await openPage();
  await waitForState(page, 'prompt');
  await page.evaluate(typePasses, ['xx-5x-6', 600]);
  await typeLine(page, 'xx-1');
  await continuePauses(page, pressKey(page));
  await waitForState(page, 'prompt');
  const shown = await screenText(page);
  const prompts = shown.split('式を入力しなさい。? ').length - 1;
  assert.ok(prompts <= 200, `${prompts} passes on the screen`);
  assert.ok(prompts >= 100, `${prompts} passes on the screen`);
  // The passes that stay are whole, the newest last, and the oldest leave from the top.
  assert.ok(shown.startsWith('式を入力しなさい。? xx-5x-6\n数の共通因数を調べます。'), shown.slice(0, 80));
  assert.ok(shown.endsWith('## 答え ##\nxx-1 = (x+ 1)(x-1)\n'.concat(
    '＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝\n\n',
    'xの２乗は，xxと入力します。(ex)　xx-5x-6　\n',
    'エンターキーを押しながら進んでいきます。\n',
    '「式を入力」で，そのままエンターキーを押すと終了します。\n',
    '＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝\n',
    '式を入力しなさい。? ')), shown.slice(-400));
  // Recall still reaches the whole visit.
  const line = page.locator('#line');
  await line.press('ArrowUp');
  assert.equal(await line.inputValue(), 'xx-1');
  assert.deepEqual(trouble.errors, []);
  await context.close();
});

// A key held down, as the keyboard sends it: one press, then repeats, then the release.
async function holdKey(cdp, key, repeats) {
  const keys = {
    Enter: { key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13, text: '\r' },
    a: { key: 'a', code: 'KeyA', windowsVirtualKeyCode: 65, text: 'a' },
  };
  for (let i = 0; i <= repeats; ++i) {
    await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', autoRepeat: i > 0, ...keys[key] });
  }
  await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', ...keys[key], text: undefined });
}

test('a key held down goes on once: its repeats never submit, end, restart or type', async () => {
  const lastPause = '次にxx+(a+b)x+ab=(x+a)(x+b)の公式の利用を考えます。\n';
  for (const key of ['Enter', 'a']) {
    const { page, context } = await openPage();
    const cdp = await context.newCDPSession(page);
    await typeLine(page, 'xx-5x-6');
    await waitForState(page, 'pause');
    while (!(await screenText(page)).endsWith(lastPause)) await page.keyboard.press('b');
    await holdKey(cdp, key, 8);
    assert.equal(await state(page), 'prompt', key);
    const shown = await screenText(page);
    assert.ok(shown.includes('## 答え ##\nxx-5x-6 = (x+ 1)(x-6)\n'), key);
    assert.ok(shown.endsWith('式を入力しなさい。? '), key);
    assert.equal(await page.locator('#line').inputValue(), '', key);
    // A new press is a key again.
    await page.keyboard.type('xx-1');
    assert.equal(await page.locator('#line').inputValue(), 'xx-1', key);
    await context.close();
  }

  // A line refused at once keeps its error under a held Enter; the end is not undone by one.
  const { page, context } = await openPage();
  const cdp = await context.newCDPSession(page);
  await waitForState(page, 'prompt');
  await page.locator('#line').fill('abc');
  await holdKey(cdp, 'Enter', 8);
  assert.equal(await state(page), 'prompt');
  const refused = await screenText(page);
  assert.ok(refused.includes('? abc\nerror 同類項があるか，ｘ以外の文字がある。\n'), refused.slice(-300));
  assert.ok(refused.endsWith('式を入力しなさい。? '));
  await holdKey(cdp, 'Enter', 8);
  assert.equal(await state(page), 'ended');
  assert.equal(await screenText(page), `${refused}\n`);
  await holdKey(cdp, 'Enter', 8);
  assert.equal(await state(page), 'prompt');
  await context.close();
});

test('a page that cannot load its core says so and what to try', async () => {
  const wasm = await readFile(join(process.env.PLINDOR_SITE ?? 'build-web/site', 'plindor.wasm'));
  const serve = (body) => (route) => route.fulfill({ status: 200, contentType: 'application/wasm', body });
  const cases = [
    ['missing', (context) => context.route('**/plindor.wasm', (route) => route.fulfill({ status: 404 }))],
    ['corrupted', (context) => context.route('**/plindor.wasm', serve(Buffer.from(wasm.map((byte, i) => (i < 8 ? byte : byte ^ 0x5a)))))],
    ['cut short', (context) => context.route('**/plindor.wasm', serve(wasm.subarray(0, wasm.length >> 1)))],
    ['no WebAssembly', (context) => context.addInitScript(() => { delete globalThis.WebAssembly; })],
  ];
  for (const [name, breakIt] of cases) {
    const context = await chromium.browser.newContext();
    await breakIt(context);
    const page = await context.newPage();
    await page.goto(`${chromium.site.origin}/index.html`);
    await page.waitForSelector('#screen[data-state="failed"]', { timeout: 10000 }).catch(() => {});
    assert.equal(await state(page), 'failed', name);
    const message = page.locator('#failed');
    assert.ok(await message.isVisible(), name);
    assert.equal(await message.getAttribute('role'), 'alert');
    assert.match(await message.innerText(), /始められませんでした/);
    assert.match(await message.innerText(), /再読み込み/);
    assert.match(await message.innerText(), /WebAssembly/);
    assert.ok(await page.locator('#cross').isDisabled(), name);
    await context.close();
  }
});

test('on a phone a tap on the hint goes on, and the switch holds from the next line', async () => {
  const { page, context, trouble } = await openPage('index.html', {
    viewport: { width: 375, height: 740 }, hasTouch: true, isMobile: true,
  });
  const tapOn = async (selector) => {
    const box = await page.locator(selector).boundingBox();
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  };
  await typeLine(page, 'xx-5x-6');
  await waitForState(page, 'pause');
  const before = await screenText(page);
  await tapOn('#hint');
  assert.notEqual(await screenText(page), before);
  // The switch's label is a control: a tap there turns the switch on and leaves the pass.
  const during = await screenText(page);
  await tapOn('#cross-label');
  assert.ok(await page.locator('#cross').isChecked());
  assert.equal(await state(page), 'pause');
  assert.equal(await screenText(page), during);
  await continuePauses(page, () => tapOn('#hint'));
  const first = await screenText(page);
  assert.ok(first.includes('## 答え ##\nxx-5x-6 = (x+ 1)(x-6)\n'));
  // The next typed expression is worked with the switch on.
  await typeLine(page, '2xx+3x+1');
  await continuePauses(page, () => tapOn('#hint'));
  const second = await screenText(page);
  assert.ok(second.startsWith(first), 'the pass before stays');
  assert.ok(second.includes('次にたすき掛け acxx+(ad+bc)x+bd=(ax+b)(cx+d) を考えます。\n'));
  assert.ok(second.includes('## 答え ##\n2xx+3x+1 = (x+ 1)( 2x+ 1)\n'));
  assert.deepEqual(trouble.errors, []);
  await context.close();
});

test('while the core loads, the switch and the link wait for it', async () => {
  const context = await chromium.browser.newContext();
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  await context.route('**/plindor.wasm', async (route) => {
    await held;
    await route.continue();
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(`${chromium.site.origin}/index.html`);
  assert.equal(await state(page), 'loading');
  assert.ok(await page.locator('#cross').isDisabled());
  await page.locator('#cross').click({ force: true, timeout: 2000 }).catch(() => {});
  await page.evaluate(() => { location.hash = 'xx-1'; });
  await page.waitForTimeout(200);
  assert.deepEqual(errors, []);
  release();
  // The link changed while loading is followed once the core is there.
  await waitForState(page, 'pause');
  assert.ok((await screenText(page)).endsWith('式を入力しなさい。? xx-1\n数の共通因数を調べます。'));
  assert.ok(await page.locator('#cross').isEnabled());
  assert.equal(await page.locator('#cross').isChecked(), false);
  assert.deepEqual(errors, []);
  await context.close();
});

test('ten pastes over the cap leave a short screen, and the next line is answered', async () => {
  const { page, context } = await openPage();
  const paste = `xx-5x-6${' '.repeat(5 << 20)}`;
  for (let i = 0; i < 10; ++i) {
    await waitForState(page, 'prompt');
    await page.locator('#line').fill(paste);
    await page.locator('#line').press('Enter');
  }
  await waitForState(page, 'prompt');
  const shown = await screenText(page);
  assert.ok(shown.length < 10000, `${shown.length} characters on the screen`);
  assert.equal(shown.split(`? ${paste.slice(0, 64)}…\nerror 式が長すぎる。\n`).length - 1, 10);
  await typeLine(page, 'xx-5x-6');
  await continuePauses(page, pressKey(page));
  assert.ok((await screenText(page)).endsWith('式を入力しなさい。? '));
  assert.ok((await screenText(page)).includes('## 答え ##\nxx-5x-6 = (x+ 1)(x-6)\n'));
  await context.close();
});

test('a line over the cap is not kept for Up and Down', async () => {
  const { page, context } = await openPage();
  await typeLine(page, 'xx-4');
  await continuePauses(page, pressKey(page));
  await waitForState(page, 'prompt');
  await page.locator('#line').fill(`xx-5x-6${' '.repeat(5 << 20)}`);
  await page.locator('#line').press('Enter');
  await waitForState(page, 'prompt');
  const line = page.locator('#line');
  await line.press('ArrowUp');
  assert.equal(await line.inputValue(), 'xx-4');
  await line.press('ArrowUp');
  assert.equal(await line.inputValue(), 'xx-4');
  await context.close();
});
