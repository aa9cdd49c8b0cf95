// The kinds of a generated set as the core gives them to the page: each one's bit, its names and
// the switch it needs, and a set of chosen kinds the same as the native program's.
import { before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { siteInChromium, waitForState } from './driver.mjs';

// The native program, for what the page must agree with (`make` builds it).
const program = process.env.PLINDOR_PROGRAM ?? 'build/plindor';

before(() => {
  assert.ok(existsSync(program), `${program}: the native program, which \`make\` builds`);
});

const chromium = siteInChromium();

// The problems of the program's list of a set, one a line before its tab.
const listed = (args) => execFileSync(program, [...args, '--list'], { encoding: 'utf8' })
  .split('\n').filter(Boolean).map((line) => line.split('\t')[0]);

// The first problem the segments show: 「問題 1 / 5　xx-4」.
const firstProblem = (segments) => /問題 1 \/ \d+　(\S+)/.exec(segments.map((s) => s.text).join(''))?.[1];

test('each kind\'s bit sets the set that --kinds with its name sets, with the switch it needs', async () => {
  const { page, context, trouble } = await chromium.openPage('index.html');
  await waitForState(page, 'prompt');
  const seen = await page.evaluate(async () => {
    const { loadCore } = await import('./core.js');
    const core = await loadCore();
    const all = { crossMethod: true, letters: true };
    return {
      kinds: core.kinds,
      firsts: core.kinds.map((kind) => core.startGenerated(4711, 5, all, kind.bit)),
      pair: core.startGenerated(99, 5, all, core.kinds[2].bit | core.kinds[3].bit),
      every: core.startGenerated(99, 5, all, 0),
      refused: core.kinds.map((kind) => core.startGenerated(4711, 5, {}, kind.bit) === null),
      beyond: core.startGenerated(4711, 5, all, 1 << core.kinds.length),
    };
  });
  const names = seen.kinds.map((kind) => kind.listName);
  assert.equal(new Set(names).size, names.length, `${names}`);
  assert.equal(new Set(seen.kinds.map((kind) => kind.name)).size, names.length);
  assert.ok(names.includes('sum-product') && names.includes('cross'), `${names}`);
  seen.kinds.forEach((kind, i) => {
    assert.equal(kind.bit, 1 << i);
    const args = ['-ptl', '--seed', '4711', '--count', '5', '--kinds', kind.listName];
    assert.equal(firstProblem(seen.firsts[i]), listed(args)[0], kind.listName);
    assert.equal(seen.refused[i], kind.needs !== null, `${kind.listName} without its switch`);
    if (kind.needs) {
      assert.throws(() => execFileSync(program, ['-p', '--kinds', kind.listName], { stdio: 'pipe' }),
        (error) => error.status === 2 && error.stderr.toString().includes(`'--kinds ${kind.listName}' needs`));
    }
  });
  assert.equal(firstProblem(seen.pair),
    listed(['-ptl', '--seed', '99', '--count', '5', '--kinds', `${names[3]},${names[2]}`])[0]);
  assert.equal(firstProblem(seen.every), listed(['-ptl', '--seed', '99', '--count', '5'])[0]);
  assert.equal(seen.beyond, null);
  assert.deepEqual(trouble.errors, []);
  await context.close();
});
