// The learner's side of a lesson on the page: the way into practice, the end of a set (a new
// set, the result to hand in), a set that continues through a reload.
import { before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import {
  continuePauses, pressKey, screenText, siteInChromium, typeLine, waitForState,
} from './driver.mjs';

// The native program, whose --list gives a set's problems and answers (`make` builds it).
const program = process.env.PLINDOR_PROGRAM ?? 'build/plindor';

before(() => {
  assert.ok(existsSync(program), `${program}: the native program, which \`make\` builds`);
});

const chromium = siteInChromium();
const { openPage } = chromium;
const clipboard = { permissions: ['clipboard-read', 'clipboard-write'] };

const search = (page) => new URL(page.url()).search;

// The problems of a set and the answer to type for each, as the program lists them.
function listedSet(args) {
  return execFileSync(program, ['--practice', '--list', ...args], { encoding: 'utf8' })
    .trimEnd().split('\n').map((row) => {
      const [problem, answer] = row.split('\t');
      return { problem, answer: answer === '因数分解はできません。' ? 'できない' : answer.replaceAll(' ', '') };
    });
}

// An answer no set's problem has.
const wrong = '(x+97)(x+98)';

// Answers the problem at the prompt with `lines`, going on through every pause after each.
async function answer(page, lines) {
  for (const typed of lines) {
    await typeLine(page, typed);
    await continuePauses(page, pressKey(page));
  }
}

// The device's date as the page reads it.
const pageDate = (page) => page.evaluate(async () => (await import('./result.js')).localDate(new Date()));

async function copiedResult(page) {
  await page.locator('#result-copied').evaluate((status) => { status.textContent = ''; });
  await page.locator('#copy-result').click();
  await page.waitForFunction(() => document.getElementById('result-copied').textContent !== '');
  assert.equal(await page.locator('#result-copied').innerText(), 'コピーしました');
  return page.evaluate(() => navigator.clipboard.readText());
}

test('the start page leads into practice with the drill\'s switches, and a set hides the way in', async () => {
  const { page, context, trouble } = await openPage('index.html');
  await waitForState(page, 'prompt');
  const entry = page.locator('#to-practice');
  assert.equal(await entry.innerText(), '練習問題');
  assert.ok(await entry.isVisible());
  for (const [boxes, query] of [
    [[], '?practice'], [['#cross'], '?practice&tasukigake'], [['#cross', '#letters'], '?practice&tasukigake&letters'],
  ]) {
    for (const box of ['#cross', '#letters']) await page.locator(box).setChecked(boxes.includes(box));
    assert.equal(await entry.getAttribute('href'), query);
  }
  await page.locator('#cross').setChecked(false);
  await entry.click();
  await waitForState(page, 'prompt');
  const found = /^\?practice&seed=(\d{1,6})&letters$/.exec(search(page));
  assert.ok(found, search(page));
  assert.ok((await screenText(page)).includes(`問題の番号は ${found[1]} です。\n`));
  assert.equal(await entry.isVisible(), false);
  assert.deepEqual(trouble.errors, []);
  await context.close();
});

// Each set ended, with what its result line says. The problems and the answers come from the
// program; the set's number, count and problems to do again from the set itself.
const endings = [
  {
    name: 'a generated set, one right at the second try and one shown',
    path: 'index.html?practice&seed=4711&count=3',
    args: ['--seed', '4711', '--count', '3'],
    seed: 4711,
    lines: (set) => [[set[0].answer], [wrong, set[1].answer], ['']],
    right: 2,
    missed: (set) => [set[2].problem],
  },
  {
    name: 'a generated set, two missed',
    path: 'index.html?practice&seed=25&count=4&tasukigake',
    args: ['--seed', '25', '--count', '4', '--tasukigake'],
    seed: 25,
    lines: (set) => [[wrong, wrong], [set[1].answer], [''], [set[3].answer]],
    right: 2,
    missed: (set) => [set[0].problem, set[2].problem],
  },
  {
    name: 'a generated set, all right',
    path: 'index.html?practice&seed=0&count=2',
    args: ['--seed', '0', '--count', '2'],
    seed: 0,
    lines: (set) => set.map(({ answer: right }) => [right]),
    right: 2,
    missed: () => [],
  },
  {
    name: 'a generated set of two kinds',
    path: 'index.html?practice&seed=7&count=3&kinds=square,difference',
    args: ['--seed', '7', '--count', '3', '--kinds', 'square,difference'],
    seed: 7,
    lines: (set) => [[set[0].answer], [''], [wrong, wrong]],
    right: 1,
    missed: (set) => [set[1].problem, set[2].problem],
  },
  {
    name: 'a teacher\'s list',
    path: 'index.html?problems=xx+5x+6,xx+x+1,3xx+8x',
    problems: ['xx+5x+6', 'xx+x+1', '3xx+8x'],
    seed: null,
    lines: () => [['(x+2)(x+3)'], ['(x+1)(x+1)', ''], ['']],
    right: 1,
    missed: () => ['xx+x+1', '3xx+8x'],
  },
];

test('the end of a set: its result copied in one line, a new set, the same set again', async () => {
  for (const ending of endings) {
    const set = ending.args ? listedSet(ending.args) : ending.problems.map((problem) => ({ problem }));
    const { page, context, trouble } = await openPage(ending.path, clipboard);
    await waitForState(page, 'prompt');
    assert.equal(await page.locator('#set-ended').isVisible(), false, ending.name);
    for (const lines of ending.lines(set)) await answer(page, lines);
    await waitForState(page, 'ended');
    const shown = await screenText(page);
    assert.ok(shown.includes(`${set.length} 問中 ${ending.right} 問正解でした。\n`), `${ending.name}: ${shown.slice(-200)}`);

    const date = await pageDate(page);
    const number = ending.seed === null ? '' : ` 番号 ${ending.seed}`;
    const missed = ending.missed(set);
    const again = missed.length ? `　もう一度：${missed.join('，')}` : '';
    assert.equal(await copiedResult(page), `因数分解の練習${number}（${set.length} 問）${ending.right} 問正解${again}　${date}`, ending.name);
    assert.equal(await page.locator('#again').isVisible(), true, ending.name);
    assert.equal(await page.locator('#new-set').isVisible(), ending.seed !== null, ending.name);

    if (ending.seed !== null) {
      // A new set: another number, the same count and switches, from its first problem.
      await page.locator('#new-set').click();
      await waitForState(page, 'prompt');
      const tail = ending.path.slice(ending.path.indexOf('&count'));
      const found = /^\?practice&seed=(\d{1,6})(.*)$/.exec(search(page));
      assert.ok(found, search(page));
      assert.equal(found[2], tail, ending.name);
      const fresh = await screenText(page);
      assert.ok(fresh.includes(`問題の番号は ${found[1]} です。\n`), ending.name);
      assert.ok(fresh.endsWith(`問題 1 / ${set.length}　${listedSet(['--seed', found[1], ...ending.args.slice(2)])[0].problem}\n答え? `), ending.name);
      assert.equal(await page.locator('#result-copied').innerText(), '', 'the status of the set before is gone');
    } else {
      await page.locator('#again').click();
      await waitForState(page, 'prompt');
      assert.ok((await screenText(page)).endsWith(`問題 1 / ${set.length}　${set[0].problem}\n答え? `), ending.name);
    }
    assert.deepEqual(trouble.errors, [], ending.name);
    await context.close();
  }
});

test('a result that cannot be copied is shown to copy by hand', async () => {
  const { page, context } = await openPage('index.html?problems=xx+5x+6');
  await page.evaluate(() => {
    navigator.clipboard.writeText = () => Promise.reject(new DOMException('denied', 'NotAllowedError'));
  });
  await answer(page, ['(x+2)(x+3)']);
  await waitForState(page, 'ended');
  await page.locator('#copy-result').click();
  await page.waitForFunction(() => document.getElementById('result-copied').textContent !== '');
  assert.equal(await page.locator('#result-copied').innerText(),
    `コピーできませんでした：因数分解の練習（1 問）1 問正解　${await pageDate(page)}`);
  await context.close();
});

// The lines of a set, answered without a reload and with a reload after each line: the same
// screen at every point, the same score and result at the end.
test('a reload continues the set where it was, with its tries and score', async () => {
  const args = ['--seed', '4711', '--count', '4'];
  const set = listedSet(args);
  const path = 'index.html?practice&seed=4711&count=4';
  const lines = ['(x+y', wrong, set[0].answer, wrong, wrong, set[2].answer, wrong, set[3].answer];

  const straight = await openPage(path, clipboard);
  await waitForState(straight.page, 'prompt');
  const screens = [await screenText(straight.page)];
  for (const typed of lines) {
    await answer(straight.page, [typed]);
    screens.push(await screenText(straight.page));
  }
  await waitForState(straight.page, 'ended');
  const result = await copiedResult(straight.page);
  assert.equal(result, `因数分解の練習 番号 4711（4 問）3 問正解　もう一度：${set[1].problem}　${await pageDate(straight.page)}`);

  const reloaded = await openPage(path, clipboard);
  await waitForState(reloaded.page, 'prompt');
  for (const [at, typed] of lines.entries()) {
    await answer(reloaded.page, [typed]);
    await reloaded.page.reload();
    await reloaded.page.waitForFunction(() => ['prompt', 'ended'].includes(document.getElementById('screen').dataset.state));
    assert.equal(await screenText(reloaded.page), screens[at + 1], `after line ${at + 1}, ${typed}`);
  }
  await waitForState(reloaded.page, 'ended');
  assert.equal(await copiedResult(reloaded.page), result);
  // Up recalls the lines typed before the reload.
  await reloaded.page.locator('#again').click();
  await waitForState(reloaded.page, 'prompt');
  await reloaded.page.locator('#line').press('ArrowUp');
  assert.equal(await reloaded.page.locator('#line').inputValue(), set[3].answer);
  assert.deepEqual([...straight.trouble.errors, ...reloaded.trouble.errors], []);
  await straight.context.close();
  await reloaded.context.close();
});

test('a reload at a pause shows the steps whole, and another link or the same set again starts afresh', async () => {
  const path = 'index.html?problems=xx-5x-6,xx+x+1';
  const { page, context, trouble } = await openPage(path);
  await typeLine(page, '');
  await waitForState(page, 'pause');
  await page.reload();
  await waitForState(page, 'prompt');
  const continued = await screenText(page);
  assert.ok(continued.endsWith('問題 2 / 2　xx+x+1\n答え? '), continued.slice(-60));
  assert.ok(continued.includes('    解き方を見ます。\n'));

  // The set started again from its button: a reload keeps the new start.
  await typeLine(page, '');
  await continuePauses(page, pressKey(page));
  await waitForState(page, 'ended');
  await page.locator('#again').click();
  await waitForState(page, 'prompt');
  const again = await screenText(page);
  assert.ok(again.endsWith('問題 1 / 2　xx-5x-6\n答え? '), again.slice(-60));
  await page.reload();
  await waitForState(page, 'prompt');
  assert.equal(await screenText(page), again);

  // A line beyond what is kept: the set goes on, and a reload starts it afresh.
  await waitForState(page, 'prompt');
  await page.locator('#line').fill('x'.repeat(100_001));
  await page.locator('#line').press('Enter');
  await waitForState(page, 'prompt');
  assert.notEqual(await screenText(page), again);
  await page.reload();
  await waitForState(page, 'prompt');
  assert.equal(await screenText(page), again);

  // Another link: its own set from the start; the set before is not kept beside it.
  await typeLine(page, '(x+1)(x+6)');
  await waitForState(page, 'prompt');
  for (const [other, opening] of [
    ['index.html?problems=xx-5x-6', '問題 1 / 1　xx-5x-6\n答え? '], [path, '問題 1 / 2　xx-5x-6\n答え? '],
  ]) {
    await page.goto(`${chromium.site.origin}/${other}`);
    await waitForState(page, 'prompt');
    const shown = await screenText(page);
    assert.ok(shown.endsWith(opening) && !shown.includes('(x+1)(x+6)'), `${other}: ${shown.slice(-80)}`);
  }
  assert.deepEqual(trouble.errors, []);
  await context.close();
});

// The refusals of a list, in the teacher's part and in a link, in Japanese and naming the
// page's own switches.
test('a refused list says why in Japanese, naming the page\'s switches', async () => {
  const { page, context, trouble } = await openPage('index.html');
  await waitForState(page, 'prompt');
  await page.locator('#teacher summary').click();
  const refusals = () => page.locator('#teacher-refused p').allInnerTexts();
  for (const [list, lines] of [
    ['xx+5x+6\nxx+y\n2xx+3x+1\n0.5xx+x\n5x+1', [
      '2 行目：xx+y には x 以外の文字があります：「x 以外の文字も使う」を入れてください',
      '3 行目：2xx+3x+1 はたすき掛けで因数分解します：「たすき掛けも使う」を入れてください',
      '4 行目：0.5xx+x には整数でない係数があります',
      '5 行目：5x+1 は x の式として読めません',
    ]],
    ['# 今日の問題\n＃ 明日の問題', ['問題がありません']],
    [`${'xx-1\n'.repeat(1001)}`, ['1001 行目：問題が 1000 問を超えています']],
  ]) {
    await page.locator('#teacher-problems').fill(list);
    // Checked once typing pauses: until then the refusals of the list before stand.
    await page.waitForFunction((last) => document.getElementById('teacher-refused').innerText.endsWith(last), lines.at(-1));
    assert.deepEqual(await refusals(), ['出せない問題があります。', ...lines], list.slice(0, 40));
    assert.ok(lines.every((line) => !line.includes('--')));
  }
  await context.close();

  for (const [path, shown] of [
    ['index.html?problems=xx-1,6xx+5x+1', '2 問目：6xx+5x+1 はたすき掛けで因数分解します：「たすき掛けも使う」を入れてください'],
    ['index.html?problems=aa-9', '1 問目：aa-9 には x 以外の文字があります：「x 以外の文字も使う」を入れてください'],
  ]) {
    const linked = await openPage(path);
    await waitForState(linked.page, 'refused');
    assert.deepEqual(await linked.page.locator('#refused p').allInnerTexts(),
      ['このリンクの問題は出せません。先生に確かめてください。', shown]);
    await linked.context.close();
  }
  assert.deepEqual(trouble.errors, []);
});

const recordRows = (page) => page.locator('#record-table tbody tr').evaluateAll((rows) => rows.map(
  (row) => [...row.cells].map((cell) => cell.textContent)));

// Answers a set from a fresh start to its end, each problem's lines in turn.
async function finishSet(page, path, lines) {
  await page.goto(`${chromium.site.origin}/${path}`);
  await waitForState(page, 'prompt');
  for (const each of lines) await answer(page, each);
  await waitForState(page, 'ended');
}

test('the record: each kind right at the first try over the sets, kept through reloads, a set of the weak kinds, cleared and undone', async () => {
  const { page, context, trouble } = await openPage('index.html');
  await waitForState(page, 'prompt');
  assert.equal(await page.locator('#record').isVisible(), false, 'no record before a set');

  await finishSet(page, 'index.html?problems=xx+5x+6,xx-49,xx+x+1', [['(x+2)(x+3)'], [wrong, '(x+7)(x-7)'], ['']]);
  assert.equal(await page.locator('#record-heading').innerText(), 'これまでの記録');
  assert.equal(await page.locator('#record-caption').innerText(), '最近 1 回の練習で，１回目の答えで正解した問題');
  const first = [['２乗の差', '0 / 1', '0 %'], ['和と積', '1 / 1', '100 %'], ['因数分解できない式', '0 / 1', '0 %']];
  assert.deepEqual(await recordRows(page), first);
  // A reload at the end shows the set's end again, and does not count it twice.
  await page.reload();
  await waitForState(page, 'ended');
  assert.deepEqual(await recordRows(page), first);

  await finishSet(page, 'index.html?problems=xx-49,xx-16,xx-9,xx-4,xx+x+1',
    [['(x+7)(x-7)'], ['(x+4)(x-4)'], ['(x+3)(x-3)'], ['(x+2)(x-2)'], ['できない']]);
  const both = [['２乗の差', '4 / 5', '80 %'], ['和と積', '1 / 1', '100 %'], ['因数分解できない式', '1 / 2', '50 %']];
  assert.deepEqual(await recordRows(page), both);
  assert.equal(await page.locator('#record-caption').innerText(), '最近 2 回の練習で，１回目の答えで正解した問題');
  // The drill's start page shows it too.
  await page.goto(`${chromium.site.origin}/index.html`);
  await waitForState(page, 'prompt');
  assert.deepEqual(await recordRows(page), both);

  // Under 80 %: none but the kind without a factorisation.
  await page.locator('#weak-practice').click();
  await page.waitForURL(/kinds=/);
  await waitForState(page, 'prompt');
  const found = /^\?practice&seed=(\d{1,6})&kinds=none$/.exec(search(page));
  assert.ok(found, search(page));
  const set = listedSet(['--seed', found[1], '--kinds', 'none']);
  assert.ok((await screenText(page)).endsWith(`問題 1 / ${set.length}　${set[0].problem}\n答え? `));

  // Cleared, and undone; cleared again, it stays so after a reload.
  await page.goto(`${chromium.site.origin}/index.html`);
  await waitForState(page, 'prompt');
  await page.locator('#clear-record').click();
  assert.equal(await page.locator('#record').isVisible(), false);
  assert.equal(await page.locator('#record-status').innerText(), '記録を消しました。');
  assert.equal(await page.evaluate(() => localStorage.getItem('plindor-record')), null);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'undo-clear');
  await page.locator('#undo-clear').click();
  assert.equal(await page.locator('#record-status').innerText(), '記録を元に戻しました。');
  assert.deepEqual(await recordRows(page), both);
  assert.equal(await page.locator('#undo-clear').isVisible(), false);
  await page.locator('#clear-record').click();
  await page.reload();
  await waitForState(page, 'prompt');
  assert.equal(await page.locator('#record').isVisible(), false);
  assert.deepEqual(trouble.errors, []);
  await context.close();
});

test('a set of weak kinds that need a switch has the switch in its link', async () => {
  const { page, context, trouble } = await openPage('index.html');
  await finishSet(page, 'index.html?problems=2xx+3x+1,xx+5x+6&tasukigake', [[''], ['(x+2)(x+3)']]);
  assert.deepEqual(await recordRows(page), [['和と積', '1 / 1', '100 %'], ['たすき掛け', '0 / 1', '0 %']]);
  await page.locator('#weak-practice').click();
  await page.waitForURL(/kinds=/);
  await waitForState(page, 'prompt');
  const found = /^\?practice&seed=(\d{1,6})&kinds=cross&tasukigake$/.exec(search(page));
  assert.ok(found, search(page));
  assert.equal(await page.locator('#cross').isChecked(), true);
  const set = listedSet(['--seed', found[1], '--kinds', 'cross', '--tasukigake']);
  assert.ok((await screenText(page)).endsWith(`問題 1 / ${set.length}　${set[0].problem}\n答え? `));
  // Every kind at 80 % or more: no weak set to draw.
  await page.evaluate(() => localStorage.setItem('plindor-record', JSON.stringify([{ cross: [4, 5] }])));
  await page.goto(`${chromium.site.origin}/index.html`);
  await waitForState(page, 'prompt');
  assert.deepEqual(await recordRows(page), [['たすき掛け', '4 / 5', '80 %']]);
  assert.equal(await page.locator('#weak-practice').isVisible(), false);
  assert.deepEqual(trouble.errors, []);
  await context.close();
});
