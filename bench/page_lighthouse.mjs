// Lighthouse's four scores for the page, on a phone and on a desktop, against the system
// Chromium: `node bench/page_lighthouse.mjs` after `make web`. Performance is noisy on a
// shared machine, so it is recorded here rather than tested.
import { serveSite } from '../tests/web/site.mjs';
import { audit } from '../tests/web/lighthouse_audit.mjs';

const site = await serveSite();
for (const formFactor of ['mobile', 'desktop']) {
  const { scores } = await audit(`${site.origin}/index.html`, formFactor,
    ['performance', 'accessibility', 'best-practices', 'seo']);
  console.log(`${formFactor}: ${Object.entries(scores).map(([name, score]) => `${name} ${score}`).join(', ')}`);
}
await site.close();
