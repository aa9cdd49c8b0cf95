// Lighthouse against the system Chromium, as the page's tests and its benchmark run it.
import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';
import desktopConfig from 'lighthouse/core/config/desktop-config.js';

// The scores (0 to 100) of the categories for the address, on a phone or a desktop.
export async function audit(address, formFactor, categories) {
  const chrome = await chromeLauncher.launch({
    chromePath: process.env.PLINDOR_CHROMIUM ?? '/usr/bin/chromium',
    chromeFlags: ['--headless=new', '--no-sandbox', '--disable-gpu', '--no-first-run'],
  });
  try {
    const config = formFactor === 'desktop' ? desktopConfig : undefined;
    const result = await lighthouse(address, {
      port: chrome.port, output: 'json', logLevel: 'error', onlyCategories: categories,
    }, config);
    const scores = {};
    const failing = [];
    for (const name of categories) {
      const category = result.lhr.categories[name];
      scores[name] = Math.round(category.score * 100);
      for (const ref of category.auditRefs) {
        const found = result.lhr.audits[ref.id];
        if (ref.weight > 0 && found.score !== null && found.score < 1) failing.push(`${name}/${ref.id}`);
      }
    }
    return { scores, failing };
  } finally {
    await chrome.kill();
  }
}
