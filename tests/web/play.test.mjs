// The browser build played as a player would on a phone: headless Chromium
// with touch, against the page that scripts/web builds into build-web/.
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { after, before, test } from 'node:test';
import {
  distinctColours, dump, launch, legalPair, phone, query, returning, seed, serve, startClassicFixedOpening, storage,
  tap, toHome, waitFor, waitReady, webDir,
} from './support.mjs';

const shots = process.env.TENFOLD_WEB_SHOTS ?? `${webDir}/shots`;
let browser;
let site;
before(async () => {
  mkdirSync(shots, { recursive: true });
  site = await serve();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  site?.server.close();
});

test('a classic move by touch survives a reload of the page', async () => {
  const { context, page, errors } = await phone(browser);
  await seed(page, site.origin, returning);
  await page.goto(`${site.origin}/${query}`);
  await waitReady(page);
  await toHome(page);

  const opening = await startClassicFixedOpening(page);
  assert.equal(opening.mode, 'Classic');
  const pair = legalPair(opening.board);
  assert.ok(pair, `no legal pair on ${opening.board}`);
  await tap(page, `cell:${pair[0]}`);
  await tap(page, `cell:${pair[1]}`);
  const moved = await waitFor(page, (d) => {
    const cells = d.board.split(',').map(Number);
    return cells[pair[0]] < 0 && cells[pair[1]] < 0;
  }, `cells ${pair} cleared`);
  assert.ok(moved.score > opening.score, 'the move scored');

  const png = await page.screenshot({ path: `${shots}/web_classic_move.png` });
  assert.ok(distinctColours(png) > 20, 'the game screen is not blank');

  // Wait out the store's one-second write, then reload as a player would.
  await page.waitForTimeout(1500);
  await page.reload();
  await waitReady(page);
  await toHome(page);
  await tap(page, 'MenuUI/Classic');
  const continued = await waitFor(page, (d) => d.playing && d.board, 'the continued game');
  assert.equal(continued.board, moved.board, 'the same board after the reload');
  assert.equal(continued.score, moved.score);
  assert.equal(continued.can_undo, true, 'the undo history survives the reload');
  assert.deepEqual(errors, []);
  await context.close();
});

test('Escape on the home screen does nothing in the browser: a page has nothing to quit to', async () => {
  const { context, page, errors } = await phone(browser);
  await seed(page, site.origin, returning);
  await page.goto(`${site.origin}/${query}`);
  await waitReady(page);
  await toHome(page);
  await page.keyboard.press('Escape');
  await page.waitForTimeout(300);
  assert.deepEqual((await dump(page)).screens, ['MenuUI'], 'no quit question, nothing closed');
  // The game goes on: a mode still starts.
  await tap(page, 'MenuUI/Classic');
  await waitFor(page, (d) => d.screens.includes('ChooseLvInitUI'), 'the opening chooser');
  assert.deepEqual(errors, []);
  await context.close();
});

test('a damaged save in local storage is set aside and the game starts cleanly', async () => {
  const { context, page, errors } = await phone(browser);
  const damaged = '{"version":1,"values":{"MainIsFirstLaunchGame":';
  await seed(page, site.origin, {
    'tenfold:settings.json': damaged,
    'tenfold:settings.json.bak': returning['tenfold:settings.json'],
  });
  await page.goto(`${site.origin}/${query}`);
  await waitReady(page);
  // The backup's values are used: a returning player's home screen.
  await toHome(page);
  await page.waitForTimeout(1500);
  const kept = await storage(page);
  assert.equal(kept['tenfold:settings.json.damaged-1'], damaged, 'the damaged text is kept');
  assert.ok(JSON.parse(kept['tenfold:settings.json']).values, 'a good save replaced it');
  // The game logs the damaged file as one error line; nothing else went wrong.
  assert.ok(errors.every((e) => /damaged/.test(e)), errors.join('\n'));
  await context.close();
});

test('a save entry changed by one letter fails its checksum: it is set aside and the backup used', async () => {
  const { context, page, errors } = await phone(browser);
  await seed(page, site.origin, returning);
  await page.goto(`${site.origin}/${query}`);
  await waitReady(page);
  await toHome(page);
  await page.waitForTimeout(1500);
  const good = (await storage(page))['tenfold:settings.json'];
  assert.match(good, /^\{"version":2,[\s\S]*,"crc32":"[0-9a-f]{8}"\}\n$/, 'the game writes the checked version');
  // Still JSON, still the same shape: only the checksum tells.
  const damaged = good.replace('"_playModeCount_Classic"', '"_playModeCount_Clasric"');
  assert.notEqual(damaged, good);
  await seed(page, site.origin, { 'tenfold:settings.json': damaged, 'tenfold:settings.json.bak': good });
  await page.goto(`${site.origin}/${query}`);
  await waitReady(page);
  await toHome(page);
  await page.waitForTimeout(1500);
  const kept = await storage(page);
  assert.equal(kept['tenfold:settings.json.damaged-1'], damaged, 'the damaged entry is kept as it was');
  assert.match(kept['tenfold:settings.json'], /"_playModeCount_Classic"/, 'the backup\'s values are back');
  assert.ok(errors.every((e) => /checksum/.test(e)), errors.join('\n'));
  await context.close();
});

// Without threads the "still clearable?" search runs a slice a frame: the
// badge answers while the frames go on. The longest gap between two
// animation frames meanwhile is reported (a figure, not a pass mark).
test('the still-clearable badge answers in the browser while the frames go on', async () => {
  const { context, page, errors } = await phone(browser);
  const settings = JSON.parse(returning['tenfold:settings.json']);
  settings.values.key_ShowClearable = { i: 1 };
  await seed(page, site.origin, { 'tenfold:settings.json': JSON.stringify(settings) });
  await page.goto(`${site.origin}/${query}`);
  await waitReady(page);
  await toHome(page);
  await startClassicFixedOpening(page);
  // From the game's first frames (the search has begun) to the verdict.
  const started = Date.now();
  await page.evaluate(() => {
    window.frameGaps = [];
    let last = performance.now();
    const step = (t) => {
      window.frameGaps.push(t - last);
      last = t;
      requestAnimationFrame(step);
    };
    requestAnimationFrame(step);
  });
  const settled = await waitFor(page, (d) => d.clearable && d.clearable.state !== 'Thinking', 'the verdict', 60000);
  assert.equal(settled.clearable.state, 'Clearable', JSON.stringify(settled.clearable));
  assert.equal(settled.clearable.adds, 1, 'the opening of 1 to 19 clears with one add');
  const gaps = await page.evaluate(() => window.frameGaps);
  const report = {
    verdict_after_ms: Date.now() - started, frames: gaps.length, longest_frame_gap_ms: Math.round(Math.max(...gaps)),
  };
  writeFileSync(`${shots}/clearable.json`, JSON.stringify(report) + '\n');
  console.log(`still-clearable search in the browser: ${JSON.stringify(report)}`);
  await page.screenshot({ path: `${shots}/web_clearable.png` });
  assert.deepEqual(errors, []);
  await context.close();
});

test('a first visit speaks the browser\'s first language and keeps it; a returning player keeps theirs', async () => {
  const stored = async (page) => {
    const file = (await storage(page))['tenfold:settings.json'];
    return file ? JSON.parse(file).values.key_Language?.i : undefined;
  };
  for (const [locale, language, kept] of [['zh-CN', 'zh', 1], ['zh-TW', 'zh', 1], ['en-US', 'en', 2], ['de-DE', 'en', 2]]) {
    const { context, page, errors } = await phone(browser, { locale });
    await seed(page, site.origin, {});
    await page.goto(`${site.origin}/${query}`);
    await waitReady(page);
    assert.equal((await dump(page)).language, language, `a first visit in ${locale}`);
    await page.waitForTimeout(1500);  // the store's one-second write
    assert.equal(await stored(page), kept, `${locale}: the choice is kept at once`);
    assert.deepEqual(errors, []);
    await context.close();
  }
  const { context, page } = await phone(browser, { locale: 'en-US' });
  const chinese = JSON.parse(returning['tenfold:settings.json']);
  chinese.values.key_Language = { i: 1 };
  await seed(page, site.origin, { 'tenfold:settings.json': JSON.stringify(chinese) });
  await page.goto(`${site.origin}/${query}`);
  await waitReady(page);
  assert.equal((await dump(page)).language, 'zh', 'the stored choice wins over the browser');
  await context.close();
});
