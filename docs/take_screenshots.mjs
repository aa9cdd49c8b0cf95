// Takes the README's screenshots of the page: `node docs/take_screenshots.mjs` after
// `make web`, from the repository's root. Headless Chromium draws Japanese only with a
// Japanese font installed (Debian: fonts-noto-cjk); without one the pictures show boxes.
import { launchChromium, serveSite } from '../tests/web/site.mjs';

const views = [
  { name: '1280x800', viewport: { width: 1280, height: 800 } },
  { name: '375x740', viewport: { width: 375, height: 740 }, isMobile: true, hasTouch: true },
];

const site = await serveSite();
const browser = await launchChromium();
for (const colorScheme of ['light', 'dark']) {
  for (const { name, ...options } of views) {
    const context = await browser.newContext({ ...options, colorScheme, deviceScaleFactor: 1 });
    const page = await context.newPage();
    await page.goto(`${site.origin}/index.html?tasukigake`);
    await page.waitForSelector('#screen[data-state="prompt"]');
    // A pass of the cross method, whole, with its graph beside it or under it.
    await page.locator('#line').fill('2xx+3x+1');
    await page.keyboard.press('Enter');
    while (await page.locator('#screen').getAttribute('data-state') === 'pause') {
      await page.keyboard.press('Space');
    }
    await page.locator('#graph').scrollIntoViewIfNeeded();
    if (options.isMobile) await page.evaluate(() => window.scrollBy(0, 120));
    await page.screenshot({ path: `docs/page-${name}-${colorScheme}.png` });
    await context.close();
  }
}
// A practice set in the light theme: a problem answered right after a wrong try, with its graph.
for (const { name, ...options } of views) {
  const context = await browser.newContext({ ...options, colorScheme: 'light', deviceScaleFactor: 1 });
  const page = await context.newPage();
  await page.goto(`${site.origin}/index.html?practice&seed=4711`);
  for (const answer of ['5(x+5)(x-6)', '5(x+6)(x-5)']) {
    await page.waitForSelector('#screen[data-state="prompt"]');
    await page.locator('#line').fill(answer);
    await page.keyboard.press('Enter');
  }
  await page.waitForSelector('#graph:not([hidden])');
  await page.locator('#line').scrollIntoViewIfNeeded();
  if (options.isMobile) await page.evaluate(() => window.scrollBy(0, 200));
  await page.screenshot({ path: `docs/practice-${name}-light.png` });
  await context.close();
}
// The keypad on a phone and a tablet: the first answer of a practice set tapped, before 確定.
for (const [name, viewport] of [['375x740', { width: 375, height: 740 }], ['768x1024', { width: 768, height: 1024 }]]) {
  const context = await browser.newContext({
    viewport, isMobile: true, hasTouch: true, colorScheme: 'light', deviceScaleFactor: 1,
  });
  const page = await context.newPage();
  await page.goto(`${site.origin}/index.html?practice&seed=4711`);
  await page.waitForSelector('#screen[data-state="prompt"]');
  for (const key of ['かっこ', 'エックス', 'プラス', '7', 'かっこ閉じ', '２乗']) {
    await page.locator('#keypad').getByRole('button', { name: key, exact: true }).tap();
  }
  await page.screenshot({ path: `docs/keypad-${name}-light.png` });
  await context.close();
}
await browser.close();
await site.close();
