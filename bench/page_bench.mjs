// The page's weight and speed in Chromium, beside the native pass of build/plindor_bench.
// Run with `make bench-page` (after `make web` and `make all`).
import { execFileSync } from 'node:child_process';
import { readdir, readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { coreChangedBy, launchChromium, serveSite, siteFolder } from '../tests/web/site.mjs';

const rounds = 20;
const cases = [['reference', 'xx-5x-6', 200], ['most_divisors', 'xx+x-8648640', 20]];

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// Records when the screen first asks for a line, and keeps the core's module at hand.
function recordFirstPrompt() {
  window.benchFirstPrompt = null;
  new MutationObserver(() => {
    const screen = document.getElementById('screen');
    if (window.benchFirstPrompt === null && screen?.dataset.state === 'prompt') {
      window.benchFirstPrompt = performance.now();
    }
  }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-state'] });
}
const keepCore = coreChangedBy((module) => {
  window.benchCore = module;
  return module;
});
async function instrument(context) {
  await context.addInitScript(recordFirstPrompt);
  await context.addInitScript(keepCore);
}

// The time of one pass in the page, all in the page's own thread: the line typed, Enter, a key
// at every pause, until the next prompt is laid out; then the drill ends and starts again. The
// browser's clock is coarse, so a batch is timed, less a batch that only ends and starts.
function pagePass([typed, count]) {
  const key = (target, name) => target.dispatchEvent(
    new KeyboardEvent('keydown', { key: name, bubbles: true, cancelable: true }));
  const screen = document.getElementById('screen');
  const submit = (line) => {
    document.getElementById('line').value = line;
    key(document.getElementById('line'), 'Enter');
    while (screen.dataset.state === 'pause') key(document.body, 'a');
  };
  const batch = (withPass) => {
    const started = performance.now();
    for (let i = 0; i < count; ++i) {
      if (withPass) submit(typed);
      void screen.offsetHeight;
      submit('');
      key(document.body, 'Enter');
    }
    return performance.now() - started;
  };
  return (batch(true) - batch(false)) / count;
}

// The same for the core alone: the call that runs the pass and makes its segments.
function corePass([typed, count]) {
  const core = window.benchCore;
  const bytes = new TextEncoder().encode(typed);
  const batch = (withPass) => {
    const started = performance.now();
    for (let i = 0; i < count; ++i) {
      core._plindor_start(0);
      if (withPass) {
        core.HEAPU8.set(bytes, core._plindor_line_buffer(bytes.length));
        core._plindor_submit();
      }
    }
    return performance.now() - started;
  };
  return (batch(true) - batch(false)) / count;
}

// A pass as the fiftieth line of a visit: the drill runs again on every earlier line.
function latePass(count) {
  const core = window.benchCore;
  const bytes = new TextEncoder().encode('xx-5x-6');
  core._plindor_start(0);
  for (let i = 0; i < 49; ++i) {
    core.HEAPU8.set(bytes, core._plindor_line_buffer(bytes.length));
    core._plindor_submit();
  }
  const started = performance.now();
  for (let i = 0; i < count; ++i) {
    core.HEAPU8.set(bytes, core._plindor_line_buffer(bytes.length));
    core._plindor_submit();
  }
  return (performance.now() - started) / count;
}

const site = await serveSite();
const browser = await launchChromium();

let weight = 0;
let gzipped = 0;
const loaded = new Set();
const firstPrompts = [];
for (let round = 0; round < rounds; ++round) {
  const context = await browser.newContext();
  await instrument(context);
  const page = await context.newPage();
  page.on('request', (request) => loaded.add(new URL(request.url()).pathname));
  await page.goto(`${site.origin}/index.html`);
  await page.waitForFunction(() => window.benchFirstPrompt !== null);
  firstPrompts.push(await page.evaluate(() => window.benchFirstPrompt));
  await context.close();
}
// Once its service worker is installed, a visit has fetched every file of the site.
for (const file of await readdir(siteFolder)) {
  const body = await readFile(join(siteFolder, file));
  weight += body.length;
  gzipped += gzipSync(body, { level: 9 }).length;
}

const context = await browser.newContext();
await instrument(context);
const page = await context.newPage();
await page.goto(`${site.origin}/index.html`);
await page.waitForFunction(() => window.benchFirstPrompt !== null);
const results = [];
for (const [name, typed, count] of cases) {
  const whole = [];
  const core = [];
  for (let round = 0; round < 5; ++round) {
    whole.push(await page.evaluate(pagePass, [typed, count]));
    core.push(await page.evaluate(corePass, [typed, count * 10]));
  }
  results.push({ name, typed, whole: median(whole), core: median(core) });
}
const late = await page.evaluate(latePass, 200);
await browser.close();
await site.close();

const native = JSON.parse(execFileSync('build/plindor_bench', [
  '--benchmark_filter=run_pass/(reference|most_divisors)$', '--benchmark_format=json',
  '--benchmark_repetitions=5', '--benchmark_report_aggregates_only=true'], { encoding: 'utf8' }));
const nativeNs = (name) => native.benchmarks.find(
  (run) => run.run_name === `run_pass/${name}` && run.aggregate_name === 'median').real_time;

const kb = (bytes) => `${(bytes / 1000).toFixed(1)} KB`;
console.log(`files loaded: ${[...loaded].sort().join(' ')}`);
console.log(`page weight (every file of the site): ${kb(weight)} uncompressed, ${kb(gzipped)} gzip -9 (targets 150 KB, 60 KB)`);
console.log(`navigation to first prompt: median ${median(firstPrompts).toFixed(1)} ms of ${rounds}` +
  ` (target 300 ms)`);
for (const { name, typed, whole, core } of results) {
  const ns = nativeNs(name);
  console.log(`${typed}: page ${(whole * 1000).toFixed(0)} µs (core call ${(core * 1000).toFixed(0)}` +
    ` µs), native pass ${(ns / 1000).toFixed(2)} µs; page/native ${(whole * 1e6 / ns).toFixed(1)},` +
    ` core call/native ${(core * 1e6 / ns).toFixed(1)} (target 5)`);
}
console.log(`xx-5x-6 as the 50th line of a visit: core call ${(late * 1000).toFixed(0)} µs`);
