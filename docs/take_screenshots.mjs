// Takes the README's screenshots of the page mid-dialogue: `node docs/take_screenshots.mjs`
// after `make web`, from the repository's root. Headless Chromium draws Japanese only with a
// Japanese font installed (Debian: fonts-ipafont-gothic); without one the pictures show boxes.
import { launchChromium, serveSite } from '../tests/web/site.mjs';

const views = [
  { file: 'docs/page-1280x800.png', viewport: { width: 1280, height: 800 } },
  { file: 'docs/page-375x740.png', viewport: { width: 375, height: 740 }, isMobile: true, hasTouch: true },
];

const site = await serveSite();
const browser = await launchChromium();
for (const { file, ...options } of views) {
  const context = await browser.newContext({ ...options, deviceScaleFactor: 1 });
  const page = await context.newPage();
  await page.goto(`${site.origin}/index.html`);
  await page.waitForSelector('#screen[data-state="prompt"]');
  await page.locator('#line').fill('xx-5x-6');
  await page.keyboard.press('Enter');
  while (await page.locator('#screen').getAttribute('data-state') === 'pause') {
    await page.keyboard.press('Space');
  }
  // The second pass, stopped at its third pause.
  await page.locator('#line').fill('2xx+8x+8');
  await page.keyboard.press('Enter');
  for (let i = 0; i < 2; ++i) await page.keyboard.press('Space');
  await page.waitForSelector('#screen[data-state="pause"]');
  await page.screenshot({ path: file });
  await context.close();
}
await browser.close();
await site.close();
