// The page installed: its manifest, its icons, and after one visit a reload and a pass with
// no network; a new build's worker replaces the old files.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchChromium, serveSite, siteFolder } from './site.mjs';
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
  await writeFile(join(folder, 'index.html'), index.replace('<h1>因数分解(Plindor)</h1>', '<h1>因数分解(Plindor) 新版</h1>'));
  await writeFile(join(folder, 'sw.js'), worker.replace(build, `${build}-new`));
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
