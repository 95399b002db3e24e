// The page on phones and a tablet as players hold them, upright and on their
// side, with a touch screen and, on one, a notch: the controls under the
// thumbs, the playfield as large as the room they leave, its pixels even,
// and how to play that never hides the controls; and in windows on screens
// scaled by 1.25 and 1.5. Read from the page's layout, screenshots in device
// pixels and the canvas.
import assert from 'node:assert/strict';
import fs from 'node:fs/promises';
import path from 'node:path';
import {after, before, test} from 'node:test';

import {launchBrowser, openGame, readCanvas, startSite, waitForTaxi} from './harness.mjs';
import {readPng} from './png.mjs';

let site;

before(async () => {
  site = await startSite();
});

after(async () => {
  await site?.close();
});

// The screenshots go to this folder when it is set, for a person to look at.
const screenshots = process.env.NOVAFERRY_SCREENSHOTS;
async function keepScreenshot(picture, name) {
  if (screenshots) {
    await fs.mkdir(screenshots, {recursive: true});
    await fs.writeFile(path.join(screenshots, `${name}.png`), picture);
  }
}

// Each device as it is first held, then turned, with the playfield's width in
// device pixels each way and whether that is a whole factor. A whole factor is
// taken while it fills at least 80 % of the room; otherwise the playfield fills
// the room. The notch is a phone's safe area, upright and on its side.
const notch = {portrait: {top: 47, right: 0, bottom: 34, left: 0},
               landscape: {top: 0, right: 47, bottom: 21, left: 47}};
const devices = [
  {width: 320, height: 568, ratio: 2, shown: [[640, false], [500, true]]},
  {width: 360, height: 800, ratio: 3, shown: [[1000, true], [1500, true]]},
  {width: 390, height: 844, ratio: 3, notch, shown: [[1000, true], [1398, false]]},
  {width: 412, height: 915, ratio: 2.625, shown: [[1000, true], [1500, true]]},
  {width: 844, height: 390, ratio: 3, shown: [[1500, true], [1000, true]]},
  {width: 768, height: 1024, ratio: 2, shown: [[1500, true], [1480, false]]},
];

const within = (part, area) => part.left >= area.left - 0.01 && part.top >= area.top - 0.01 &&
    part.right <= area.right + 0.01 && part.bottom <= area.bottom + 0.01;
const overlaps = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
const middle = (part) => ({x: (part.left + part.right) / 2, y: (part.top + part.bottom) / 2});

// Where the parts of the page are, in CSS pixels, and the safe area as the
// browser gives it.
function layout(page) {
  return page.evaluate(() => {
    const probe = document.createElement('div');
    probe.style.cssText = 'position: fixed; top: env(safe-area-inset-top); right: env(safe-area-inset-right); ' +
                          'bottom: env(safe-area-inset-bottom); left: env(safe-area-inset-left)';
    document.body.append(probe);
    const rect = (part) => {
      const box = part.getBoundingClientRect();
      return {left: box.left, top: box.top, right: box.right, bottom: box.bottom};
    };
    const parts = {safe: rect(probe), screen: {left: 0, top: 0, right: innerWidth, bottom: innerHeight}};
    probe.remove();
    for (const [name, selector] of [['canvas', '#form1'], ['pad', '#pad'], ['button', '#button'],
                                    ['line', '#about summary']]) {
      parts[name] = rect(document.querySelector(selector));
    }
    parts.arrows = Array.from(document.querySelectorAll('#pad [data-arrow]'), rect);
    const help = document.querySelector('#about .more');
    if (help.checkVisibility()) {
      const text = help.querySelector('.text');
      parts.help = rect(help);
      parts.close = rect(help.querySelector('.close'));
      parts.helpScrolls = text.scrollHeight > text.clientHeight;
      parts.helpOverflow = getComputedStyle(text).overflowY;
    }
    return parts;
  });
}

// Every game pixel on the screenshot: at a whole factor a block of that many
// device pixels each way, all of its colour; otherwise the device pixel at its
// middle in its colour. Returns how many device pixels are off.
function offPixels(shot, game, at, size, whole) {
  const across = size.width / 500;
  const down = size.height / 350;
  const differs = (x, y, gx, gy) => {
    const i = 4 * ((at.y + y) * shot.width + at.x + x);
    const j = 4 * (gy * 500 + gx);
    return shot.data[i] !== game.data[j] || shot.data[i + 1] !== game.data[j + 1] ||
        shot.data[i + 2] !== game.data[j + 2];
  };
  let off = 0;
  if (whole) {
    for (let y = 0; y < size.height; ++y) {
      for (let x = 0; x < size.width; ++x) {
        off += differs(x, y, Math.floor(x / across), Math.floor(y / down)) ? 1 : 0;
      }
    }
  } else {
    for (let gy = 0; gy < 350; ++gy) {
      for (let gx = 0; gx < 500; ++gx) {
        off += differs(Math.floor((gx + 0.5) * across), Math.floor((gy + 0.5) * down), gx, gy) ? 1 : 0;
      }
    }
  }
  return off;
}

for (const device of devices) {
  const name = `${device.width}x${device.height}@${device.ratio}`;
  test(`${name}: the controls under the thumbs, the playfield as large as it may be with even ` +
       'pixels, and how to play beside the controls', async (t) => {
    const browser = await launchBrowser({viewport: {width: device.width, height: device.height},
                                         deviceScaleFactor: device.ratio, isMobile: true, hasTouch: true});
    try {
      const {page, problems} = await openGame(browser.context, site.url);
      const devTools = await browser.context.newCDPSession(page);
      const sizes = [{width: device.width, height: device.height},
                     {width: device.height, height: device.width}];
      for (const [turn, viewport] of sizes.entries()) {
        const held = viewport.width > viewport.height ? 'landscape' : 'portrait';
        const where = `${viewport.width}x${viewport.height}${device.notch ? ' with a notch' : ''}`;
        const file = `phone-${viewport.width}x${viewport.height}@${device.ratio}${device.notch ? '-notch' : ''}`;
        if (device.notch) {
          await devTools.send('Emulation.setSafeAreaInsetsOverride', {insets: device.notch[held]});
        }
        // Turning the phone resizes the page, which places everything again.
        await page.setViewportSize(turn === 0 ? {width: viewport.width + 1, height: viewport.height} : viewport);
        await page.setViewportSize(viewport);
        await page.evaluate(() => new Promise((frame) => requestAnimationFrame(() => frame())));
        const parts = await layout(page);
        for (const control of ['pad', 'button']) {
          assert.ok(within(parts[control], parts.screen) && within(parts[control], parts.safe),
                    `${where}: the ${control} ${JSON.stringify(parts[control])} leaves the safe area`);
          assert.ok(!overlaps(parts[control], parts.canvas), `${where}: the ${control} is under the playfield`);
          if (held === 'portrait') {
            assert.ok(middle(parts[control]).y >= viewport.height * 2 / 3,
                      `${where}: the ${control} is not in the lower third`);
          }
        }
        assert.ok(middle(parts.pad).x < viewport.width / 2 && middle(parts.button).x > viewport.width / 2,
                  `${where}: the pad is not on the left and the button on the right`);
        for (const arrow of parts.arrows) {
          assert.ok(arrow.right - arrow.left >= 48 && arrow.bottom - arrow.top >= 48, JSON.stringify(arrow));
        }
        assert.ok(within(parts.canvas, parts.safe) && !overlaps(parts.canvas, parts.line),
                  `${where}: the playfield ${JSON.stringify(parts.canvas)}`);

        // The size the rule gives, in device pixels.
        const {canvas} = parts;
        const at = {x: Math.round(canvas.left * device.ratio), y: Math.round(canvas.top * device.ratio)};
        const size = {width: Math.round((canvas.right - canvas.left) * device.ratio),
                      height: Math.round((canvas.bottom - canvas.top) * device.ratio)};
        const [width, whole] = device.shown[turn];
        t.diagnostic(`${where}: ${size.width} x ${size.height} device px, ` +
                     `${whole ? 'whole' : 'smoothed'} ${(size.width / 500).toFixed(3)}x`);
        assert.equal(size.width, width, `${where}: the playfield's width in device px`);
        assert.ok(Math.abs(size.height - size.width * 0.7) < 1, `${where}: the playfield is not 500:350`);

        // The pixels on the screen, against the canvas: the playfield is on
        // whole device pixels.
        const picture = await page.screenshot();
        await keepScreenshot(picture, file);
        const shot = readPng(picture);
        assert.equal(shot.width, Math.round(viewport.width * device.ratio));
        const off = offPixels(shot, await readCanvas(page), at, size, whole);
        assert.equal(off, 0, `${where}: ${off} device pixels are off their game pixels`);

        // How to play opens beside the controls, fits or scrolls within
        // itself, and shows a close button a finger can hit.
        await page.touchscreen.tap(middle(parts.line).x, middle(parts.line).y);
        const open = await layout(page);
        assert.ok(open.help, `${where}: how to play did not open`);
        await keepScreenshot(await page.screenshot(), `${file}-help`);
        assert.ok(within(open.help, open.screen) && within(open.help, open.safe), `${where}: ${JSON.stringify(open.help)}`);
        for (const control of ['pad', 'button']) {
          assert.ok(!overlaps(open[control], open.help), `${where}: how to play covers the ${control}`);
        }
        assert.ok(!open.helpScrolls || open.helpOverflow === 'auto', `${where}: the text runs off`);
        assert.ok(within(open.close, open.help) && open.close.right - open.close.left >= 44 &&
                  open.close.bottom - open.close.top >= 44, `${where}: close ${JSON.stringify(open.close)}`);
        await page.touchscreen.tap(middle(open.close).x, middle(open.close).y);
        assert.equal((await layout(page)).help, undefined, `${where}: the close button left it open`);
      }
      assert.deepEqual(problems, []);
    } finally {
      await browser.close();
    }
  });
}

// A point on the playfield that the open text leaves uncovered, or else one
// beside both off the controls.
function besideHelp(parts) {
  const {canvas, help} = parts;
  if (help.bottom < canvas.bottom - 4) {
    return {x: (canvas.left + canvas.right) / 2, y: (help.bottom + canvas.bottom) / 2};
  }
  if (help.top > canvas.top + 4) {
    return {x: (canvas.left + canvas.right) / 2, y: (canvas.top + help.top) / 2};
  }
  return {x: (parts.pad.right + parts.button.left) / 2, y: parts.screen.bottom - 4};
}

for (const viewport of [{width: 320, height: 568}, {width: 844, height: 390}]) {
  test(`${viewport.width}x${viewport.height}: with how to play open the pad and the button work; ` +
       'a tap beside it or a key closes it, and the tap does nothing else', async () => {
    const browser = await launchBrowser({viewport, deviceScaleFactor: 2, isMobile: true, hasTouch: true});
    try {
      const {page, problems} = await openGame(browser.context, site.url);
      const titleScreen = await readCanvas(page);
      const openHelp = async () => {
        await page.tap('#about summary');
        const parts = await layout(page);
        assert.ok(parts.help, 'how to play did not open');
        return parts;
      };
      // On the title screen a tap on the playfield would start a game.
      const parts = await openHelp();
      const beside = besideHelp(parts);
      await page.touchscreen.tap(beside.x, beside.y);
      assert.equal((await layout(page)).help, undefined, `a tap at ${JSON.stringify(beside)} left it open`);
      await page.waitForTimeout(300);
      assert.deepEqual((await readCanvas(page)).data, titleScreen.data, 'the closing tap started a game');

      await openHelp();
      await page.tap('#button');
      await waitForTaxi(page, 'taxi.x < 200');
      await page.tap('#pad [data-arrow="right"]');
      await waitForTaxi(page, 'taxi.facingRight');
      assert.ok((await layout(page)).help, 'the controls closed how to play');
      await page.keyboard.press('ArrowLeft');
      assert.equal((await layout(page)).help, undefined, 'a key left it open');
      assert.deepEqual(problems, []);
    } finally {
      await browser.close();
    }
  });
}

test('in a window on a screen scaled by 1.25 or 1.5 every game pixel is a whole block of device ' +
     'pixels', async () => {
  for (const [width, height, ratio] of [[1280, 672, 1.5], [1366, 768, 1.25]]) {
    const where = `${width}x${height}@${ratio}`;
    const browser = await launchBrowser({viewport: {width, height}, deviceScaleFactor: ratio});
    try {
      const {page, problems} = await openGame(browser.context, site.url);
      const {canvas} = await layout(page);
      const at = {x: Math.round(canvas.left * ratio), y: Math.round(canvas.top * ratio)};
      const size = {width: Math.round((canvas.right - canvas.left) * ratio),
                    height: Math.round((canvas.bottom - canvas.top) * ratio)};
      assert.deepEqual(size, {width: 1000, height: 700}, where);
      const picture = await page.screenshot();
      await keepScreenshot(picture, `window-${where}`);
      const off = offPixels(readPng(picture), await readCanvas(page), at, size, true);
      assert.equal(off, 0, `${where}: ${off} device pixels are off their game pixels`);
      assert.deepEqual(problems, []);
    } finally {
      await browser.close();
    }
  }
});
