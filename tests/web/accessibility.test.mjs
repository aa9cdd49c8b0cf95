// axe-core on every state of the page, in the light and the dark theme, with the 7:1 contrast
// rule on as well.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { AxeBuilder } from '@axe-core/playwright';
import { launchChromium, serveSite } from './site.mjs';
import { continuePauses, openPageIn, pressKey, typeLine, waitForState } from './driver.mjs';

let site;
let browser;

before(async () => {
  site = await serveSite();
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  await site?.close();
});

async function violations(page) {
  const results = await new AxeBuilder({ page })
    .options({ rules: { 'color-contrast-enhanced': { enabled: true } } })
    .analyze();
  return results.violations.map((found) => `${found.id}: ${found.nodes.map((node) => node.target).join(' ')}`);
}

// Each state, reached from a fresh page.
const states = {
  prompt: async (page) => waitForState(page, 'prompt'),
  pause: async (page) => {
    await typeLine(page, 'xx-5x-6');
    await waitForState(page, 'pause');
  },
  answer: async (page) => {
    await typeLine(page, 'xx-5x-6');
    await continuePauses(page, pressKey(page));
    await waitForState(page, 'prompt');
  },
  'cross-method note': async (page) => {
    await typeLine(page, '2xx+3x+1');
    await continuePauses(page, pressKey(page));
    await page.waitForSelector('#cross-note:not([hidden])');
  },
  'no intercepts': async (page) => {
    await typeLine(page, 'xx+x+1');
    await continuePauses(page, pressKey(page));
    await waitForState(page, 'prompt');
  },
  'whole passes, larger text': async (page) => {
    await waitForState(page, 'prompt');
    await page.locator('#whole').check();
    await page.locator('#larger').click();
    await typeLine(page, '6xx+5x+1');
    await waitForState(page, 'prompt');
  },
  ended: async (page) => {
    await typeLine(page, '');
    await waitForState(page, 'ended');
  },
};

test('no axe violation in any state, in either theme, on a phone or a wide screen', async () => {
  const found = [];
  for (const colorScheme of ['light', 'dark']) {
    for (const viewport of [{ width: 1280, height: 800 }, { width: 375, height: 740 }]) {
      for (const [name, reach] of Object.entries(states)) {
        const { page, context } = await openPageIn(browser, site.origin, 'index.html', { colorScheme, viewport });
        await reach(page);
        for (const violation of await violations(page)) found.push(`${colorScheme} ${viewport.width} ${name}: ${violation}`);
        await context.close();
      }
    }
    // A page that could not start.
    const context = await browser.newContext({ colorScheme });
    await context.route('**/plindor.wasm', (route) => route.fulfill({ status: 404 }));
    const page = await context.newPage();
    await page.goto(`${site.origin}/index.html`);
    await page.waitForSelector('#screen[data-state="failed"]');
    for (const violation of await violations(page)) found.push(`${colorScheme} failed: ${violation}`);
    await context.close();
  }
  assert.deepEqual(found, []);
});
