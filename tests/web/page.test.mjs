// The page in Debian's Chromium: the golden sessions as a learner types them, pauses, taps on
// a phone, full-width input, recall, markup, links, the end and the line cap.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readdir, readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { launchChromium, serveSite } from './site.mjs';

const transcripts = 'tests/transcripts';
const longestLine = 4 << 20;
// Every message after which the dialogue waits for a key.
const pauseMessages = [
  '数の共通因数を調べます。',
  '項の数を調べます。\n',
  'まず aa+2ab+bb=(a+b)^2 を考えます。\n',
  '次にxx+(a+b)x+ab=(x+a)(x+b)の公式の利用を考えます。\n',
  'Ｘの項がないので、aa-bb=(a+b)(a-b) を考えます。\n',
  '数の項がないので Mx+My=M(x+y) を考えます。\n',
  '次にたすき掛け acxx+(ad+bc)x+bd=(ax+b)(cx+d) を考えます。\n',
];

let site;
let browser;

before(async () => {
  site = await serveSite();
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  await site?.close();
});

// A fresh page with the errors and dialogs it raises, and every address it asked for.
async function openPage(path = 'index.html', contextOptions = {}) {
  const context = await browser.newContext(contextOptions);
  const page = await context.newPage();
  const trouble = { errors: [], dialogs: [], requests: [] };
  page.on('pageerror', (error) => trouble.errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') trouble.errors.push(message.text());
  });
  page.on('dialog', (dialog) => {
    trouble.dialogs.push(dialog.message());
    dialog.dismiss();
  });
  page.on('request', (request) => trouble.requests.push(request.url()));
  await page.goto(`${site.origin}/${path}`);
  return { page, context, trouble };
}

const state = (page) => page.locator('#screen').getAttribute('data-state');
const screenText = (page) => page.locator('#screen').innerText();

async function waitForState(page, wanted) {
  await page.waitForSelector(`#screen[data-state="${wanted}"]`);
}

// Types a line at the prompt: plain keys for ASCII, as an IME commits it for the rest.
async function typeLine(page, line) {
  await waitForState(page, 'prompt');
  await page.locator('#line').focus();
  if (/^[\x20-\x7e]*$/.test(line)) {
    await page.keyboard.type(line);
  } else {
    await page.keyboard.insertText(line);
  }
  await page.keyboard.press('Enter');
}

// Goes on through every pause of the step with `next`, checking that each pause shows its
// message and waits for its own key; returns how many pauses there were.
async function continuePauses(page, next) {
  let pauses = 0;
  for (;;) {
    const now = await state(page);
    if (now !== 'pause') return pauses;
    const shown = await screenText(page);
    assert.ok(pauseMessages.some((message) => shown.endsWith(message)),
      `a pause after ${JSON.stringify(shown.slice(-60))}`);
    await next();
    ++pauses;
    await page.waitForFunction((before) => document.querySelector('#screen').innerText !== before,
      shown, { timeout: 5000 });
  }
}

const pressKey = (page) => () => page.keyboard.press('a');

function occurrences(text, messages) {
  return messages.reduce((count, message) => count + text.split(message).length - 1, 0);
}

async function sessions() {
  const names = (await readdir(transcripts)).filter((name) => name.endsWith('.typed')).sort();
  assert.ok(names.length > 0);
  const all = await Promise.all(names.map(async (name) => {
    const typed = await readFile(join(transcripts, name), 'utf8');
    const options = await readFile(join(transcripts, name.replace(/\.typed$/, '.options')), 'utf8')
      .catch(() => '');
    return {
      // The page has no practice mode yet.
      practice: options.split('\n').some((option) => option === '--practice' || option === '-p'),
      name,
      // The switch stands for the command line's --tasukigake.
      path: options.split('\n').includes('--tasukigake') ? 'index.html?tasukigake' : 'index.html',
      lines: typed.split('\n').slice(0, -1),
      screen: await readFile(join(transcripts, name.replace(/\.typed$/, '.screen')), 'utf8'),
    };
  }));
  return all.filter((session) => !session.practice);
}

test('each golden session, typed with a key at every pause, shows its screen', async () => {
  for (const session of await sessions()) {
    const { page, context, trouble } = await openPage(session.path);
    let pauses = 0;
    for (const line of session.lines) {
      await typeLine(page, line);
      pauses += await continuePauses(page, pressKey(page));
    }
    assert.equal(await state(page), 'ended', session.name);
    assert.equal(await screenText(page), session.screen, session.name);
    assert.equal(pauses, occurrences(session.screen, pauseMessages), session.name);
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
  const own = ['/index.html', '/page.css', '/page.js', '/plindor.js', '/plindor.wasm'];
  for (const address of trouble.requests) {
    assert.ok(own.some((path) => address === `${site.origin}${path}`), address);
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
  const recordStarts = () => {
    window.plindorStarts = [];
    let create;
    Object.defineProperty(window, 'createPlindor', {
      configurable: true,
      set(value) { create = value; },
      get() {
        return (...args) => create(...args).then((module) => {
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
      },
    });
  };
  const starts = (page) => page.evaluate(() => window.plindorStarts);

  for (const [path, checked] of [['index.html', false], ['index.html?tasukigake#2xx+3x+1', true]]) {
    const context = await browser.newContext();
    await context.addInitScript(recordStarts);
    const page = await context.newPage();
    await page.goto(`${site.origin}/${path}`);
    await page.waitForFunction(() => ['prompt', 'pause'].includes(
      document.querySelector('#screen').dataset.state));
    assert.equal(await page.locator('#cross').isChecked(), checked, path);
    assert.deepEqual(await starts(page), [checked ? 1 : 0], path);
    await continuePauses(page, pressKey(page));

    // The switch holds for the visit: switching starts again under it, and so does the end.
    await page.locator('#cross').setChecked(!checked);
    await waitForState(page, 'prompt');
    await typeLine(page, '');
    await waitForState(page, 'ended');
    await page.keyboard.press('Enter');
    await waitForState(page, 'prompt');
    assert.deepEqual(await starts(page), [checked ? 1 : 0, checked ? 0 : 1, checked ? 0 : 1]);
    await context.close();
  }
});
