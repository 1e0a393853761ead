// The page as an installed web app: it plays offline once visited, picks up
// a new build on the next load without losing the player's games, survives a
// damaged offline copy and a broken manifest, and offers to install itself.
import assert from 'node:assert/strict';
import { readFileSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import {
  buildAgain, launch, legalPair, phone, query, returning, seed, serve, setOffline, startClassicFixedOpening,
  storage, tap, toHome, waitFor, waitForWorker, waitReady, webDir,
} from './support.mjs';

let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser?.close();
});

// A fresh site per test: each one takes its server off the network or swaps
// what it serves.
async function visit(t) {
  const site = await serve();
  t.after(() => site.server.close());
  const player = await phone(browser);
  t.after(() => player.context.close());
  await seed(player.page, site.origin, returning);
  return { site, ...player };
}

async function start(page, site, extra = '') {
  await page.goto(`${site.origin}/${query}${extra}`);
  await waitReady(page);
  await toHome(page);
}

// The second data package has come and the game took it: the music plays.
const music = (page) => waitFor(page, (d) => typeof d.music === 'string', 'the music, from the second data package');

async function playAMove(page) {
  const opening = await startClassicFixedOpening(page);
  const pair = legalPair(opening.board);
  assert.ok(pair, `no legal pair on ${opening.board}`);
  await tap(page, `cell:${pair[0]}`);
  await tap(page, `cell:${pair[1]}`);
  return waitFor(page, (d) => {
    const cells = d.board.split(',').map(Number);
    return cells[pair[0]] < 0 && cells[pair[1]] < 0;
  }, `cells ${pair} cleared`);
}

// The build's list of files, as its service worker holds it.
function buildList(dir) {
  const worker = readFileSync(join(dir, 'sw.js'), 'utf8');
  return JSON.parse(/const BUILD = (\{.*?\n\});/s.exec(worker)[1]);
}

test('once visited, the game starts offline, plays a move and has its music', async (t) => {
  const { context, page, site, errors } = await visit(t);
  await start(page, site);
  await music(page);
  await waitForWorker(page);

  await setOffline(context, site, true);
  await page.reload();
  await waitReady(page);
  await toHome(page);
  const moved = await playAMove(page);
  assert.ok(moved.score > 0, 'the move scored');
  assert.ok((await music(page)).music, 'the music plays offline too');
  assert.deepEqual(errors.filter((e) => !/ERR_INTERNET_DISCONNECTED|net::/.test(e)), []);
});

test('a new build is picked up by the next load, and the saves are kept', async (t) => {
  const { context, page, site } = await visit(t);
  await start(page, site);
  await waitForWorker(page);
  const first = await page.evaluate(() => window.tenfoldBuild);
  assert.equal(first, buildList(webDir).version);
  const moved = await playAMove(page);
  await page.waitForTimeout(1500);  // the store's one-second write
  const saves = await storage(page);

  const next = buildAgain('an update');
  t.after(() => rmSync(next.dir, { recursive: true, force: true }));
  assert.notEqual(next.version, first);
  site.root = next.dir;
  await page.reload();
  await waitReady(page);
  assert.equal(await page.evaluate(() => window.tenfoldBuild), next.version, 'the load after the update runs it');
  await toHome(page);
  await tap(page, 'MenuUI/Classic');
  const continued = await waitFor(page, (d) => d.playing && d.board, 'the continued game');
  assert.equal(continued.board, moved.board, 'the game in progress is the same');
  assert.equal(continued.score, moved.score);
  assert.deepEqual(Object.keys(await storage(page)).sort(), Object.keys(saves).sort(), 'every save entry is there');

  // The new build's worker takes over and keeps the new build for offline play.
  await waitForWorker(page, next.version);
  await setOffline(context, site, true);
  await page.reload();
  await waitReady(page);
  assert.equal(await page.evaluate(() => window.tenfoldBuild), next.version, 'offline, the new build');
  const kept = await page.evaluate(() => caches.keys());
  assert.ok(kept.every((n) => [`tenfold-${first}`, `tenfold-${next.version}`].includes(n)), kept.join(', '));
});

test('a damaged offline copy is noticed and the network serves the good file', async (t) => {
  const { context, page, site, errors } = await visit(t);
  await start(page, site);
  await music(page);
  await waitForWorker(page);
  // The code cut in half, the second data package gone.
  const damaged = await page.evaluate(async () => {
    const cache = await caches.open((await caches.keys()).find((n) => n.startsWith('tenfold-')));
    const keys = await cache.keys();
    const wasm = keys.find((r) => r.url.endsWith('.wasm'));
    const more = keys.find((r) => r.url.includes('/tenfold-more.'));
    const whole = await (await cache.match(wasm)).arrayBuffer();
    await cache.put(wasm, new Response(whole.slice(0, whole.byteLength >> 1), { headers: { 'content-type': 'application/wasm' } }));
    await cache.delete(more);
    return { wasm: wasm.url, more: more.url };
  });

  await page.reload();
  await waitReady(page);
  await toHome(page);
  await music(page);
  // The worker put the good copies back: offline play works again.
  const list = buildList(webDir).files;
  const cachedSizes = await page.evaluate(async (urls) => {
    const out = [];
    for (const url of urls) out.push((await (await caches.match(url))?.arrayBuffer())?.byteLength ?? null);
    return out;
  }, [damaged.wasm, damaged.more]);
  const listed = (url) => list.find((f) => url.endsWith(`/${f.url}`)).size;
  assert.deepEqual(cachedSizes, [listed(damaged.wasm), listed(damaged.more)]);

  await setOffline(context, site, true);
  await page.reload();
  await waitReady(page);
  await toHome(page);
  await music(page);
  assert.deepEqual(errors.filter((e) => !/net::/.test(e)), []);
});

test('a broken manifest stops neither the game nor its offline copy', async (t) => {
  const { context, page, site, errors } = await visit(t);
  const manifest = readFileSync(join(webDir, 'manifest.webmanifest'));
  site.replace.set('/manifest.webmanifest', manifest.subarray(0, manifest.length >> 1));
  await start(page, site);
  await music(page);
  await waitForWorker(page);
  await setOffline(context, site, true);
  await page.reload();
  await waitReady(page);
  await toHome(page);
  // Chromium says what it thinks of the manifest; the game says nothing.
  assert.deepEqual(errors.filter((e) => !/manifest|Manifest|net::/.test(e)), []);
});

test('Chromium reads the manifest whole and finds the page installable', async (t) => {
  const { page, site } = await visit(t);
  await start(page, site);
  await waitForWorker(page);
  const cdp = await page.context().newCDPSession(page);
  const { errors: problems, data } = await cdp.send('Page.getAppManifest');
  assert.deepEqual(problems, []);
  const manifest = JSON.parse(data);
  assert.equal(manifest.display, 'standalone');
  assert.equal(manifest.orientation, 'portrait');
  assert.equal(manifest.short_name, 'Tenfold');
  assert.match(manifest.name, /十全十美/);
  assert.equal(manifest.start_url, './');
  // The page's bar colour is the manifest's.
  const themeColour = await page.evaluate(() => document.querySelector('meta[name=theme-color]').content);
  assert.equal(manifest.theme_color, themeColour);
  assert.match(manifest.background_color, /^#[0-9A-Fa-f]{6}$/);
  // Every icon is there, a PNG of the size it claims; one is maskable.
  for (const icon of manifest.icons) {
    const png = Buffer.from(await page.evaluate(async (src) => [...new Uint8Array(await (await fetch(src)).arrayBuffer())], icon.src));
    assert.equal(png.toString('ascii', 1, 4), 'PNG', icon.src);
    assert.equal(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, icon.sizes, icon.src);
  }
  assert.deepEqual(manifest.icons.map((i) => `${i.sizes} ${i.purpose}`).sort(),
    ['192x192 any', '512x512 any', '512x512 maskable']);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors.filter((e) => e.errorId !== 'in-incognito'), []);
});

// What Chromium hands the page when it would install it: an event whose
// prompt() shows its dialog. Made by hand here (headless Chromium never
// offers), with a prompt that only counts.
async function offerInstall(page) {
  await page.evaluate(() => {
    const offer = new Event('beforeinstallprompt', { cancelable: true });
    window.installPrompts = 0;
    offer.prompt = () => { window.installPrompts += 1; return Promise.resolve(); };
    offer.userChoice = Promise.resolve({ outcome: 'accepted', platform: 'web' });
    window.dispatchEvent(offer);
  });
}

const installButton = (page) => page.evaluate(() => {
  const b = window.tenfoldInstallButton;
  const r = b.getBoundingClientRect();
  const c = document.getElementById('canvas').getBoundingClientRect();
  return { hidden: b.hidden, text: b.textContent, fits: b.scrollWidth <= b.clientWidth, r: r.toJSON(), canvas: c.toJSON() };
});

// The home screen's tappable nodes, as docs/automation.md lists them.
const homeButtons = [...readFileSync(new URL('../../docs/automation.md', import.meta.url), 'utf8')
  .split('### MenuUI')[1].split('###')[0].matchAll(/\| `(MenuUI\/[^`]+)`/g)].map((m) => m[1]);

for (const [lang, word] of [['zh', '安装'], ['en', 'Install']]) {
  test(`an offered install shows on the home screen only (${lang})`, async (t) => {
    const { page, site } = await visit(t);
    await start(page, site, `&--lang=${lang}`);
    assert.equal((await installButton(page)).hidden, true, 'no button before the browser offers');
    await offerInstall(page);
    const shown = await installButton(page);
    assert.equal(shown.hidden, false);
    assert.equal(shown.text, word);
    assert.ok(shown.fits, 'the word fits its button');
    // On the canvas, over none of the home screen's buttons.
    assert.ok(homeButtons.length >= 10, homeButtons.join(' '));
    const { r, canvas } = shown;
    assert.ok(r.left >= canvas.left && r.right <= canvas.right && r.top >= canvas.top && r.bottom <= canvas.bottom);
    for (const path of homeButtons) {
      const b = await page.evaluate((p) => window.tenfold.point(p), path);
      if (b.error) continue;  // not showing
      const apart = b.x + b.w / 2 <= r.left || b.x - b.w / 2 >= r.right || b.y + b.h / 2 <= r.top || b.y - b.h / 2 >= r.bottom;
      assert.ok(apart, `the button covers ${path}: ${JSON.stringify({ button: r, node: b })}`);
    }
    await page.screenshot({ path: `${webDir}/shots/web_install_${lang}.png` });

    // A game's corner is the game's.
    await startClassicFixedOpening(page);
    await page.waitForTimeout(600);
    assert.equal((await installButton(page)).hidden, true, 'hidden over a game');
    await tap(page, 'GameUI/Pause');
    await tap(page, 'PauseUI/BG/Home');
    await toHome(page);
    await page.waitForTimeout(600);
    assert.equal((await installButton(page)).hidden, false, 'back on the home screen');

    await page.click('#install');
    assert.equal(await page.evaluate(() => window.installPrompts), 1, 'the browser was asked');
    assert.equal((await installButton(page)).hidden, true, 'one offer, one button');
  });
}

test("the browser's bar takes the colour of the player's theme", async (t) => {
  const { page, site } = await visit(t);
  const bar = () => page.evaluate(() => document.querySelector('meta[name=theme-color]').content);
  await start(page, site);
  const classic = await bar();
  const manifest = JSON.parse(readFileSync(join(webDir, 'manifest.webmanifest'), 'utf8'));
  assert.equal(classic, manifest.theme_color, 'the first theme is the manifest\'s');

  const pink = JSON.parse(returning['tenfold:settings.json']);
  pink.values._themeIndex = { i: 1 };
  await seed(page, site.origin, { 'tenfold:settings.json': JSON.stringify(pink) });
  await start(page, site);
  await page.waitForFunction((c) => document.querySelector('meta[name=theme-color]').content !== c, classic);
  assert.equal(await bar(), await page.evaluate(() => window.tenfoldSite.themes[1].bar));
  assert.equal((await page.evaluate(() => window.tenfold.dump())).theme, 1);
});
