// The browser page's frame time (a benchmark, not a test):
//
//   node frames.mjs [--runs N] BUILT_DIR [OTHER_DIR ...]
//
// Plays the same short classic game in each built page (the fixed opening,
// eight pairs cleared by touch) and times each animation frame's work on the
// page's thread (the game's frame is one callback). Prints the median, 95th
// and 99th percentile over the game's frames, per run, the pages taking turns
// N times (default 3). Used to weigh compiler options: -Os made these frames
// a third slower than -O2 and -O3 (docs/performance.md).
import {
  launch, legalPair, phone, query, returning, seed, serve, startClassicFixedOpening, tap, toHome, waitFor, waitReady,
} from './support.mjs';

const args = process.argv.slice(2);
let runs = 3;
if (args[0] === '--runs') {
  runs = Number(args[1]);
  args.splice(0, 2);
}
if (args.length < 1 || !(runs >= 1)) {
  console.error('usage: node frames.mjs [--runs N] BUILT_DIR [OTHER_DIR ...]');
  process.exit(2);
}

function timeFrames() {
  const raf = window.requestAnimationFrame.bind(window);
  window.frameTimes = [];
  window.requestAnimationFrame = (callback) => raf((time) => {
    const start = performance.now();
    callback(time);
    if (window.timingFrames) window.frameTimes.push(performance.now() - start);
  });
}

async function play(dir) {
  const site = await serve({ root: dir });
  const browser = await launch();
  try {
    const { page } = await phone(browser);
    await page.addInitScript(timeFrames);
    await seed(page, site.origin, returning);
    await page.goto(`${site.origin}/${query}&--no-min-loading`);
    await waitReady(page);
    await toHome(page);
    let { board } = await startClassicFixedOpening(page);
    await page.evaluate(() => { window.timingFrames = true; });
    for (let move = 0; move < 8; move++) {
      const pair = legalPair(board);
      if (!pair) break;
      await tap(page, `cell:${pair[0]}`);
      await tap(page, `cell:${pair[1]}`);
      ({ board } = await waitFor(page, (d) => {
        const cells = d.board.split(',').map(Number);
        return !(cells[pair[0]] > 0 && cells[pair[1]] > 0);
      }, `cells ${pair} cleared`));
      await page.waitForTimeout(300);
    }
    const times = (await page.evaluate(() => window.frameTimes)).sort((a, b) => a - b);
    const at = (q) => times[Math.min(times.length - 1, Math.floor(times.length * q))];
    return { frames: times.length, median: at(0.5), p95: at(0.95), p99: at(0.99) };
  } finally {
    await browser.close();
    site.server.close();
  }
}

const results = args.map(() => []);
for (let i = 0; i < runs; i++) {
  for (let j = 0; j < args.length; j++) results[j].push(await play(args[j]));
}
const ms = (v) => v.toFixed(2);
for (let j = 0; j < args.length; j++) {
  console.log(`${args[j]}: frame ms, median / p95 / p99 (frames), each run:`);
  for (const r of results[j]) console.log(`  ${ms(r.median)} / ${ms(r.p95)} / ${ms(r.p99)} (${r.frames})`);
}
