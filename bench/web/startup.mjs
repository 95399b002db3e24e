// Time from navigation to the title screen on the canvas, in headless
// chromium, ten times over on a fresh page each; prints every time and the
// median. Needs `npm ci` in tests/web and NOVAFERRY_SITE naming the built site.
import {launchBrowser, openGame, startSite} from '../../tests/web/harness.mjs';

const site = await startSite();
const browser = await launchBrowser();
try {
  const times = [];
  for (let run = 0; run < 10; ++run) {
    const {page} = await openGame(browser.context, site.url);
    // The page's clock starts at navigation; the title screen is seen at the
    // latest one frame after it is drawn.
    times.push(await page.evaluate(() => performance.now()));
    await page.close();
  }
  times.sort((a, b) => a - b);
  console.log(`navigation to title screen, ms: ${times.map((t) => t.toFixed(1)).join(' ')}`);
  console.log(`median: ${((times[4] + times[5]) / 2).toFixed(1)} ms`);
} finally {
  await browser.close();
  await site.close();
}
