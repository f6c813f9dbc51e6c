// Starts Debian's chromium (or $CHROMIUM) headless for the page tests and the benchmark.
import puppeteer from 'puppeteer-core';
import { execFileSync } from 'node:child_process';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {}
  }
  throw new Error('no chromium on PATH (scripts/setup.sh installs it; CHROMIUM names another)');
}

// A fresh profile each launch unless one is given (a reload test reuses its own).
export async function launch(userDataDir) {
  const args = [
    '--headless=new', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--autoplay-policy=no-user-gesture-required',
    // WebGL on the CPU (SwiftShader), as on a machine without a GPU.
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    // Timers and frames of a page that looks hidden to headless chromium keep running.
    '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
    '--disable-backgrounding-occluded-windows',
  ];
  // Chromium refuses to start as root without it; other users keep the sandbox.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({
    executablePath: findChromium(),
    headless: true,
    args,
    userDataDir: userDataDir ?? mkdtempSync(join(tmpdir(), 'zorblet-chromium-')),
  });
}

// The page's own report (web_main.cpp, zorblet_status), {} before the game has started.
export function status(page, world = 1, level = 1) {
  return page.evaluate((w, l) => (window.zorbletStartedAt
    ? JSON.parse(UTF8ToString(Module._zorblet_status(w, l))) : {}), world, level);
}

export async function waitFor(page, what, predicate, timeoutMs = 30000, world = 1, level = 1) {
  const start = Date.now();
  let last = {};
  while (Date.now() - start < timeoutMs) {
    last = await status(page, world, level);
    if (predicate(last)) return last;
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error(`timed out waiting for ${what}; last status ${JSON.stringify(last)}`);
}
