// scratch (not committed): a new player's visit in phone-shaped Chromium at 3x.
import { serve, launch, phone, dump, waitReady, waitFor, tap, toHome, legalPair, waitForWorker, setOffline } from './support.mjs';
const out = '/tmp/player/shots/web';
const site = await serve({ root: '/tmp/player/web' });
const browser = await launch();
const { context, page, errors } = await phone(browser, { pixelRatio: 3, locale: process.env.LOC ?? 'en-US' });
const shot = (n) => page.screenshot({ path: `${out}/${n}.png` });
const q = '?--today=2026-03-05';
await page.goto(site.origin + '/' + q);
await waitReady(page, 60000);
await page.waitForTimeout(300);
await shot('w01_first');
let d = await dump(page);
console.log('first', d.screens, d.language, 'canvas', await page.evaluate(() => { const c = document.getElementById('canvas'); return [c.width, c.height, c.clientWidth, c.clientHeight]; }));
await page.waitForTimeout(2500);
d = await dump(page);
console.log('tutorial?', d.screens, d.tip_marked);
await shot('w02_tut');
// tap the first pair, then reload half way
await tap(page, `cell:${d.tip_marked[0]}`); await tap(page, `cell:${d.tip_marked[1]}`);
await page.waitForTimeout(1500);
await page.reload();
await waitReady(page, 60000);
await page.waitForTimeout(2500);
d = await dump(page);
console.log('after reload', d.screens, d.tip_marked, d.board);
// play the tutorial by its marks
for (let i = 0; i < 40; i++) {
  d = await dump(page);
  if (d.screens.includes('GuideWinUI')) break;
  if (!d.screens.includes('GuideUI')) break;
  let pair = d.tip_marked && d.tip_marked.length === 2 ? d.tip_marked : legalPair(d.board);
  if (!pair) { await tap(page, 'GuideUI/NormalBtn/Add'); await page.waitForTimeout(800); continue; }
  await tap(page, `cell:${pair[0]}`); await tap(page, `cell:${pair[1]}`);
  await page.waitForTimeout(1600);
}
await shot('w03_tut_end');
d = await dump(page); console.log('end', d.screens);
await tap(page, 'GuideWinUI/BG/Close');
await toHome(page);
await shot('w04_home');
const build = await waitForWorker(page);
console.log('worker', build);
await setOffline(context, site, true);
await page.reload();
await waitReady(page, 60000);
await page.waitForTimeout(500);
d = await dump(page); console.log('offline', d.screens);
await shot('w05_offline_home');
await tap(page, 'MenuUI/Classic');
await page.waitForTimeout(500);
d = await dump(page);
if (d.screens.includes('ChooseLvInitUI')) await tap(page, 'ChooseLvInitUI/BG/OneTo19');
d = await waitFor(page, (x) => x.playing && x.board, 'a game');
await page.waitForTimeout(2500);
await shot('w05b_firststeps');
d = await dump(page);
if (d.screens.includes('AchievementRewardUI')) { await tap(page, 'AchievementRewardUI/Box'); await page.waitForTimeout(2500); }
d = await dump(page);
const p = legalPair(d.board);
await tap(page, `cell:${p[0]}`); await tap(page, `cell:${p[1]}`);
await page.waitForTimeout(800);
await shot('w06_offline_game');
d = await dump(page); console.log('offline move', d.board.slice(0, 40), d.score);
await tap(page, 'GameUI/Pause'); await page.waitForTimeout(400); await shot('w07_pause');
await tap(page, 'PauseUI/BG/Home'); await page.waitForTimeout(800);
await shot('w08_home2');
d = await dump(page); console.log('home', d.screens);
console.log('errors', errors);
await browser.close();
site.server.close();
