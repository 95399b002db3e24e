// Writes the README's screenshot of the page: the game in flight in a
// window twice the canvas's size, where the canvas shows at twice its size.
//   node screenshot.mjs OUTPUT.png   (NOVAFERRY_SITE names the built site)
import {launchBrowser, openGame, startSite, waitForTaxi} from './harness.mjs';

const output = process.argv[2];
if (!output) {
  console.error('usage: node screenshot.mjs OUTPUT.png');
  process.exit(2);
}
const site = await startSite();
const browser = await launchBrowser();
try {
  const {page} = await openGame(browser.context, site.url);
  await page.setViewportSize({width: 1040, height: 720});
  await page.keyboard.press('Space');
  await waitForTaxi(page, 'taxi.carrying');
  await page.keyboard.press('ArrowRight');
  await waitForTaxi(page, 'taxi.carrying && taxi.facingRight && taxi.x >= 180');
  await page.screenshot({path: output});
} finally {
  await browser.close();
  await site.close();
}
