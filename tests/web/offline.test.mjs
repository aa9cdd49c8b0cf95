// The page installed: its manifest, its icons, and after one visit a reload and a pass with
// no network; a new build's worker replaces the old files.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { coreChangedBy, launchChromium, serveSite, siteFolder } from './site.mjs';
import { continuePauses, pressKey, screenText, typeLine, waitForState } from './driver.mjs';

let folder;
let site;
let browser;

// A copy of the site, so that the test can make a new build of it.
before(async () => {
  folder = await mkdtemp(join(tmpdir(), 'plindor-site-'));
  await cp(siteFolder, folder, { recursive: true });
  site = await serveSite(folder);
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  await site?.close();
  await rm(folder, { recursive: true, force: true });
});

const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');

// A new build of a worker: its name, and the hashes it checks each file against.
async function writeWorker(site, worker, name, changed) {
  const [, listed] = /JSON\.parse\('([^']+)'\)/.exec(worker);
  const hashes = { ...JSON.parse(listed), ...changed };
  await writeFile(join(site, 'sw.js'), worker.replace(/const build = '[^']+'/, `const build = '${name}'`)
    .replace(listed, JSON.stringify(hashes)));
}

const installed = (page) => page.evaluate(async () => {
  await navigator.serviceWorker.ready;
  return { controlled: navigator.serviceWorker.controller !== null, caches: await caches.keys() };
});

test('the manifest names the page and its icons', async () => {
  const manifest = JSON.parse(await readFile(join(siteFolder, 'manifest.webmanifest'), 'utf8'));
  assert.equal(manifest.display, 'standalone');
  assert.ok(manifest.name && manifest.short_name && manifest.theme_color && manifest.background_color);
  for (const icon of manifest.icons) {
    const png = await readFile(join(siteFolder, icon.src));
    assert.equal(png.subarray(1, 4).toString(), 'PNG', icon.src);
    const [width, height] = [png.readUInt32BE(16), png.readUInt32BE(20)];
    assert.equal(`${width}x${height}`, icon.sizes, icon.src);
  }
});

test('after one visit the page reloads and finishes a pass offline; a new build replaces it', async () => {
  const context = await browser.newContext();
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(`${site.origin}/index.html?tasukigake`);
  await waitForState(page, 'prompt');
  const first = await installed(page);
  const worker = await readFile(join(folder, 'sw.js'), 'utf8');
  const build = /const build = '([^']+)'/.exec(worker)[1];
  assert.deepEqual(first.caches, [build]);

  await context.setOffline(true);
  await page.reload();
  await waitForState(page, 'prompt');
  assert.equal((await installed(page)).controlled, true);
  assert.ok(await page.locator('#cross').isChecked(), 'the query is kept offline');
  await typeLine(page, '2xx+3x+1');
  await continuePauses(page, pressKey(page));
  await waitForState(page, 'prompt');
  assert.ok((await screenText(page)).includes('## 答え ##\n2xx+3x+1 = (x+ 1)( 2x+ 1)\n'));
  assert.equal(await page.locator('#graph').isVisible(), true);

  // A new build: another page and its worker's new name. Back online, the worker is updated,
  // and after a reload the new files are shown and the old cache is gone.
  await context.setOffline(false);
  const index = await readFile(join(folder, 'index.html'), 'utf8');
  const newIndex = index.replace('<h1>因数分解(Plindor)</h1>', '<h1>因数分解(Plindor) 新版</h1>');
  await writeFile(join(folder, 'index.html'), newIndex);
  await writeWorker(folder, worker, `${build}-new`, { 'index.html': sha256(newIndex), './': sha256(newIndex) });
  await page.evaluate(async () => (await navigator.serviceWorker.ready).update());
  for (let tries = 0; ; ++tries) {
    const names = await page.evaluate(() => caches.keys());
    if (names.length === 1 && names[0] === `${build}-new`) break;
    assert.ok(tries < 100, `caches ${names}`);
    await page.waitForTimeout(100);
  }
  await page.reload();
  // The address still links to the pass, which runs again.
  await waitForState(page, 'pause');
  assert.equal(await page.locator('h1').innerText(), '因数分解(Plindor) 新版');
  assert.deepEqual(errors, []);
  await context.close();
});

// A copy of the site of its own, served, for a test that changes its files.
async function ownSite() {
  const own = await mkdtemp(join(tmpdir(), 'plindor-site-'));
  await cp(siteFolder, own, { recursive: true });
  const served = await serveSite(own);
  return { folder: own, origin: served.origin, close: async () => { await served.close(); await rm(own, { recursive: true, force: true }); } };
}

const cachesAndWorkers = (page) => page.evaluate(async () => ({
  caches: await caches.keys(),
  workers: (await navigator.serviceWorker.getRegistrations()).length,
}));

test('a site half uploaded is not cached: the build before stays until the new one is whole', async () => {
  const own = await ownSite();
  const context = await browser.newContext();
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(`${own.origin}/index.html?practice&seed=12`);
  await waitForState(page, 'prompt');
  const worker = await readFile(join(own.folder, 'sw.js'), 'utf8');
  const build = /const build = '([^']+)'/.exec(worker)[1];
  assert.deepEqual((await installed(page)).caches, [build]);

  // The new page and worker are there, the new core not yet: the old plindor.js and .wasm.
  const index = await readFile(join(own.folder, 'index.html'), 'utf8');
  const newIndex = index.replace('<h1>因数分解(Plindor)</h1>', '<h1>因数分解(Plindor) 新版</h1>');
  await writeFile(join(own.folder, 'index.html'), newIndex);
  const newIndexHash = { 'index.html': sha256(newIndex), './': sha256(newIndex) };
  await writeWorker(own.folder, worker, `${build}-half`, { ...newIndexHash, 'plindor.wasm': sha256('the new core') });
  await page.evaluate(async () => (await navigator.serviceWorker.ready).update().catch(() => {}));
  await page.waitForTimeout(500);
  assert.deepEqual((await cachesAndWorkers(page)).caches, [build], 'the old build stays');
  await page.reload();
  await waitForState(page, 'prompt');
  assert.equal(await page.locator('h1').innerText(), '因数分解(Plindor)', 'the old page, whole');

  // The upload done: the new build replaces the old.
  await writeWorker(own.folder, worker, `${build}-whole`, newIndexHash);
  await page.evaluate(async () => (await navigator.serviceWorker.ready).update());
  for (let tries = 0; ; ++tries) {
    const { caches } = await cachesAndWorkers(page);
    if (caches.length === 1 && caches[0] === `${build}-whole`) break;
    assert.ok(tries < 100, `caches ${caches}`);
    await page.waitForTimeout(100);
  }
  await page.reload();
  await waitForState(page, 'prompt');
  assert.equal(await page.locator('h1').innerText(), '因数分解(Plindor) 新版');
  assert.deepEqual(errors, []);
  await context.close();
  await own.close();
});

test('a filter\'s page in place of the core is never cached; the page that fails drops its copy', async () => {
  const own = await ownSite();
  await writeFile(join(own.folder, 'plindor.wasm'), '<!DOCTYPE html><p>このサイトはブロックされています</p>');
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(`${own.origin}/index.html`);
  await waitForState(page, 'failed');
  assert.ok(await page.locator('#failed').isVisible());
  let seen;
  for (let tries = 0; tries < 30; ++tries) {
    await page.waitForTimeout(100);
    seen = await cachesAndWorkers(page);
  }
  assert.deepEqual(seen, { caches: [], workers: 0 });
  await context.close();
  await own.close();
});

test('a core of another build fails to start a practice, says so and drops the offline copy', async () => {
  const own = await ownSite();
  const context = await browser.newContext();
  // An old core: no generated sets.
  await context.addInitScript(coreChangedBy((module) => {
    delete module._plindor_practice_generated;
    return module;
  }));
  const page = await context.newPage();
  await page.goto(`${own.origin}/index.html`);
  await waitForState(page, 'prompt');
  await installed(page);
  await page.goto(`${own.origin}/index.html?practice&seed=4711`);
  await waitForState(page, 'failed');
  assert.match(await page.locator('#failed').innerText(), /再読み込み/);
  assert.deepEqual(await cachesAndWorkers(page), { caches: [], workers: 0 });
  await context.close();
  await own.close();
});
