// The page on a phone whose screen has three pixels to the CSS pixel: the
// game's canvas gets the screen's real pixels (its CSS size times
// devicePixelRatio) and draws them all, and touch still lands where the
// player's finger is. Without WebGL the software renderer cannot fill a
// canvas that large: the canvas then keeps its CSS size, whole and scaled
// up by the browser.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { after, before, test } from 'node:test';
import {
  distinctColours, dump, launch, legalPair, phone, seed, serve, tap, toHome, waitFor, waitReady, webDir,
} from './support.mjs';

const shots = process.env.TENFOLD_WEB_SHOTS ?? `${webDir}/shots`;
const day = '2026-03-05';
// A returning player with the day's pop-ups seen and "First Steps" earned:
// the home screen and the game come up alone.
const returning = {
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

let site;
before(async () => {
  mkdirSync(shots, { recursive: true });
  site = await serve();
});
after(() => site?.server.close());

// The canvas's backing store and its size on the page.
const canvasSize = (page) => page.evaluate(() => {
  const c = document.getElementById('canvas');
  const r = c.getBoundingClientRect();
  return { width: c.width, height: c.height, cssWidth: r.width, cssHeight: r.height };
});

// The colours of the canvas's lower right quarter in a screenshot: a
// picture drawn into the top left corner only leaves it bare.
async function lowerRightColours(page, size) {
  const png = await page.screenshot({
    clip: { x: size.cssWidth / 2, y: size.cssHeight / 2, width: size.cssWidth / 2, height: size.cssHeight / 2 },
  });
  return distinctColours(png);
}

async function startHome(page) {
  await seed(page, site.origin, returning);
  await page.goto(`${site.origin}/?--today=${day}&--no-min-loading`);
  await waitReady(page);
  await toHome(page);
}

test('at 3x the canvas has the screen\'s pixels, fills them, and a move by touch lands', async () => {
  const browser = await launch();
  try {
    const { context, page, errors } = await phone(browser, { pixelRatio: 3 });
    await startHome(page);
    const size = await canvasSize(page);
    assert.deepEqual(size, { width: 1215, height: 2160, cssWidth: 405, cssHeight: 720 });
    assert.ok(await lowerRightColours(page, size) > 20, 'the home screen fills the whole canvas');

    await tap(page, 'MenuUI/Classic');
    await waitFor(page, (d) => d.screens.includes('ChooseLvInitUI') || d.screens.includes('GameUI'), 'the opening chooser');
    if ((await dump(page)).screens.includes('ChooseLvInitUI')) await tap(page, 'ChooseLvInitUI/BG/OneTo19');
    const opening = await waitFor(page, (d) => d.playing && d.board, 'a classic game');
    const pair = legalPair(opening.board);
    await tap(page, `cell:${pair[0]}`);
    await tap(page, `cell:${pair[1]}`);
    await waitFor(page, (d) => {
      const cells = d.board.split(',').map(Number);
      return cells[pair[0]] < 0 && cells[pair[1]] < 0;
    }, `cells ${pair} cleared by touch at 3x`);
    await page.screenshot({ path: `${shots}/web_classic_3x.png` });
    assert.deepEqual(errors, []);
    await context.close();
  } finally {
    await browser.close();
  }
});

test('at 3x without WebGL the software renderer\'s canvas keeps its CSS size, whole', async () => {
  const browser = await launch(['--disable-3d-apis']);
  try {
    const { context, page, errors } = await phone(browser, { pixelRatio: 3 });
    await startHome(page);
    const size = await canvasSize(page);
    assert.deepEqual(size, { width: 405, height: 720, cssWidth: 405, cssHeight: 720 });
    assert.ok(await lowerRightColours(page, size) > 20, 'the home screen fills the whole canvas');
    await tap(page, 'MenuUI/Classic');
    await waitFor(page, (d) => d.screens.includes('ChooseLvInitUI') || d.screens.includes('GameUI'), 'the classic button answers');
    await page.screenshot({ path: `${shots}/web_home_3x_software.png` });
    assert.deepEqual(errors, []);
    await context.close();
  } finally {
    await browser.close();
  }
});
