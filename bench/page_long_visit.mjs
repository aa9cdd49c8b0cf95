// The page over a long visit: what a typed character, a pause key, an Up recall and a resize
// cost after many passes, against a fresh page, and the renderer's memory. Run with
// `node bench/page_long_visit.mjs [passes ...]` after `make web` (default 2000 10000).
import { readFileSync, readdirSync } from 'node:fs';
import { launchChromium, serveSite, typePasses } from '../tests/web/site.mjs';

const checkpoints = process.argv.slice(2).map(Number);
if (checkpoints.length === 0) checkpoints.push(2000, 10000);

// Runs in the page: each action timed with the layout it causes, the median of `rounds`.
function costs(rounds) {
  const screen = document.getElementById('screen');
  const layout = () => void document.documentElement.getBoundingClientRect().height;
  const key = (target, name) => target.dispatchEvent(
    new KeyboardEvent('keydown', { key: name, bubbles: true, cancelable: true }));
  const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
  // The browser's clock is coarse: a batch of ten is timed at once.
  const timed = (action) => {
    const times = [];
    for (let i = 0; i < rounds; ++i) {
      layout();
      const started = performance.now();
      for (let j = 0; j < 10; ++j) {
        action(j);
        layout();
      }
      times.push((performance.now() - started) / 10);
    }
    return median(times);
  };
  const line = () => document.getElementById('line');
  const typed = timed(() => line().setRangeText('x', line().value.length, line().value.length, 'end'));
  line().value = '';
  const recall = timed((i) => key(line(), i % 2 ? 'ArrowDown' : 'ArrowUp'));
  line().value = '';
  const resize = timed(() => window.dispatchEvent(new Event('resize')));
  // A pause key: a pass of xx-5x-6 has five pauses; each is timed alone.
  const pauses = [];
  for (let i = 0; pauses.length < rounds; ++i) {
    line().value = 'xx-5x-6';
    key(line(), 'Enter');
    while (screen.dataset.state === 'pause') {
      layout();
      const started = performance.now();
      key(document.body, 'a');
      layout();
      pauses.push(performance.now() - started);
    }
  }
  return { typed, pause: median(pauses), recall, resize, nodes: screen.getElementsByTagName('*').length };
}

// The resident memory of the busiest renderer process under this one.
function rendererMemory() {
  let most = 0;
  for (const pid of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      const command = readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      const status = readFileSync(`/proc/${pid}/status`, 'utf8');
      const parent = Number(/PPid:\s+(\d+)/.exec(status)[1]);
      if (!command.includes('--type=renderer') || !descends(parent)) continue;
      most = Math.max(most, Number(/VmRSS:\s+(\d+)/.exec(status)[1]) * 1024);
    } catch {
      // The process has gone.
    }
  }
  return most;
}

function descends(pid) {
  for (let at = pid; at > 1;) {
    if (at === process.pid) return true;
    try {
      at = Number(/PPid:\s+(\d+)/.exec(readFileSync(`/proc/${at}/status`, 'utf8'))[1]);
    } catch {
      return false;
    }
  }
  return false;
}

const site = await serveSite();
const browser = await launchChromium();
const page = await browser.newPage();
await page.goto(`${site.origin}/index.html`);
await page.waitForSelector('#screen[data-state="prompt"]');

const ms = (value) => `${value.toFixed(2)} ms`;
const report = (passes, cost, fresh) => {
  const ratio = (name) => (fresh ? ` (${(cost[name] / fresh[name]).toFixed(1)}×)` : '');
  console.log(`after ${passes} passes: typed character ${ms(cost.typed)}${ratio('typed')},` +
    ` pause key ${ms(cost.pause)}${ratio('pause')}, Up recall ${ms(cost.recall)}${ratio('recall')},` +
    ` resize ${ms(cost.resize)}${ratio('resize')}; ${cost.nodes} elements in #screen;` +
    ` renderer ${(rendererMemory() / 2 ** 20).toFixed(0)} MB`);
};

const cdp = await page.context().newCDPSession(page);
const heap = async () => {
  await cdp.send('HeapProfiler.collectGarbage');
  const { metrics } = await cdp.send('Performance.getMetrics');
  const value = (name) => metrics.find((metric) => metric.name === name).value;
  return `JS heap ${(value('JSHeapUsedSize') / 2 ** 20).toFixed(0)} MB, ${value('Nodes')} nodes`;
};
await cdp.send('Performance.enable');
await page.evaluate(typePasses, ['xx-5x-6', 2]);
const fresh = await page.evaluate(costs, 20);
report(0, fresh);
let done = 0;
for (const passes of checkpoints) {
  for (; done < passes; done += Math.min(500, passes - done)) {
    await page.evaluate(typePasses, ['xx-5x-6', Math.min(500, passes - done)]);
  }
  const cost = await page.evaluate(costs, 20);
  console.log(`  ${await heap()}`);
  report(passes, cost, fresh);
}
await browser.close();
await site.close();
