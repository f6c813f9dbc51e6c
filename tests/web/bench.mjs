// The web page's figures in headless chromium (software WebGL), as JSON on stdout:
// a first visit's bytes and its time from navigation to the first menu frame, then frame
// times over 30 s of autoplay at 1280x720, and the module's size.
//   node bench.mjs URL WEB_BUILD [SECONDS]
import { statSync } from 'node:fs';
import { join } from 'node:path';
import { launch, waitFor } from './browser.mjs';

const [url, web, secondsArg] = process.argv.slice(2);
const seconds = Number(secondsArg ?? 30);
const browser = await launch(); // a fresh profile: nothing cached, nothing stored
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 720 });
  await page.goto(url + '?autoplay&world=1&level=1&mute');
  await page.waitForFunction(() => window.zorbletMenuShownAt !== undefined, { timeout: 60000 });
  const visit = await page.evaluate(() => {
    const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
    return { menuMs: window.zorbletMenuShownAt, bytes: entries.reduce((n, e) => n + e.transferSize, 0) };
  });
  await waitFor(page, 'play', (s) => s.screen === 2 && s.playState === 2, 60000);
  const intervals = await page.evaluate((seconds) => new Promise((resolve) => {
    const times = [];
    const end = performance.now() + seconds * 1000;
    const tick = (t) => {
      times.push(t);
      if (t < end) requestAnimationFrame(tick);
      else resolve(times.slice(1).map((x, i) => x - times[i]));
    };
    requestAnimationFrame(tick);
  }), seconds);
  const sorted = [...intervals].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  console.log(JSON.stringify({
    first_visit_bytes: visit.bytes,
    navigation_to_menu_ms: visit.menuMs,
    frames: intervals.length,
    seconds,
    median_fps: 1000 / at(0.5),
    mean_fps: intervals.length / seconds,
    p99_frame_ms: at(0.99),
    module_bytes: statSync(join(web, 'zorblet.wasm')).size,
    resources_bytes: statSync(join(web, 'zorblet.data')).size,
  }));
} finally {
  await browser.close();
}
