// The teacher's part: a link from a set's number, its count and the switches, its QR code read
// back by a decoder (Debian's zbarimg) from what the browser draws, small and big.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { screenText, siteInChromium, state, typeLine, waitForState } from './driver.mjs';

const chromium = siteInChromium();
const { openPage } = chromium;

// The text of the one QR code in a PNG picture, as zbarimg reads it.
async function decodedQr(picture) {
  const folder = await mkdtemp(join(tmpdir(), 'plindor-qr-'));
  try {
    const file = join(folder, 'code.png');
    await writeFile(file, picture);
    return execFileSync('zbarimg', ['--quiet', '--raw', '-Sdisable', '-Sqrcode.enable', file], { encoding: 'utf8' })
      .replace(/\n$/, '');
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
}

async function openTeacherPart(path = 'index.html', options = {}) {
  const opened = await openPage(path, options);
  await waitForState(opened.page, 'prompt');
  await opened.page.locator('#teacher summary').click();
  return opened;
}

const linkOf = (page) => page.locator('#teacher-link').inputValue();

test('a set\'s number, its count and the switches make the link, and the link sets that practice', async () => {
  const { page, context, trouble } = await openTeacherPart();
  // A drawn set is there from the start.
  const drawn = await page.locator('#teacher-seed').inputValue();
  assert.match(drawn, /^\d{1,6}$/);
  assert.equal(await page.locator('#teacher-count').inputValue(), '10');
  assert.equal(await linkOf(page), `${chromium.site.origin}/index.html?practice&seed=${drawn}`);

  const cases = [
    [['4711', '10', false, false], '?practice&seed=4711'],
    [['4711', '5', true, false], '?practice&seed=4711&count=5&tasukigake'],
    [['0', '100', true, true], '?practice&seed=0&count=100&tasukigake&letters'],
    [[' 42 ', '1', false, true], '?practice&seed=42&count=1&letters'],
  ];
  for (const [[seed, count, cross, letters], search] of cases) {
    await page.locator('#teacher-seed').fill(seed);
    await page.locator('#teacher-count').fill(count);
    await page.locator('#teacher-cross').setChecked(cross);
    await page.locator('#teacher-letters').setChecked(letters);
    assert.equal(await linkOf(page), `${chromium.site.origin}/index.html${search}`, search);
    assert.equal(await page.locator('#teacher-refused').innerText(), '');
    for (const button of ['#teacher-copy', '#teacher-qr-large', '#teacher-print']) {
      assert.equal(await page.locator(button).isEnabled(), true, button);
    }
  }
  // The screen below is left as it was.
  assert.equal(await state(page), 'prompt');

  // Another number, drawn.
  await page.locator('#teacher-seed').fill('4711');
  const seeds = new Set();
  for (let i = 0; i < 4; ++i) {
    await page.locator('#teacher-draw').click();
    seeds.add(await page.locator('#teacher-seed').inputValue());
  }
  assert.ok(seeds.size > 1 && !seeds.has('4711'), [...seeds].join());
  assert.ok((await linkOf(page)).endsWith(`seed=${await page.locator('#teacher-seed').inputValue()}&count=1&letters`));

  await page.locator('#teacher-seed').fill('4711');
  await page.locator('#teacher-count').fill('5');
  await page.locator('#teacher-letters').setChecked(false);
  await page.locator('#teacher-cross').check();
  const link = await linkOf(page);
  assert.equal(link, `${chromium.site.origin}/index.html?practice&seed=4711&count=5&tasukigake`);
  await page.goto(link);
  await waitForState(page, 'prompt');
  assert.ok((await screenText(page)).includes('問題 1 / 5'), await screenText(page));
  assert.equal(await page.locator('#cross').isChecked(), true);
  assert.deepEqual(trouble.errors, []);
  await context.close();
});

test('a number or count out of range makes no link and says the range; a list makes the link instead', async () => {
  const { page, context } = await openTeacherPart();
  const cases = [
    [['1000000', '10'], ['練習の番号は 0 から 999999 までの整数です']],
    [['', '10'], ['練習の番号は 0 から 999999 までの整数です']],
    [['12', '0'], ['問題の数は 1 から 100 までの整数です']],
    [['4.5', '101'], ['練習の番号は 0 から 999999 までの整数です', '問題の数は 1 から 100 までの整数です']],
    [['-1', 'x'], ['練習の番号は 0 から 999999 までの整数です', '問題の数は 1 から 100 までの整数です']],
  ];
  for (const [[seed, count], reasons] of cases) {
    await page.locator('#teacher-seed').fill(seed);
    await page.locator('#teacher-count').fill(count);
    assert.deepEqual(await page.locator('#teacher-refused p').allInnerTexts(), ['出せない問題があります。', ...reasons], `${seed} ${count}`);
    assert.equal(await linkOf(page), '');
    assert.equal(await page.locator('#teacher-qr').isHidden(), true);
    for (const button of ['#teacher-copy', '#teacher-qr-large', '#teacher-print']) {
      assert.equal(await page.locator(button).isDisabled(), true, button);
    }
  }
  // A list, once written, is the link, and the number's fields stand aside until it is gone.
  await page.locator('#teacher-problems').fill('xx-4\nxx+5x+6');
  await page.waitForFunction(() => document.getElementById('teacher-link').value !== '');
  assert.equal(await linkOf(page), `${chromium.site.origin}/index.html?problems=xx-4,xx+5x+6`);
  assert.equal(await page.locator('#teacher-seed').isDisabled(), true);
  // A list of comments alone sets nothing, and says so.
  await page.locator('#teacher-problems').fill('# 今日の問題\n');
  await page.waitForFunction(() => document.getElementById('teacher-refused').innerText.endsWith('問題がありません'));
  assert.equal(await linkOf(page), '');
  assert.equal(await page.locator('#teacher-seed').isDisabled(), true);
  await page.locator('#teacher-problems').fill(' \n');
  await page.waitForFunction(() => !document.getElementById('teacher-seed').disabled);
  await page.locator('#teacher-seed').fill('7');
  await page.locator('#teacher-count').fill('3');
  assert.equal(await linkOf(page), `${chromium.site.origin}/index.html?practice&seed=7&count=3`);
  await context.close();
});

test('the link\'s QR code reads back as the link, in the part and shown big, in either theme', async () => {
  for (const colorScheme of ['light', 'dark']) {
    const { page, context, trouble } = await openTeacherPart('index.html', { colorScheme, viewport: { width: 1280, height: 800 } });
    const cases = [
      async () => {
        await page.locator('#teacher-seed').fill('4711');
        await page.locator('#teacher-cross').check();
      },
      async () => {
        await page.locator('#teacher-problems').fill('xx+5x+6\nｘｘ－４\n2xx+3x+1');
        await page.waitForFunction(() => document.getElementById('teacher-link').value.includes('problems='));
      },
    ];
    for (const change of cases) {
      await change();
      const link = await linkOf(page);
      const code = page.locator('#teacher-qr .qr-code');
      await code.waitFor();
      await page.waitForFunction((shown) => document.querySelector('#teacher-qr svg')
        && document.getElementById('teacher-link').value === shown, link);
      assert.equal(await decodedQr(await page.locator('#teacher-qr').screenshot()), link, colorScheme);
      // Each module is at least 4 px in the part, with a quiet zone of four modules.
      const { width, modules } = await code.evaluate((drawing) => ({
        width: drawing.getBoundingClientRect().width, modules: Number(drawing.dataset.modules),
      }));
      assert.ok(width / (modules + 8) >= 4, `${width} px for ${modules} modules`);

      await page.locator('#teacher-qr-large').click();
      const dialog = page.locator('#qr-dialog');
      await dialog.waitFor();
      assert.equal(await page.locator('#qr-dialog-link').innerText(), link);
      assert.equal(await decodedQr(await page.locator('#qr-dialog-code').screenshot()), link);
      // Big: most of the screen's height.
      const big = await page.locator('#qr-dialog .qr-code').evaluate((drawing) => drawing.getBoundingClientRect().height);
      assert.ok(big >= 0.6 * 800, `${big} px`);
      await page.keyboard.press('Escape');
      await dialog.waitFor({ state: 'hidden' });
      await page.locator('#teacher-qr-large').click();
      await page.locator('#qr-dialog-close').click();
      await dialog.waitFor({ state: 'hidden' });
    }
    assert.deepEqual(trouble.errors, []);
    await context.close();
  }
});

test('the QR code\'s module comes only once the teacher\'s part is opened', async () => {
  const { page, context, trouble } = await openPage('index.html');
  await waitForState(page, 'prompt');
  await typeLine(page, 'xx-1');
  const fetched = () => trouble.requests.filter((address) => /\/(qr|qrcodegen)\.js$/.test(address)).length;
  // The service worker fetches every file to cache it: only the page's own requests count.
  const pageFetched = () => page.evaluate(() => performance.getEntriesByType('resource')
    .filter((entry) => /\/(qr|qrcodegen)\.js$/.test(entry.name)).length);
  assert.equal(await pageFetched(), 0);
  await page.locator('#teacher summary').click();
  await page.locator('#teacher-qr .qr-code').waitFor();
  assert.equal(await pageFetched(), 2);
  assert.ok(fetched() >= 2);
  await context.close();
});

// The problems and answers of a set as the program lists them: [problem, answer] each.
const programList = (options) => execFileSync(process.env.PLINDOR_PROGRAM ?? 'build/plindor',
  ['--practice', '--list', ...options], { encoding: 'utf8' }).trimEnd().split('\n').map((line) => line.split('\t'));

test('the kinds chosen go into the link, one whose switch is off is refused, and the link sets those kinds', async () => {
  const { page, context, trouble } = await openTeacherPart();
  const kinds = page.locator('#teacher-kinds');
  assert.equal(await kinds.locator('legend').innerText(), '問題の種類');
  // A checkbox a kind, in the order of their bits, named by the score's name and the link's.
  const boxes = await kinds.locator('input[type="checkbox"]').evaluateAll((found) => found.map((box) => box.value));
  assert.deepEqual(boxes.slice(0, 7), ['common', 'x', 'difference', 'square', 'sum-product', 'cross', 'none']);
  assert.equal((await kinds.locator('label', { has: page.locator('input[value="square"]') }).textContent()).trim(), '完全平方式（square）');
  const box = (name) => kinds.locator(`input[value="${name}"]`);

  await page.locator('#teacher-seed').fill('7');
  await page.locator('#teacher-count').fill('5');
  await box('square').check();
  await box('difference').check();
  assert.equal(await linkOf(page), `${chromium.site.origin}/index.html?practice&seed=7&count=5&kinds=difference,square`);
  await box('cross').check();
  assert.deepEqual(await page.locator('#teacher-refused p').allInnerTexts(),
    ['出せない問題があります。', 'たすき掛け：この種類の問題には「たすき掛けも使う」を入れてください']);
  assert.equal(await linkOf(page), '');
  await box('letter').check();
  assert.deepEqual(await page.locator('#teacher-refused p').allInnerTexts(), ['出せない問題があります。',
    'たすき掛け：この種類の問題には「たすき掛けも使う」を入れてください',
    'x 以外の文字：この種類の問題には「x 以外の文字も使う」を入れてください']);
  await page.locator('#teacher-cross').check();
  await page.locator('#teacher-letters').check();
  assert.equal(await linkOf(page),
    `${chromium.site.origin}/index.html?practice&seed=7&count=5&kinds=difference,square,cross,letter&tasukigake&letters`);
  await box('cross').uncheck();
  await box('letter').uncheck();
  await page.locator('#teacher-cross').uncheck();
  await page.locator('#teacher-letters').uncheck();

  // The link sets the program's set of those kinds.
  const link = await linkOf(page);
  const listed = programList(['--seed', '7', '--count', '5', '--kinds', 'square,difference']);
  await page.goto(link);
  await waitForState(page, 'prompt');
  assert.ok((await screenText(page)).endsWith(`問題 1 / 5　${listed[0][0]}\n答え? `), await screenText(page));
  for (const [i, [problem]] of listed.entries()) {
    await page.waitForFunction((shown) => document.getElementById('screen').innerText.endsWith(shown), `問題 ${i + 1} / 5　${problem}\n答え? `);
    await typeLine(page, '');
    // The steps shown, on to the next problem.
    while (await state(page) === 'pause' || await state(page) === 'busy') await page.keyboard.press('a');
  }
  await waitForState(page, 'ended');
  assert.deepEqual(trouble.errors, []);
  await context.close();
});

test('a link\'s kinds: a drawn set keeps them, an unknown one or one whose switch is off is refused', async () => {
  const drawn = await openPage('index.html?practice&kinds=square');
  await waitForState(drawn.page, 'prompt');
  const search = await drawn.page.evaluate(() => location.search);
  assert.match(search, /^\?practice&seed=\d+&kinds=square$/);
  const seed = /seed=(\d+)/.exec(search)[1];
  assert.ok((await screenText(drawn.page)).includes(`問題 1 / 10　${programList(['--seed', seed, '--kinds', 'square'])[0][0]}\n`));
  await drawn.context.close();

  const cases = [
    ['?practice&seed=7&kinds=cross', ['kinds=cross：この種類の問題には「たすき掛けも使う」を入れてください']],
    ['?practice&seed=7&kinds=two-letters&tasukigake', ['kinds=two-letters：この種類の問題には「x 以外の文字も使う」を入れてください']],
    ['?practice&seed=7&kinds=squares,x', ['kinds=squares：問題の種類の名前ではありません']],
    ['?practice&seed=1000000&kinds=', ['seed=1000000：練習の番号は 0 から 999999 までの整数です', 'kinds=：問題の種類の名前ではありません']],
  ];
  for (const [linked, reasons] of cases) {
    const { page, context } = await openPage(`index.html${linked}`);
    await waitForState(page, 'refused');
    assert.deepEqual(await page.locator('#refused p').allInnerTexts(),
      ['このリンクの練習は出せません。先生に確かめてください。', ...reasons], linked);
    await context.close();
  }
});

test('on a set\'s page the part starts from that set: its link is the page\'s, to print or show big', async () => {
  const cases = [
    'index.html?practice&seed=4711&count=5&kinds=difference,square&tasukigake',
    'index.html?practice&seed=12&letters',
    'index.html?practice&seed=0&count=100&kinds=cross&tasukigake&letters',
  ];
  for (const path of cases) {
    const { page, context } = await openTeacherPart(path);
    assert.equal(await linkOf(page), `${chromium.site.origin}/${path}`, path);
    await context.close();
  }
  // A drawn set's number is in the address by then, and in the part.
  const { page, context } = await openTeacherPart('index.html?practice&count=3');
  assert.equal(await linkOf(page), await page.evaluate(() => location.href));
  assert.match(await linkOf(page), /\?practice&seed=\d+&count=3$/);
  await context.close();
});
