// What the browser tests and the benchmark share: the built site served from 127.0.0.1 and
// Debian's Chromium, headless, driven by playwright-core.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { chromium } from 'playwright-core';

export const siteFolder = process.env.PLINDOR_SITE ?? 'build-web/site';

// Runs in the page before its script: each core the page makes goes through `change` first.
function changeEachCore(change) {
  let create;
  Object.defineProperty(window, 'createPlindor', {
    configurable: true,
    set(value) { create = value; },
    get() { return (...args) => create(...args).then(change); },
  });
}

// An init script (for addInitScript) that hands each core the page makes to `change`, which runs
// in the page and returns the core the page gets.
export function coreChangedBy(change) {
  return { content: `(${changeEachCore})(${change});` };
}

const types = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

// Serves the site's files, and nothing outside its folder, on a free port of 127.0.0.1.
export async function serveSite(folder = siteFolder) {
  const requested = [];
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    requested.push(path);
    const file = normalize(join(folder, path === '/' ? 'index.html' : path));
    if (!file.startsWith(normalize(folder))) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, { 'content-type': types[extname(file)] ?? 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const origin = `http://127.0.0.1:${server.address().port}`;
  return { origin, requested, close: () => new Promise((resolve) => server.close(resolve)) };
}

export function launchChromium() {
  return chromium.launch({
    executablePath: process.env.PLINDOR_CHROMIUM ?? '/usr/bin/chromium',
    args: [
      '--disable-gpu',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--no-first-run',
      '--no-sandbox',
    ],
  });
}

// Runs in the page: `count` passes of `typed`, each the line, Enter and a key at every pause,
// with synthetic keys in the page's own thread, so that a long visit takes seconds.
export function typePasses([typed, count]) {
  const key = (target, name) => target.dispatchEvent(
    new KeyboardEvent('keydown', { key: name, bubbles: true, cancelable: true }));
  const screen = document.getElementById('screen');
  for (let i = 0; i < count; ++i) {
    const line = document.getElementById('line');
    line.value = typed;
    key(line, 'Enter');
    while (screen.dataset.state === 'pause') key(document.body, 'a');
  }
}
