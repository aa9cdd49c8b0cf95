// Other letters than x on the page: the switch and its link, the note that offers it, and the
// graph of a quadratic in another letter (none for two letters).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  continuePauses, pressKey, screenText, siteInChromium, typeLine, waitForState,
} from './driver.mjs';

const chromium = siteInChromium();
const { openPage } = chromium;

const note = 'x 以外の文字を使う式は，「x 以外の文字も使う」を入れると因数分解できます';

async function pass(page, line) {
  await typeLine(page, line);
  await continuePauses(page, pressKey(page));
  await waitForState(page, 'prompt');
}

const graphShown = (page) => page.evaluate(() => ({
  hidden: document.getElementById('graph').hidden,
  caption: document.getElementById('graph-caption').textContent,
  labels: [...document.querySelectorAll('#graph-drawing .mark-label')].map((label) => label.textContent),
}));

test('the switch 「x 以外の文字も使う」 stands beside 「たすき掛けも使う」, and &letters sets it', async () => {
  const { page, context } = await openPage('index.html');
  await waitForState(page, 'prompt');
  assert.equal(await page.locator('#letters-label').innerText(), 'x 以外の文字も使う');
  assert.equal(await page.locator('#cross-label + label').getAttribute('id'), 'letters-label');
  assert.equal(await page.locator('#letters').isChecked(), false);
  await context.close();
  const linked = await openPage('index.html?letters#aa-9');
  await continuePauses(linked.page, pressKey(linked.page));
  await waitForState(linked.page, 'prompt');
  assert.equal(await linked.page.locator('#letters').isChecked(), true);
  assert.ok((await screenText(linked.page)).includes('## 答え ##\naa-9 = (a+ 3)(a-3)\n'));
  assert.deepEqual(await graphShown(linked.page), {
    hidden: false,
    caption: '(a+3)(a-3)=0 となるのは a = -3, 3：グラフが a 軸と交わるところ',
    labels: ['a = -3', 'a = 3'],
  });
  assert.deepEqual(linked.trouble.errors, []);
  await linked.context.close();
});

test('with the switch off, an expression that factorises with other letters has a note and a button', async () => {
  const { page, context, trouble } = await openPage('index.html');
  for (const line of ['xx-5x-6', 'abc', 'xx+x+x']) {
    await pass(page, line);
    assert.equal(await page.locator('#letters-note').isVisible(), false, line);
  }
  await pass(page, 'xx+5xy+6yy');
  assert.ok((await screenText(page)).endsWith('式を入力しなさい。? '));
  const shown = page.locator('#letters-note');
  assert.equal(await shown.isVisible(), true);
  assert.equal((await shown.innerText()).startsWith(note), true);
  assert.equal(await page.locator('#graph').isVisible(), false);
  // The button: the switch on, and the same expression again, with no graph for two letters.
  await page.locator('#letters-again').click();
  assert.equal(await page.locator('#letters').isChecked(), true);
  assert.equal(await shown.isVisible(), false);
  await continuePauses(page, pressKey(page));
  await waitForState(page, 'prompt');
  assert.ok((await screenText(page)).includes('## 答え ##\nxx+5xy+6yy = (x+ 3y)(x+ 2y)\n'));
  assert.equal((await graphShown(page)).hidden, true);
  // A letter common factor: no graph of one variable either; one letter: its axis.
  await pass(page, '3axx-12a');
  assert.equal((await graphShown(page)).hidden, true);
  await pass(page, 'mm+4m');
  assert.equal((await graphShown(page)).caption, 'm(m+4)=0 となるのは m = 0, -4：グラフが m 軸と交わるところ');
  assert.deepEqual(trouble.errors, []);
  await context.close();
});

test('the teacher\'s part takes problems in other letters with its own switch, and its link sets them', async () => {
  const { page, context, trouble } = await openPage('index.html');
  await waitForState(page, 'prompt');
  await page.locator('#teacher summary').click();
  await page.locator('#teacher-problems').fill('aa-9\nxx+5xy+6yy');
  await page.waitForSelector('#teacher-refused p');
  assert.match(await page.locator('#teacher-refused').innerText(), /1 行目：aa-9 には x 以外の文字があります：「x 以外の文字も使う」を入れてください/);
  assert.equal(await page.locator('#teacher-letters-label').innerText(), 'x 以外の文字も使う');
  await page.locator('#teacher-letters').check();
  assert.equal(await page.locator('#teacher-refused').innerText(), '');
  const link = await page.locator('#teacher-link').inputValue();
  assert.equal(link, `${chromium.site.origin}/index.html?problems=aa-9,xx+5xy+6yy&letters`);
  await page.goto(link);
  await waitForState(page, 'prompt');
  assert.equal(await page.locator('#letters').isChecked(), true);
  assert.ok((await screenText(page)).includes('aa-9'));
  await typeLine(page, '(a+3)(a-3)');
  await waitForState(page, 'prompt');
  assert.ok((await screenText(page)).includes('xx+5xy+6yy'));
  assert.deepEqual(trouble.errors, []);
  await context.close();
});
