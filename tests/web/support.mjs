// Shared pieces of the browser tests: a static server for build-web/, the
// headless Chromium, the page's test hooks, a rules check for picking a
// legal pair from the board text, and a PNG reader for the blank-screen check.
import { execFileSync } from 'node:child_process';
import { cpSync, existsSync, mkdtempSync, readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize, resolve } from 'node:path';
import { gzipSync, inflateSync } from 'node:zlib';
import { chromium } from 'playwright-core';

export const webDir = resolve(process.env.TENFOLD_WEB_DIR ?? new URL('../../build-web', import.meta.url).pathname);

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.pack': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};
// The build's content-named files never change: a server may let browsers
// keep them for good; the rest is asked for again each time.
const hashed = /\.[0-9a-f]{12}\.(js|wasm|pack)$/;

// Serves a built page on a free loopback port, as a static host would;
// "/seed" is an empty page of the same origin, for setting local storage
// before the game loads. The returned site can be pointed at another build
// (`site.root = dir`), taken off the network (`site.down = true`: every
// connection is dropped, as for a player offline), made to answer one path
// with other bytes (`site.replace.set(path, bytes)`) and lists the paths
// asked for (`site.asked`). With gzip, files go out compressed, as most hosts
// send them.
export async function serve({ root = webDir, gzip = false } = {}) {
  const site = { root, down: false, replace: new Map(), asked: [] };
  const compressed = new Map();
  site.server = createServer((req, res) => {
    if (site.down) {
      req.socket.destroy();
      return;
    }
    const url = new URL(req.url, 'http://localhost');
    site.asked.push(url.pathname);
    if (url.pathname === '/seed') {
      res.writeHead(200, { 'content-type': 'text/html' });
      res.end('<!doctype html><title>seed</title><link rel="icon" href="data:,">');
      return;
    }
    const file = normalize(join(site.root, url.pathname === '/' ? 'index.html' : url.pathname));
    let body = site.replace.get(url.pathname);
    if (!body) {
      if (!file.startsWith(site.root) || !existsSync(file) || !statSync(file).isFile()) {
        res.writeHead(404);
        res.end();
        return;
      }
      body = readFileSync(file);
    }
    const headers = {
      'content-type': types[extname(file)] ?? 'application/octet-stream',
      'cache-control': hashed.test(file) ? 'public, max-age=31536000, immutable' : 'no-cache',
    };
    if (gzip && /\bgzip\b/.test(req.headers['accept-encoding'] ?? '')) {
      const key = `${file}:${body.length}`;
      if (!compressed.has(key)) compressed.set(key, gzipSync(body, { level: 9 }));
      body = compressed.get(key);
      headers['content-encoding'] = 'gzip';
    }
    headers['content-length'] = body.length;
    res.writeHead(200, headers);
    res.end(body);
  });
  await new Promise((ok) => site.server.listen(0, '127.0.0.1', ok));
  site.origin = `http://127.0.0.1:${site.server.address().port}`;
  return site;
}

function chromiumPath() {
  if (process.env.TENFOLD_CHROMIUM) return process.env.TENFOLD_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch {
      // try the next name
    }
  }
  throw new Error('no chromium on PATH (Debian: apt-get install chromium), or set TENFOLD_CHROMIUM');
}

// more: further Chromium switches ('--disable-3d-apis': no WebGL).
export async function launch(more = []) {
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    // No background traffic: the machine has no network beyond loopback.
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required', ...more],
  });
}

// A phone-shaped page with touch; pixelRatio: its devicePixelRatio; locale:
// the browser's language (navigator.languages), Chromium's own when absent.
export async function phone(browser, { pixelRatio = 1, locale } = {}) {
  const context = await browser.newContext({
    viewport: { width: 405, height: 720 }, deviceScaleFactor: pixelRatio, hasTouch: true, isMobile: true,
    ...(locale ? { locale } : {}),
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error' && !m.text().startsWith('Failed to load resource')) errors.push(m.text()); });
  page.on('response', (r) => { if (r.status() >= 400) errors.push(`${r.status()} ${r.url()}`); });
  return { context, page, errors };
}

export async function seed(page, origin, entries) {
  await page.goto(`${origin}/seed`);
  await page.evaluate((e) => {
    localStorage.clear();
    for (const [k, v] of Object.entries(e)) localStorage.setItem(k, v);
  }, entries);
}

export async function storage(page) {
  return page.evaluate(() => Object.fromEntries(Object.entries(localStorage)));
}

export const dump = (page) => page.evaluate(() => window.tenfold.dump());

// Waits until the game runs and its loading cover is gone; returns the
// page's clock at that moment (ms since navigation).
export async function waitReady(page, timeout = 30000) {
  await page.waitForFunction(() => {
    if (!window.tenfoldReady || !window.tenfold) return false;
    const d = window.tenfold.dump();
    return d && d.loading === false;
  }, null, { timeout, polling: 'raf' });
  return page.evaluate(() => performance.now());
}

export async function waitFor(page, predicate, what, timeout = 15000) {
  const start = Date.now();
  for (;;) {
    const d = await dump(page);
    if (predicate(d)) return d;
    if (Date.now() - start > timeout) throw new Error(`timed out waiting for ${what}; last dump: ${JSON.stringify(d)}`);
    await page.waitForTimeout(50);
  }
}

// A finger's tap at a target of the game ("cell:N" or a node path): asks the
// page where it is (a cell out of sight is scrolled in first, so ask again).
export async function tap(page, target) {
  let point;
  for (let attempt = 0; attempt < 30; attempt++) {
    point = await page.evaluate((t) => window.tenfold.point(t), target);
    if (!point.error) break;
    await page.waitForTimeout(50);
  }
  if (point.error) throw new Error(`cannot tap ${target}: ${point.error}`);
  await page.touchscreen.tap(point.x, point.y);
  await page.waitForTimeout(120);
}

// Waits for the home screen with the classic button free to touch (a pop-up
// over it fails the wait, naming what covers the button).
export async function toHome(page, timeout = 15000) {
  const start = Date.now();
  let last;
  while (Date.now() - start < timeout) {
    last = await page.evaluate(() => window.tenfold.point('MenuUI/Classic'));
    if (!last.error) return;
    await page.waitForTimeout(100);
  }
  throw new Error(`the home screen did not come free: ${last?.error}; ${JSON.stringify(await dump(page))}`);
}

// The saved-board text: one integer per position, a negative one cleared.
// Returns the first legal pair [a, b] by the game's rules: equal or adding up
// to 10, with only cleared cells between them in reading order or in the
// same column.
export function legalPair(boardText) {
  const cells = boardText.split(',').map(Number);
  const live = (i) => cells[i] > 0;
  const match = (a, b) => cells[a] === cells[b] || cells[a] + cells[b] === 10;
  for (let a = 0; a < cells.length; a++) {
    if (!live(a)) continue;
    for (let b = a + 1; b < cells.length; b++) {
      if (!live(b)) continue;
      if (match(a, b)) return [a, b];
      break;  // the next live cell in reading order is a's only row neighbour
    }
    for (let b = a + 9; b < cells.length; b += 9) {
      if (!live(b)) continue;
      if (match(a, b)) return [a, b];
      break;
    }
  }
  return null;
}

// Decodes an 8-bit RGB or RGBA PNG (what Chromium's screenshots are) and
// counts its distinct colours, sampled on a grid.
export function distinctColours(png) {
  let pos = 8;
  let width = 0, height = 0, channels = 0;
  const idat = [];
  while (pos < png.length) {
    const len = png.readUInt32BE(pos);
    const type = png.toString('ascii', pos + 4, pos + 8);
    const body = png.subarray(pos + 8, pos + 8 + len);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8) throw new Error('not an 8-bit PNG');
      channels = { 2: 3, 6: 4 }[body[9]];
      if (!channels) throw new Error(`PNG colour type ${body[9]} not handled`);
    } else if (type === 'IDAT') {
      idat.push(body);
    }
    pos += 12 + len;
  }
  const raw = inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x++) {
      const left = x >= channels ? pixels[y * stride + x - channels] : 0;
      const up = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const upLeft = y > 0 && x >= channels ? pixels[(y - 1) * stride + x - channels] : 0;
      let v = line[x];
      if (filter === 1) v += left;
      else if (filter === 2) v += up;
      else if (filter === 3) v += (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - upLeft;
        const pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
        v += pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      }
      pixels[y * stride + x] = v & 255;
    }
  }
  const colours = new Set();
  for (let y = 0; y < height; y += 4) {
    for (let x = 0; x < width; x += 4) {
      const i = y * stride + x * channels;
      colours.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
    }
  }
  return colours.size;
}

// Waits until the page's service worker is in charge of it (it registers
// after the game's first frame and the second data package), and with a
// version, until the worker in charge is that build's.
export async function waitForWorker(page, version = null, timeout = 30000) {
  const start = Date.now();
  for (;;) {
    const build = await page.evaluate(() => new Promise((resolve) => {
      const worker = navigator.serviceWorker.controller;
      if (!worker) {
        resolve(null);
        return;
      }
      navigator.serviceWorker.addEventListener('message', (e) => resolve(e.data?.tenfoldBuild ?? null), { once: true });
      worker.postMessage('tenfold-build');
      setTimeout(() => resolve(null), 500);
    }));
    if (build && (!version || build === version)) return build;
    if (Date.now() - start > timeout) throw new Error(`no service worker of build ${version ?? 'any'} in charge`);
    await page.waitForTimeout(200);
  }
}

// The player's connection gone (or back): the page and the worker both meet
// a dead network.
export async function setOffline(context, site, offline) {
  site.down = offline;
  await context.setOffline(offline);
}

// The built page again from the same inputs, differing only by `note`: what
// a new deployment is to the browser. Returns its folder and build version.
export function buildAgain(note) {
  const dir = mkdtempSync(join(tmpdir(), 'tenfold-web-'));
  // The icons are the same: their drawing is skipped when the stamp matches.
  cpSync(join(webDir, 'icons'), join(dir, 'icons'), { recursive: true });
  const tool = new URL('../../tools/web/webapp.py', import.meta.url).pathname;
  const out = execFileSync('python3', [tool, '--like', webDir, '--out', dir, '--note', note]).toString();
  const version = /build ([0-9a-f]+)/.exec(out)?.[1];
  if (!version) throw new Error(`webapp.py said: ${out}`);
  return { dir, version };
}

// A player who has launched the game before on a fixed day, played the
// tutorial, chosen a theme, taken the day's reward and played every mode (so
// "First Steps" is earned): the home screen and the games come up with no
// pop-up over them.
export const day = '2026-03-05';
export const query = `?--today=${day}`;
export const returning = {
  'tenfold:settings.json': JSON.stringify({
    version: 1,
    values: {
      MainIsFirstLaunchGame: { i: 1 }, GuideManager: { i: 1 }, _hasChooseTheme: { i: 1 },
      key__completeScrollSpeedGuide: { i: 1 },
      DailyRewardManager_rewardDate: { s: `${day} 12:00:00` }, _lastShowDateStr: { s: day },
      _playModeCount_Classic: { i: 5 }, _playModeCount_Dynamic: { i: 5 },
      _playModeCount_Survival: { i: 5 }, _playModeCount_Easy: { i: 5 },
      AchievementProgress_StartGame: { i: 1 }, AchievementState_1: { i: 1 },
    },
  }),
};

export async function startClassicFixedOpening(page) {
  await tap(page, 'MenuUI/Classic');
  await waitFor(page, (d) => d.screens.includes('ChooseLvInitUI') || d.screens.includes('GameUI'), 'the opening chooser');
  if ((await dump(page)).screens.includes('ChooseLvInitUI')) await tap(page, 'ChooseLvInitUI/BG/OneTo19');
  return waitFor(page, (d) => d.playing && d.board, 'a classic game');
}

