// Practice on the page: the links that set a practice, the refusal of a link, the teacher's
// part that makes a link, and the graph after a finished problem.
import { before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
  continuePauses, pressKey, screenText, siteInChromium, state, typeLine, waitForState,
} from './driver.mjs';

// The native program, for what the page must agree with (`make` builds it).
const program = process.env.PLINDOR_PROGRAM ?? 'build/plindor';

before(() => {
  assert.ok(existsSync(program), `${program}: the native program, which \`make\` builds`);
});

const chromium = siteInChromium();
const { openPage } = chromium;

const search = (page) => new URL(page.url()).search;

// What the program prints through a pipe up to its first answer prompt (its input empty).
function pipedOpening(args) {
  const printed = execFileSync(program, args, { input: '', encoding: 'utf8' });
  return printed.slice(0, printed.indexOf('答え? ') + '答え? '.length);
}

test('?practice draws a set, puts its number in the address, and a reload sets it again', async () => {
  for (const [path, tail] of [['index.html?practice', ''], ['index.html?practice&tasukigake', '&tasukigake']]) {
    const { page, context, trouble } = await openPage(path);
    await waitForState(page, 'prompt');
    const found = /^\?practice&seed=(\d{1,6})(.*)$/.exec(search(page));
    assert.ok(found, `${path}: ${search(page)}`);
    assert.equal(found[2], tail, path);
    const seed = Number(found[1]);
    assert.ok(seed >= 0 && seed <= 999999);
    const shown = await screenText(page);
    assert.ok(shown.includes(`問題の番号は ${seed} です。\n`), path);
    assert.equal(await page.locator('#cross').isChecked(), tail !== '', path);
    await page.reload();
    await waitForState(page, 'prompt');
    assert.equal(await screenText(page), shown, `${path}: the same set after a reload`);
    assert.deepEqual(trouble.errors, []);
    await context.close();
  }
});

test('?practice&seed=N opens the set that plindor --practice --seed N sets', async () => {
  for (const [path, args] of [
    ['index.html?practice&seed=4711', ['--practice', '--seed', '4711']],
    ['index.html?practice&seed=0', ['--practice', '--seed', '0']],
    ['index.html?practice&seed=999999&tasukigake', ['--practice', '--seed', '999999', '--tasukigake']],
  ]) {
    const { page, context } = await openPage(path);
    await waitForState(page, 'prompt');
    assert.equal(await screenText(page), pipedOpening(args), path);
    assert.equal(search(page), path.slice('index.html'.length), `${path}: the address stays`);
    assert.equal(await page.locator('#copy-link').isEnabled(), true, `${path}: its link to copy`);
    await context.close();
  }
});

test('?problems= sets a teacher\'s list, a + in it a plus, written out or encoded', async () => {
  for (const path of ['index.html?problems=xx+5x+6,2xx+3x+1&tasukigake',
    'index.html?problems=xx%2B5x%2B6,2xx%2B3x%2B1&tasukigake']) {
    const { page, context } = await openPage(path);
    await waitForState(page, 'prompt');
    const shown = await screenText(page);
    assert.ok(shown.endsWith('問題 1 / 2　xx+5x+6\n答え? '), `${path}: ${shown.slice(-40)}`);
    assert.ok(!shown.includes('問題の番号は'), path);
    await typeLine(page, '(x+2)(x+3)');
    await waitForState(page, 'prompt');
    assert.ok((await screenText(page)).endsWith('    正解です。\n＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝\n問題 2 / 2　2xx+3x+1\n答え? '), path);
    await context.close();
  }
});

test('a link with a problem the practice refuses says why, and sets nothing', async () => {
  const lines = ['xx+5x+6', 'xx+y', '2xx+3x+1'];
  // The program names its option where the page names its switch.
  const folder = await mkdtemp(join(tmpdir(), 'plindor-'));
  const file = join(folder, 'problems.txt');
  await writeFile(file, `${lines.join('\n')}\n`);
  const piped = spawnSync(program, ['-p', '--problems', file], { input: '', encoding: 'utf8' });
  await rm(folder, { recursive: true });
  assert.equal(piped.status, 2);
  const first = piped.stderr.split('\n')[0].replace(`plindor: ${file}:2: `, '');
  assert.equal(first, 'xx+y has letters other than x: practice problems in them take --letters');

  const { page, context, trouble } = await openPage(`index.html?problems=${lines.map(encodeURIComponent).join(',')}`);
  await waitForState(page, 'refused');
  const refused = page.locator('#refused');
  assert.ok(await refused.isVisible());
  assert.equal(await refused.getAttribute('role'), 'alert');
  assert.deepEqual(await refused.locator('p').allInnerTexts(), [
    'このリンクの問題は出せません。先生に確かめてください。',
    '2 問目：xx+y には x 以外の文字があります：「x 以外の文字も使う」を入れてください',
    '3 問目：2xx+3x+1 はたすき掛けで因数分解します：「たすき掛けも使う」を入れてください',
  ]);
  assert.equal(await screenText(page), '');
  assert.equal(await page.locator('#line').count(), 0);
  assert.deepEqual(trouble.errors, []);
  await context.close();
});

test('the teacher\'s part checks each line, makes the link, copies it, and the link sets that list', async () => {
  const { page, context, trouble } = await openPage('index.html', { permissions: ['clipboard-read', 'clipboard-write'] });
  await waitForState(page, 'prompt');
  const teacher = page.locator('#teacher');
  assert.equal(await teacher.evaluate((details) => details.open), false, 'closed until opened');
  await page.locator('#teacher summary').click();
  assert.equal(await page.locator('#teacher summary').innerText(), '先生用：問題のリンクを作る');

  const problems = page.locator('#teacher-problems');
  await problems.fill('xx+5x+6\nxx+y\n2xx+3x+1\n0.5xx+x');
  // The list is checked once typing pauses.
  await page.waitForSelector('#teacher-refused p');
  assert.deepEqual(await page.locator('#teacher-refused p').allInnerTexts(), [
    '出せない問題があります。',
    '2 行目：xx+y には x 以外の文字があります：「x 以外の文字も使う」を入れてください',
    '3 行目：2xx+3x+1 はたすき掛けで因数分解します：「たすき掛けも使う」を入れてください',
    '4 行目：0.5xx+x には整数でない係数があります',
  ]);
  assert.equal(await page.locator('#teacher-link').inputValue(), '');
  assert.equal(await page.locator('#teacher-copy').isDisabled(), true);

  await problems.fill('# 今日の問題\n  xx+5x+6\n\n2xx+3x+1\nｘｘ－４');
  await page.locator('#teacher-cross').check();
  assert.equal(await page.locator('#teacher-refused').innerText(), '');
  const link = await page.locator('#teacher-link').inputValue();
  assert.equal(link, `${chromium.site.origin}/index.html?problems=xx+5x+6,2xx+3x+1,${encodeURIComponent('ｘｘ－４')}&tasukigake`);
  await page.locator('#teacher-copy').click();
  await page.waitForFunction(() => document.getElementById('teacher-copied').textContent === 'コピーしました');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), link);
  // The screen below is left as it was.
  assert.equal(await state(page), 'prompt');

  await page.goto(link);
  await waitForState(page, 'prompt');
  assert.ok((await screenText(page)).endsWith('問題 1 / 3　xx+5x+6\n答え? '));
  assert.equal(await page.locator('#cross').isChecked(), true);
  for (const answer of ['(x+2)(x+3)', '(x+1)(2x+1)', '(x+2)(x-2)']) {
    await typeLine(page, answer);
    await page.waitForFunction(() => !['busy'].includes(document.querySelector('#screen').dataset.state));
  }
  await waitForState(page, 'ended');
  assert.ok((await screenText(page)).endsWith('3 問中 3 問正解でした。\n'));
  assert.deepEqual(trouble.errors, []);
  await context.close();
});

test('in practice the graph of a problem appears once it is done, not beside a try to come', async () => {
  const { page, context } = await openPage('index.html?problems=xx-5x-6,xx+x+1');
  const graph = page.locator('#graph');
  await typeLine(page, '(x+1)(x+6)');
  await waitForState(page, 'prompt');
  assert.ok((await screenText(page)).endsWith('    展開すると xx+7x+6 になり，問題の式と違います。\n'
    + '    1 と 6 の積は 6，和は 7 です。積が -6，和が -5 になる２数を探します。\n答え? '));
  assert.equal(await graph.isHidden(), true, 'no graph before the problem is done');
  await typeLine(page, '(x+1)(x-6)');
  await waitForState(page, 'prompt');
  assert.equal(await graph.isVisible(), true);
  assert.equal(await page.locator('#graph-caption').innerText(), '(x+1)(x-6)=0 となるのは x = -1, 6：グラフが x 軸と交わるところ');
  await typeLine(page, '');
  await continuePauses(page, pressKey(page));
  await waitForState(page, 'ended');
  assert.equal(await graph.isVisible(), true);
  assert.equal(await page.locator('#graph-caption').innerText(), 'x 軸と交わりません');
  assert.equal(await page.locator('#cross-note').isHidden(), true);
  await context.close();
});
