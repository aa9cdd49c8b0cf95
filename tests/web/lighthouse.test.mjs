// Lighthouse on a phone and a desktop: accessibility, best practices and SEO each 100.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { serveSite } from './site.mjs';
import { audit } from './lighthouse_audit.mjs';

let site;

before(async () => {
  site = await serveSite();
});

after(async () => {
  await site?.close();
});

for (const formFactor of ['mobile', 'desktop']) {
  test(`Lighthouse on ${formFactor}: accessibility, best practices and SEO 100`, async () => {
    const { scores, failing } = await audit(`${site.origin}/index.html`, formFactor,
      ['accessibility', 'best-practices', 'seo']);
    assert.deepEqual({ scores, failing }, {
      scores: { accessibility: 100, 'best-practices': 100, seo: 100 }, failing: [],
    });
  });
}
