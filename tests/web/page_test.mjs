// The web page in headless chromium: it loads cleanly, draws the menu like the desktop game,
// plays by touch, plays a schedule to the simulator's score, and keeps the progress.
//
// Environment (tests/web/run.sh sets it): ZORBLET_URL (the page), ZORBLET_SIM (native
// zorblet-sim), ZORBLET_SCHEDULES, ZORBLET_DESKTOP_MENU (the desktop's menu frame at
// 1280x720, PNG), ZORBLET_SHOTS (a folder for the screenshots).
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launch, status, waitFor } from './browser.mjs';

const url = process.env.ZORBLET_URL;
const shots = process.env.ZORBLET_SHOTS ?? mkdtempSync(join(tmpdir(), 'zorblet-shots-'));
mkdirSync(shots, { recursive: true });
const pause = (ms) => new Promise((r) => setTimeout(r, ms));

// One profile for the whole file: the reload and closed-tab cases read what the autoplay
// case saved. The touch case gets a context of its own (an empty store).
const profile = mkdtempSync(join(tmpdir(), 'zorblet-profile-'));
const browser = await launch(profile);
after(() => browser.close());

async function openPage(query = '', viewport = { width: 1280, height: 720 }, context = browser) {
  const page = await context.newPage();
  const problems = [];
  page.on('console', (m) => { if (m.type() === 'error') problems.push(m.text()); });
  page.on('pageerror', (e) => problems.push(e.message));
  page.on('requestfailed', (r) => problems.push(`request failed: ${r.url()}`));
  await page.setViewport({ hasTouch: true, ...viewport });
  await page.goto(url + query);
  return { page, problems };
}

// Mean absolute difference of two pictures scaled to 64x36 (0..255), and the spread of the
// first one's brightness (a blank frame has none), measured by the browser's own decoder.
async function comparePictures(page, a, b) {
  return page.evaluate(async (a, b) => {
    const load = (data) => new Promise((resolve, reject) => {
      const img = new Image();
      img.onload = () => resolve(img);
      img.onerror = reject;
      img.src = 'data:image/png;base64,' + data;
    });
    const pixels = async (data) => {
      const c = new OffscreenCanvas(64, 36);
      const g = c.getContext('2d');
      g.drawImage(await load(data), 0, 0, 64, 36);
      return g.getImageData(0, 0, 64, 36).data;
    };
    const pa = await pixels(a), pb = await pixels(b);
    let diff = 0, sum = 0, sum2 = 0, n = 0;
    for (let i = 0; i < pa.length; i += 4) {
      for (let k = 0; k < 3; ++k) diff += Math.abs(pa[i + k] - pb[i + k]);
      const y = (pa[i] + pa[i + 1] + pa[i + 2]) / 3;
      sum += y; sum2 += y * y; ++n;
    }
    return { diff: diff / (3 * n), spread: Math.sqrt(sum2 / n - (sum / n) ** 2) };
  }, a, b);
}

function simulate(world, level) {
  const file = join(process.env.ZORBLET_SCHEDULES, `w${world}_l${String(level).padStart(2, '0')}.txt`);
  const inputs = readFileSync(file, 'utf8').split('\n').filter((l) => !l.startsWith('#')).join('').replace(/\s/g, '');
  const out = execFileSync(process.env.ZORBLET_SIM,
    ['play', '--world', String(world), '--level', String(level), '--inputs', inputs], { encoding: 'utf8' });
  return JSON.parse(out.trim().split('\n').pop());
}

test('the page loads with no console error and draws the menu like the desktop game', async () => {
  const { page, problems } = await openPage();
  await waitFor(page, 'the main menu', (s) => s.screen === 1 && s.steps >= 60);
  const shot = await page.screenshot({ encoding: 'base64', path: join(shots, 'menu-1280x720.png') });
  const desktop = readFileSync(process.env.ZORBLET_DESKTOP_MENU).toString('base64');
  const { diff, spread } = await comparePictures(page, shot, desktop);
  assert.ok(spread > 20, `the menu frame looks blank (brightness spread ${spread.toFixed(1)})`);
  assert.ok(diff < 24, `the menu frame is far from the desktop's (mean difference ${diff.toFixed(1)})`);
  assert.deepEqual(problems, []);
  await page.close();
});

test('taps reach world 1 level 1 and a tap in play jumps', async () => {
  const context = await browser.createBrowserContext(); // an empty store
  const { page, problems } = await openPage('', { width: 1280, height: 720 }, context);
  await waitFor(page, 'the main menu', (s) => s.screen === 1 && s.steps >= 60);
  // Play, World 1, level 1 (where the 1280x720 layout puts them).
  for (const [x, y] of [[640, 357], [640, 408], [253, 100]]) {
    await page.touchscreen.tap(x, y);
    await pause(1200);
  }
  await waitFor(page, 'the level', (s) => s.screen === 2);
  // Taps start the run (past the tutorial); one more, once running, jumps.
  for (let i = 0; i < 10 && (await status(page)).playState !== 2; ++i) {
    await page.touchscreen.tap(320, 400);
    await pause(700);
  }
  assert.equal((await status(page)).playState, 2, 'the run did not start');
  await page.touchscreen.tap(320, 400);
  await waitFor(page, 'a jump', (s) => s.jumping, 2000);
  await page.screenshot({ path: join(shots, 'jump-1280x720.png') });

  // The tab hidden: no steps, the sound suspended, the run paused; shown again, it waits.
  const setHidden = (hidden) => page.evaluate((hidden) => {
    Object.defineProperty(document, 'hidden', { value: hidden, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await setHidden(true);
  const hidden = await status(page);
  await pause(500);
  assert.equal((await status(page)).steps, hidden.steps, 'a hidden tab runs no steps');
  await waitFor(page, 'the pause', (s) => s.paused, 2000);
  assert.equal(await page.evaluate(() => Module.SDL2.audioContext.state), 'suspended');
  await setHidden(false);
  await waitFor(page, 'steps again', (s) => s.steps > hidden.steps, 2000);
  assert.equal((await status(page)).paused, true, 'the run waits for the player');
  assert.deepEqual(problems, []);
  await context.close();
});

test('world 1 level 1 by its schedule ends with the simulator\'s score, and the record stays', async (t) => {
  const expected = simulate(1, 1);
  assert.equal(expected.result, 'complete');
  const { page, problems } = await openPage('?autoplay&world=1&level=1&mute');
  const complete = await waitFor(page, 'the level complete', (s) => s.screen === 2 && s.playState >= 4, 60000);
  assert.equal(complete.score, expected.score);
  const recorded = await waitFor(page, 'the record', (s) => s.best > 0, 30000);
  assert.equal(recorded.best, expected.finalScore);
  assert.equal(recorded.levelState, expected.levelState);
  await waitFor(page, 'the copy to IndexedDB', () => true);
  await page.waitForFunction(() => Module.zorbletPersistIdle(), { timeout: 10000 });
  await page.close();
  assert.deepEqual(problems, []);

  await t.test('a reload keeps the record and opens level 2', async () => {
    const { page } = await openPage();
    const s = await waitFor(page, 'the menu', (s) => s.screen === 1);
    assert.equal(s.best, expected.finalScore);
    assert.equal(s.levelState, expected.levelState);
    const next = await status(page, 1, 2);
    assert.equal(next.levelState, 0, 'level 2 is open');
    await page.close();
  });

  await t.test('so does a new tab after every tab was closed', async () => {
    for (const p of await browser.pages()) await p.close();
    const { page } = await openPage();
    const s = await waitFor(page, 'the menu', (s) => s.screen === 1);
    assert.equal(s.best, expected.finalScore);
    await page.close();
  });

  await t.test('a store the browser damaged is set aside and the game starts afresh', async () => {
    let { page } = await openPage();
    await waitFor(page, 'the menu', (s) => s.screen === 1);
    await page.evaluate(() => {
      FS.writeFile('/progress/UserDefault.xml', '<?xml version="1.0"?><userDefaultRoot><entry key=');
      Module.zorbletPersist();
    });
    await page.waitForFunction(() => Module.zorbletPersistIdle(), { timeout: 10000 });
    await page.close();
    const reopened = await openPage();
    page = reopened.page;
    const s = await waitFor(page, 'the menu', (s) => s.screen === 1);
    assert.equal(s.best, 0, 'a fresh record');
    const files = await page.evaluate(() => FS.readdir('/progress'));
    assert.ok(files.some((f) => f.startsWith('UserDefault.xml') && f !== 'UserDefault.xml'),
      `the damaged file is kept aside: ${files}`);
    assert.deepEqual(reopened.problems, []);
    await page.close();
  });
});

test('screenshots at a phone\'s 2400x1080 and at 1280x720', async () => {
  for (const [name, viewport] of [
    ['phone-2400x1080', { width: 800, height: 360, deviceScaleFactor: 3, isMobile: true }],
    ['1280x720', { width: 1280, height: 720 }],
  ]) {
    const { page, problems } = await openPage('', viewport);
    await waitFor(page, 'the menu', (s) => s.screen === 1 && s.steps >= 60);
    const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    assert.deepEqual(size, [viewport.width * (viewport.deviceScaleFactor ?? 1),
      viewport.height * (viewport.deviceScaleFactor ?? 1)], 'the canvas fills the window');
    await page.screenshot({ path: join(shots, `menu-${name}.png`) });
    // Turned and resized: the screens are laid out again for the new shape.
    await page.setViewport({ ...viewport, width: viewport.height * 2, height: viewport.height });
    await pause(800);
    await page.screenshot({ path: join(shots, `menu-${name}-resized.png`) });
    const resized = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    assert.equal(resized[0], viewport.height * 2 * (viewport.deviceScaleFactor ?? 1));
    assert.deepEqual(problems, []);
    await page.close();
  }
});
