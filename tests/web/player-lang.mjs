import { serve, launch, phone, dump, waitReady } from './support.mjs';
const site = await serve({ root: '/tmp/player/web' });
const browser = await launch();
for (const loc of ['zh-CN', 'zh-TW', 'en-GB', 'fr-FR']) {
  const { page } = await phone(browser, { pixelRatio: 1, locale: loc });
  await page.goto(site.origin + '/?--today=2026-03-05');
  await waitReady(page, 60000);
  const d = await dump(page);
  console.log(loc, d.language, d.screens);
  await page.screenshot({ path: `/tmp/player/shots/web/lang_${loc}.png` });
  await page.context().close();
}
await browser.close(); site.server.close();
