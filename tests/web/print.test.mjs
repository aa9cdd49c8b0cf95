// The printed sheet of a set, as Chromium prints it to PDF: two A4 pages, the problems on the
// first with the name line and the set's link, the answers on the second, as the program's
// --list writes them; none of the page's controls.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { siteInChromium, state, waitForState } from './driver.mjs';

const chromium = siteInChromium();
const { openPage } = chromium;
const program = process.env.PLINDOR_PROGRAM ?? 'build/plindor';

// The set's problems and answers as the program lists them: [problem, answer] each.
function listed(options) {
  return execFileSync(program, ['--practice', '--list', ...options], { encoding: 'utf8' })
    .trimEnd().split('\n').map((line) => line.split('\t'));
}

// The same for a teacher's list, from a file of it.
async function listedFile(list, options) {
  const folder = await mkdtemp(join(tmpdir(), 'plindor-list-'));
  try {
    const file = join(folder, 'problems.txt');
    await writeFile(file, list);
    return listed(['--problems', file, ...options]);
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
}

// Text compared without its spaces: a PDF's text has the words, its spacing is the layout's.
const squeezed = (text) => text.replace(/[\s\u3000]+/g, '');

// The PDF of the sheet the teacher's part makes: its pages' text, its page sizes, and the file,
// kept while `look` runs.
async function printed(page, look = async () => {}) {
  const folder = await mkdtemp(join(tmpdir(), 'plindor-print-'));
  try {
    const file = join(folder, 'sheet.pdf');
    await writeFile(file, await page.pdf({ format: 'A4', preferCSSPageSize: true }));
    const info = execFileSync('pdfinfo', ['-f', '1', '-l', '9', file], { encoding: 'utf8' });
    const pages = Number(/^Pages:\s+(\d+)/m.exec(info)[1]);
    const sizes = [...info.matchAll(/^Page\s+\d+ size:\s+([\d.]+) x ([\d.]+)/gm)].map((found) => [Number(found[1]), Number(found[2])]);
    const text = Array.from({ length: pages }, (_, i) => execFileSync('pdftotext',
      ['-f', String(i + 1), '-l', String(i + 1), '-layout', file, '-'], { encoding: 'utf8' }));
    await look(file, folder);
    return { pages, sizes, text };
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
}

// The page's print dialog, noted instead of opened.
const notedPrint = { content: 'window.print = () => { window.plindorPrinted = (window.plindorPrinted ?? 0) + 1; };' };

async function teacherPart(path = 'index.html') {
  const opened = await openPage(path);
  await opened.context.addInitScript(notedPrint);
  await opened.page.reload();
  await waitForState(opened.page, 'prompt');
  await opened.page.locator('#teacher summary').click();
  return opened;
}

async function makeSheet(page) {
  await page.locator('#teacher-print').click();
  await page.waitForFunction(() => window.plindorPrinted === 1 && document.getElementById('sheet'));
}

const sets = [
  { name: 'seed 4711, 10 problems, the cross method', seed: '4711', count: '10', cross: true, options: ['--seed', '4711', '--count', '10', '-t'] },
  { name: 'seed 12, 100 problems', seed: '12', count: '100', cross: false, options: ['--seed', '12', '--count', '100'] },
  { name: 'seed 999999, one problem, other letters', seed: '999999', count: '1', letters: true, options: ['--seed', '999999', '--count', '1', '-l'] },
  { name: 'seed 31, squares and sums and products', seed: '31', count: '12', kinds: ['square', 'sum-product'], options: ['--seed', '31', '--count', '12', '--kinds', 'sum-product,square'] },
];

test('a set\'s sheet: two A4 pages, every problem on the first and every answer on the second', async () => {
  const { page, context, trouble } = await teacherPart();
  for (const set of sets) {
    await page.locator('#teacher-seed').fill(set.seed);
    await page.locator('#teacher-count').fill(set.count);
    await page.locator('#teacher-cross').setChecked(set.cross ?? false);
    await page.locator('#teacher-letters').setChecked(set.letters ?? false);
    for (const box of await page.locator('#teacher-kinds input').all()) {
      await box.setChecked((set.kinds ?? []).includes(await box.getAttribute('value')));
    }
    await page.evaluate(() => { window.plindorPrinted = 0; });
    await makeSheet(page);
    const link = await page.locator('#teacher-link').inputValue();
    const { pages, sizes, text } = await printed(page);
    assert.equal(pages, 2, set.name);
    for (const [width, height] of sizes) {
      assert.ok(Math.abs(width - 595.3) < 1 && Math.abs(height - 841.9) < 1, `${set.name}: ${width} x ${height}`);
    }
    const [problems, answers] = text.map(squeezed);
    assert.ok(problems.includes(squeezed(`練習の番号 ${set.seed}　${set.count} 問`)), set.name);
    assert.ok(problems.includes('年組番名前'), set.name);
    assert.ok(problems.includes(squeezed(link)), `${set.name}: the link`);
    assert.ok(!/リンクをコピー|プリントを作る|たすき掛けも使う|先生用/.test(text[0] + text[1]), `${set.name}: no controls`);
    const listedSet = listed(set.options);
    assert.equal(listedSet.length, Number(set.count));
    listedSet.forEach(([problem, answer], i) => {
      const number = `(${i + 1})`;
      assert.ok(problems.includes(squeezed(`${number}${problem}`)), `${set.name}: ${number} ${problem}`);
      const written = answer === '因数分解はできません。' ? `${problem}${answer}` : `${problem}=${answer}`;
      assert.ok(answers.includes(squeezed(`${number}${written}`)), `${set.name}: ${number} ${written}`);
      if (answer !== '因数分解はできません。') assert.ok(!problems.includes(squeezed(`=${answer}`)), `${set.name}: no answer on the first page`);
    });
  }
  // The page below is as it was.
  assert.equal(await state(page), 'prompt');
  assert.deepEqual(trouble.errors, []);
  await context.close();
});

test('a teacher\'s list prints the same way, and the sheet reads as it must', async () => {
  const { page, context, trouble } = await teacherPart();
  const list = ['xx+14x+49', 'ｘｘ－４', '2xx+3x+1', 'xx+x+1'];
  await page.locator('#teacher-problems').fill(`# 今日の問題\n${list.join('\n')}`);
  await page.locator('#teacher-cross').check();
  await page.waitForFunction(() => !document.getElementById('teacher-print').disabled);
  await makeSheet(page);
  const sheet = page.locator('#sheet');
  assert.equal(await sheet.locator('.sheet-name').textContent(), '　　年　　組　　番　名前');
  assert.deepEqual(await sheet.locator('.sheet-problems li').allTextContents(), list.map((problem, i) => `(${i + 1})${problem}`));
  const expected = await listedFile(`${list.join('\n')}\n`, ['-t']);
  assert.deepEqual(await sheet.locator('.sheet-answers li').allTextContents(), expected.map(([problem, answer], i) => (
    `(${i + 1})${answer === '因数分解はできません。' ? `${problem}　${answer}` : `${problem} = ${answer}`}`)));
  assert.ok((await sheet.locator('.sheet-answers li').allTextContents()).includes('(1)xx+14x+49 = (x+ 7)^2'));
  assert.ok((await sheet.locator('.sheet-answers li').allTextContents()).includes('(4)xx+x+1　因数分解はできません。'));
  // A list has no set number; it says how many problems.
  assert.equal(await sheet.locator('.sheet-set').first().textContent(), '4 問');
  const link = await page.locator('#teacher-link').inputValue();
  const { pages, text } = await printed(page, async (file, folder) => {
    // The first page's QR code reads back as the link.
    execFileSync('pdftoppm', ['-png', '-r', '150', '-f', '1', '-l', '1', file, join(folder, 'page')]);
    const png = execFileSync('sh', ['-c', `ls ${folder}/page*.png`], { encoding: 'utf8' }).trim();
    assert.equal(execFileSync('zbarimg', ['--quiet', '--raw', '-Sdisable', '-Sqrcode.enable', png], { encoding: 'utf8' }).trim(), link);
  });
  assert.equal(pages, 2);
  for (const problem of list) assert.ok(squeezed(text[0]).includes(problem), problem);
  assert.ok(squeezed(text[1]).includes('xx+14x+49=(x+7)^2'));
  assert.ok(!squeezed(text[0]).includes('(x+7)^2'));
  assert.deepEqual(trouble.errors, []);
  await context.close();
});

test('the page printed without a sheet shows none of its controls', async () => {
  const { page, context } = await openPage('index.html?problems=xx-4');
  await waitForState(page, 'prompt');
  const { pages, text } = await printed(page);
  assert.equal(pages, 1);
  assert.ok(text[0].includes('問題 1 / 1'));
  assert.ok(!/リンクをコピー|先生用|キーパッド|文字を大きく/.test(text[0]), text[0]);
  await context.close();
});

test('after printing the sheet goes, and a new one is made from the part as it is then', async () => {
  const { page, context } = await teacherPart();
  await page.locator('#teacher-seed').fill('1');
  await makeSheet(page);
  const first = await page.locator('#sheet .sheet-problems').textContent();
  await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
  assert.equal(await page.locator('#sheet').count(), 0);
  assert.equal(await page.evaluate(() => document.documentElement.dataset.print), undefined);
  await page.locator('#teacher-seed').fill('2');
  await page.evaluate(() => { window.plindorPrinted = 0; });
  await makeSheet(page);
  assert.notEqual(await page.locator('#sheet .sheet-problems').textContent(), first);
  assert.equal(await page.locator('#sheet').count(), 1);
  await context.close();
});
