// axe-core on every state of the page, in the light and the dark theme, with the 7:1 contrast
// rule on as well.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { AxeBuilder } from '@axe-core/playwright';
import { continuePauses, pressKey, siteInChromium, typeLine, waitForState } from './driver.mjs';

const chromium = siteInChromium();
const { openPage } = chromium;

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

// The practice's states and the teacher's part, each from a fresh page at its address.
const practiceStates = {
  'practice prompt': ['index.html?practice&seed=4711', async (page) => waitForState(page, 'prompt')],
  'practice judged, with the graph': ['index.html?problems=xx-5x-6,xx+x+1', async (page) => {
    await typeLine(page, '(x+1)(x+6)');
    await waitForState(page, 'prompt');
    await typeLine(page, '(x+1)(x-6)');
    await page.waitForSelector('#graph:not([hidden])');
  }],
  'practice ended': ['index.html?problems=xx-5x-6', async (page) => {
    await typeLine(page, '');
    await continuePauses(page, pressKey(page));
    await waitForState(page, 'ended');
  }],
  'practice ended, its result copied': ['index.html?practice&seed=4711&count=1', async (page) => {
    await typeLine(page, '');
    await continuePauses(page, pressKey(page));
    await page.locator('#copy-result').click();
    await page.waitForFunction(() => document.getElementById('result-copied').textContent !== '');
  }],
  'the record after a set, and the start page with it': ['index.html?problems=xx-5x-6,xx-49', async (page) => {
    await typeLine(page, '(x+1)(x-6)');
    await waitForState(page, 'prompt');
    await typeLine(page, '');
    await continuePauses(page, pressKey(page));
    await page.waitForSelector('#record:not([hidden])');
    await page.goto(page.url().replace(/\?.*/, ''));
    await page.waitForSelector('#record:not([hidden])');
  }],
  'the record cleared, to undo': ['index.html?problems=xx-5x-6', async (page) => {
    await typeLine(page, '(x+1)(x-6)');
    await page.waitForSelector('#record:not([hidden])');
    await page.locator('#clear-record').click();
    await page.waitForSelector('#undo-clear:not([hidden])');
  }],
  'practice continued after a reload': ['index.html?problems=xx-5x-6,xx+x+1', async (page) => {
    await typeLine(page, '');
    await page.reload();
    await waitForState(page, 'prompt');
  }],
  'refused link': ['index.html?problems=xx+y,2xx+3x+1', async (page) => waitForState(page, 'refused')],
  'teacher\'s part with a refused line': ['index.html', async (page) => {
    await waitForState(page, 'prompt');
    await page.locator('#teacher summary').click();
    await page.locator('#teacher-problems').fill('xx+5x+6\nxx+y');
    await page.waitForSelector('#teacher-refused p');
  }],
  'teacher\'s part with a link': ['index.html?practice&seed=1', async (page) => {
    await waitForState(page, 'prompt');
    await page.locator('#teacher summary').click();
    await page.locator('#teacher-problems').fill('xx+5x+6\n2xx+3x+1');
    await page.locator('#teacher-cross').check();
    await page.waitForSelector('#teacher-copy:not([disabled])');
  }],
  'teacher\'s part with a set\'s link and its QR code': ['index.html', async (page) => {
    await waitForState(page, 'prompt');
    await page.locator('#teacher summary').click();
    await page.locator('#teacher-seed').fill('4711');
    await page.locator('#teacher-count').fill('200');
    await page.waitForSelector('#teacher-refused p');
    await page.locator('#teacher-count').fill('20');
    await page.waitForSelector('#teacher-qr .qr-code');
  }],
  'the QR code shown big': ['index.html?practice&seed=4711', async (page) => {
    await waitForState(page, 'prompt');
    await page.locator('#teacher summary').click();
    await page.locator('#teacher-qr-large').click();
    await page.waitForSelector('#qr-dialog .qr-code');
  }],
  'the sheet as it prints': ['index.html', async (page) => {
    await page.evaluate(() => { window.print = () => {}; });
    await waitForState(page, 'prompt');
    await page.locator('#teacher summary').click();
    await page.locator('#teacher-print').click();
    await page.waitForSelector('#sheet .qr-code', { state: 'attached' });
    await page.emulateMedia({ media: 'print' });
  }],
};

test('no axe violation in practice and in the teacher\'s part, in either theme, phone or wide', async () => {
  const found = [];
  for (const colorScheme of ['light', 'dark']) {
    for (const viewport of [{ width: 1280, height: 800 }, { width: 375, height: 740 }]) {
      for (const [name, [path, reach]] of Object.entries(practiceStates)) {
        const { page, context } = await openPage(path, { colorScheme, viewport });
        await reach(page);
        for (const violation of await violations(page)) found.push(`${colorScheme} ${viewport.width} ${name}: ${violation}`);
        await context.close();
      }
    }
  }
  assert.deepEqual(found, []);
});

test('no axe violation in any state, in either theme, on a phone or a wide screen', async () => {
  const found = [];
  for (const colorScheme of ['light', 'dark']) {
    for (const viewport of [{ width: 1280, height: 800 }, { width: 375, height: 740 }]) {
      for (const [name, reach] of Object.entries(states)) {
        const { page, context } = await openPage('index.html', { colorScheme, viewport });
        await reach(page);
        for (const violation of await violations(page)) found.push(`${colorScheme} ${viewport.width} ${name}: ${violation}`);
        await context.close();
      }
    }
    // A page that could not start.
    const context = await chromium.browser.newContext({ colorScheme });
    await context.route('**/plindor.wasm', (route) => route.fulfill({ status: 404 }));
    const page = await context.newPage();
    await page.goto(`${chromium.site.origin}/index.html`);
    await page.waitForSelector('#screen[data-state="failed"]');
    for (const violation of await violations(page)) found.push(`${colorScheme} failed: ${violation}`);
    await context.close();
  }
  assert.deepEqual(found, []);
});
