// What the browser tests share: a fresh page, the screen's state and text, typing a line and
// going on through the pauses.
import { after, before } from 'node:test';
import assert from 'node:assert/strict';
import { launchChromium, serveSite } from './site.mjs';

// Every message after which the dialogue waits for a key.
export const pauseMessages = [
  '数の共通因数を調べます。',
  '文字の共通因数を調べます。',
  '項の数を調べます。\n',
  'まず aa+2ab+bb=(a+b)^2 を考えます。\n',
  '次にxx+(a+b)x+ab=(x+a)(x+b)の公式の利用を考えます。\n',
  // Named by the main letter, full-width: Ｘ, or with other letters Ａ to Ｚ.
  ...[...'ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ'].map((letter) => `${letter}の項がないので、aa-bb=(a+b)(a-b) を考えます。\n`),
  '数の項がないので Mx+My=M(x+y) を考えます。\n',
  '次にたすき掛け acxx+(ad+bc)x+bd=(ax+b)(cx+d) を考えます。\n',
  '    解き方を見ます。\n',
  '３乗の項があるので、aaa+bbb=(a+b)(aa-ab+bb) を考えます。\n',
  '３乗の項があるので、aaa-bbb=(a-b)(aa+ab+bb) を考えます。\n',
  '項を２つずつ組にして，共通因数をくくり出します。\n',
  // Each on a line of its own: the same words may end a longer line that is no pause.
  '\n平方の形にまとめます。\n',
  '\nそこで aa-bb=(a+b)(a-b) を考えます。\n',
  'かっこをはずして整理します。\n',
];

// A file's tests on the site in Chromium: the site served and the browser started before them,
// both ended after them. `site` and `browser` are there once the tests run; `openPage` opens a
// page of the site as openPageIn does.
export function siteInChromium() {
  const fixture = {
    site: undefined,
    browser: undefined,
    openPage: (path, contextOptions) =>
      openPageIn(fixture.browser, fixture.site.origin, path, contextOptions),
  };
  before(async () => {
    fixture.site = await serveSite();
    fixture.browser = await launchChromium();
  });
  after(async () => {
    await fixture.browser?.close();
    await fixture.site?.close();
  });
  return fixture;
}

// A fresh page with the errors and dialogs it raises, and every address it asked for.
export async function openPageIn(browser, origin, path = 'index.html', contextOptions = {}) {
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
  await page.goto(`${origin}/${path}`);
  return { page, context, trouble };
}

export const state = (page) => page.locator('#screen').getAttribute('data-state');
export const screenText = (page) => page.locator('#screen').innerText();

export async function waitForState(page, wanted) {
  await page.waitForSelector(`#screen[data-state="${wanted}"]`);
}

// Types a line at the prompt: plain keys for ASCII, as an IME commits it for the rest.
export async function typeLine(page, line) {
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
export async function continuePauses(page, next) {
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

export const pressKey = (page) => () => page.keyboard.press('a');

