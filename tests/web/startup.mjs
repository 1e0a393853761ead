// The browser page's start-up figures (a benchmark, not a test):
//
//   node startup.mjs [--runs N] BUILT_DIR [BASE_DIR]
//
// For each built page: the bytes before the first frame and of the whole
// page, each file gzip-compressed as a host sends it (tools/web/page-size.py),
// and the time from the navigation to the end of the first interactive frame
// (the first animation frame after which the game's dump says the loading
// cover is down, its minimum second waived), cold: a fresh browser each run,
// so no cache or compiled code is left from the one before, served
// gzip-compressed on loopback (compressed before the runs, as a host keeps
// its files). With a second folder (bench/web builds
// main's), the two take turns, N runs each (default 5), and the medians are
// printed side by side. The figures go to BUILT_DIR/shots/startup.json too.
import { execFileSync } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { launch, phone, query, returning, seed, serve, waitReady } from './support.mjs';

const args = process.argv.slice(2);
let runs = 5;
if (args[0] === '--runs') {
  runs = Number(args[1]);
  args.splice(0, 2);
}
if (args.length < 1 || args.length > 2 || !(runs >= 1)) {
  console.error('usage: node startup.mjs [--runs N] BUILT_DIR [BASE_DIR]');
  process.exit(2);
}
const dirs = args.map((d) => resolve(d));
const sizeTool = new URL('../../tools/web/page-size.py', import.meta.url).pathname;

// The end of the first animation frame that leaves the loading cover down,
// taken inside the page: the same for a page of any build.
function markFirstInteractiveFrame() {
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => raf((time) => {
    callback(time);
    if (window.firstInteractiveFrameAt === undefined && window.tenfoldReady && window.tenfold) {
      const state = window.tenfold.dump();
      if (state && state.loading === false) window.firstInteractiveFrameAt = performance.now();
    }
  });
}

async function coldStart(site) {
  const browser = await launch();
  try {
    const { page } = await phone(browser);
    await page.addInitScript(markFirstInteractiveFrame);
    await seed(page, site.origin, returning);
    await page.goto(`${site.origin}/${query}&--no-min-loading`);
    await waitReady(page);
    return await page.evaluate(() => window.firstInteractiveFrameAt);
  } finally {
    await browser.close();
  }
}

// Every file of the page asked for once, so the server has compressed it.
async function warm(site, dir) {
  for (const name of Object.keys(JSON.parse(execFileSync('python3', [sizeTool, dir, '--json']).toString()).files)) {
    const response = await fetch(`${site.origin}/${name}`, { headers: { 'accept-encoding': 'gzip' } });
    await response.arrayBuffer();
  }
}

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[s.length >> 1] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

const sites = await Promise.all(dirs.map((dir) => serve({ root: dir, gzip: true })));
for (let j = 0; j < dirs.length; j++) await warm(sites[j], dirs[j]);
const times = dirs.map(() => []);
for (let i = 0; i < runs; i++) {
  for (let j = 0; j < dirs.length; j++) times[j].push(await coldStart(sites[j]));
}
for (const site of sites) site.server.close();

const rows = dirs.map((dir, j) => {
  const size = JSON.parse(execFileSync('python3', [sizeTool, dir, '--json']).toString());
  return {
    dir,
    first_frame_bytes: size.first_frame_bytes,
    whole_page_bytes: size.whole_page_bytes,
    first_interactive_ms: Math.round(median(times[j])),
    runs_ms: times[j].map(Math.round),
  };
});
const mb = (n) => `${(n / 1e6).toFixed(2)} MB`;
const targets = { first_frame_bytes: 1.5e6, whole_page_bytes: 2.8e6, first_interactive_ms: 350 };
console.log(`browser start-up, ${runs} cold run(s) each${dirs.length > 1 ? ', taking turns' : ''}:`);
console.log(['figure', ...rows.map((r, j) => (j ? 'base' : 'this build')), 'target'].join(' | '));
for (const [key, label, show, target] of [
  ['first_frame_bytes', 'bytes before the first frame (gzip)', mb, `< ${mb(targets.first_frame_bytes)}`],
  ['whole_page_bytes', 'whole page (gzip)', mb, `< ${mb(targets.whole_page_bytes)}`],
  ['first_interactive_ms', 'first interactive frame, cold (median)', (v) => `${(v / 1000).toFixed(3)} s`,
    `< ${(targets.first_interactive_ms / 1000).toFixed(2)} s`],
]) {
  console.log([label, ...rows.map((r) => show(r[key])), target].join(' | '));
}
for (const r of rows) console.log(`  ${r.dir}: runs ${r.runs_ms.join(', ')} ms`);
const shots = join(dirs[0], 'shots');
mkdirSync(shots, { recursive: true });
writeFileSync(join(shots, 'startup.json'), JSON.stringify(rows, null, 1) + '\n');
