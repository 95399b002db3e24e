// The page on the devices players bring: phones held either way with a touch
// screen, a gamepad, windows from tiny to 4K, no network after a first visit,
// and installing it as an app. Read, as the other page tests are, from the
// canvas's pixels, the page's layout and what the browser says.
import assert from 'node:assert/strict';
import fs from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';

import {launchBrowser, lookAtGame, openGame, readCanvas, site as builtSite, startSite, waitForTaxi,
        waitForTitleScreen} from './harness.mjs';
import {readPng} from './png.mjs';

let site;

// The screenshots of each device and window go to this folder when it is set,
// for a person to look at.
const screenshots = process.env.NOVAFERRY_SCREENSHOTS;
async function keepScreenshot(picture, name) {
  if (screenshots) {
    await fs.mkdir(screenshots, {recursive: true});
    await fs.writeFile(path.join(screenshots, `${name}.png`), picture);
  }
}

before(async () => {
  site = await startSite();
});

after(async () => {
  await site?.close();
});

const box = (page, selector) => page.locator(selector).boundingBox();
const overlaps = (a, b) =>
  a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
const inside = (part, width, height) =>
  part.x >= 0 && part.y >= 0 && part.x + part.width <= width + 0.01 && part.y + part.height <= height + 0.01;
const middle = (part) => ({x: part.x + part.width / 2, y: part.y + part.height / 2});

// Waits for the game-over box, which the taxi standing at the bottom of a shaft
// meets once a cab cruises by.
const waitForBox = (page) =>
  page.waitForFunction(() => window.eyes.boxShown(), null, {polling: 'raf', timeout: 60000});

// A touch screen's fingers, each down at a point until lifted, sent as the
// device sends them: every change with the fingers still down.
function fingers(devTools) {
  const down = new Map();
  const send = (type) => devTools.send('Input.dispatchTouchEvent', {
    type, touchPoints: Array.from(down, ([id, at]) => ({id, x: at.x, y: at.y}))});
  return {
    press: (id, at) => {
      down.set(id, at);
      return send('touchStart');
    },
    lift: (id) => {
      down.delete(id);
      return send('touchEnd');
    },
  };
}

for (const [held, viewport] of [['portrait', {width: 390, height: 844}],
                                ['landscape', {width: 844, height: 390}]]) {
  test(`a phone held in ${held}: the controls beside the playfield start, steer, repeat and ` +
       'close the box', async () => {
    const browser = await launchBrowser({viewport, deviceScaleFactor: 3, isMobile: true,
                                         hasTouch: true});
    try {
      const {page, problems} = await openGame(browser.context, site.url);
      const canvas = await box(page, '#form1');
      const pad = await box(page, '#pad');
      const button = await box(page, '#button');
      for (const [name, part] of [['canvas', canvas], ['pad', pad], ['button', button]]) {
        assert.ok(inside(part, viewport.width, viewport.height), `${name} ${JSON.stringify(part)}`);
      }
      for (const [name, control] of [['pad', pad], ['button', button]]) {
        assert.ok(!overlaps(control, canvas), `the ${name} covers the playfield`);
      }
      // Portrait puts the controls under the playfield, landscape beside it.
      if (held === 'portrait') {
        assert.ok(pad.y >= canvas.y + canvas.height && button.y >= canvas.y + canvas.height);
      } else {
        assert.ok(pad.x + pad.width <= canvas.x && button.x >= canvas.x + canvas.width);
      }
      for (const selector of ['#pad [data-arrow]', '#button']) {
        for (const control of await page.locator(selector).all()) {
          const size = await control.boundingBox();
          assert.ok(size.width >= 48 && size.height >= 48, `${selector} ${JSON.stringify(size)}`);
        }
      }
      // Neither the playfield nor the controls let a finger scroll, zoom or
      // select; the page itself does not zoom either.
      assert.deepEqual(await page.evaluate(() => ['main', 'body'].map((part) => {
        const style = getComputedStyle(document.querySelector(part));
        return [style.touchAction, style.userSelect];
      })), [['none', 'none'], ['pan-x pan-y', 'none']]);
      assert.equal(await page.textContent('#button'), 'start');

      // A tap on the playfield starts a game as a key would.
      await page.touchscreen.tap(middle(canvas).x, middle(canvas).y);
      await waitForTaxi(page, 'taxi.x < 200');
      const collected = await waitForTaxi(page, 'taxi.carrying');
      assert.equal(collected.x, 60);

      // One finger holds Right; the taxi turns and flies right. A second
      // finger holds Down away from any shaft, where one Down does nothing:
      // only its repeats, which take over from Right's, catch the taxi as it
      // passes the right shaft and take it down.
      const devTools = await browser.context.newCDPSession(page);
      const touch = fingers(devTools);
      await touch.press(1, middle(await box(page, '#pad [data-arrow="right"]')));
      await waitForTaxi(page, 'taxi.facingRight && taxi.x >= 130');
      await touch.press(2, middle(await box(page, '#pad [data-arrow="down"]')));
      await waitForTaxi(page, 'taxi.x === 365 && taxi.y > 75');
      await touch.lift(2);
      await touch.lift(1);

      // Down the shaft to the bottom floor, where a cab meets the taxi; the
      // button says OK and closes the box, tapped while another finger rests
      // on the pad.
      await waitForBox(page);
      await keepScreenshot(await page.screenshot(), `phone-${held}`);
      assert.equal(await page.textContent('#button'), 'OK');
      await touch.press(3, middle(await box(page, '#pad [data-arrow="left"]')));
      await touch.press(4, middle(button));
      await touch.lift(4);
      await touch.lift(3);
      await waitForTitleScreen(page);
      assert.equal(await page.evaluate(() => window.scrollX + window.scrollY), 0);
      assert.deepEqual(problems, []);
    } finally {
      await browser.close();
    }
  });
}

// A gamepad as the browser shows one it knows the layout of; the test moves
// its buttons and stick. As a browser does, the page hears of it once it is
// first touched.
function virtualGamepad() {
  let announced = false;
  window.virtualPad = {
    id: 'virtual pad', index: 0, connected: true, mapping: 'standard', timestamp: 0,
    axes: [0, 0, 0, 0],
    buttons: Array.from({length: 17}, () => ({pressed: false, touched: false, value: 0})),
    set(changes) {
      for (const [button, pressed] of Object.entries(changes.buttons ?? {})) {
        this.buttons[button] = {pressed, touched: pressed, value: pressed ? 1 : 0};
      }
      Object.assign(this.axes, changes.axes ?? {});
      this.timestamp = performance.now();
      if (!announced) {
        announced = true;
        window.dispatchEvent(Object.assign(new Event('gamepadconnected'), {gamepad: this}));
      }
    },
  };
  Object.defineProperty(Navigator.prototype, 'getGamepads', {value: () => [window.virtualPad, null]});
}

test('a gamepad starts a game, steers with its d-pad and stick, repeats, and closes the box',
     async () => {
  const browser = await launchBrowser();
  try {
    await browser.context.addInitScript(virtualGamepad);
    const {page, problems} = await openGame(browser.context, site.url);
    const pad = (changes) => page.evaluate((c) => window.virtualPad.set(c), changes);
    const a = 0;
    const start = 9;
    const dpadRight = 15;
    // A stick resting near the middle holds nothing: the title screen stays.
    const titleScreen = await readCanvas(page);
    await pad({axes: {0: 0.3, 1: -0.2}});
    await page.waitForTimeout(300);
    assert.deepEqual((await readCanvas(page)).data, titleScreen.data);
    // How to play, open, closes on a button, which starts the game too.
    await page.click('#about summary');
    assert.ok(await page.isVisible('#about .more'));
    await pad({axes: {0: 0, 1: 0}, buttons: {[a]: true}});
    await page.locator('#about .more').waitFor({state: 'hidden'});
    await waitForTaxi(page, 'taxi.x < 200');
    await pad({buttons: {[a]: false}});
    await waitForTaxi(page, 'taxi.carrying');
    // The d-pad turns the taxi right; the stick, held down from a place with
    // no shaft, takes it down the right shaft with its repeats.
    await pad({buttons: {[dpadRight]: true}, axes: {1: 1}});
    await waitForTaxi(page, 'taxi.facingRight');
    await waitForTaxi(page, 'taxi.x === 365 && taxi.y > 75');
    await pad({buttons: {[dpadRight]: false}, axes: {1: 0}});
    await waitForBox(page);
    await pad({buttons: {[start]: true}});
    await waitForTitleScreen(page);
    await pad({buttons: {[start]: false}});
    await page.waitForTimeout(300);
    assert.deepEqual((await readCanvas(page)).data, titleScreen.data, 'Start started no game');
    assert.deepEqual(problems, []);
  } finally {
    await browser.close();
  }
});

// The box's title bar, navy, in the picture `pixels` (RGBA rows `width`
// wide), looked for within `area`: its left, top, right and bottom edges.
// Scaled smoothly, its edges blend; a pixel counts when it is mostly navy.
function navyBar(pixels, width, area) {
  let [left, top, right, bottom] = [Infinity, Infinity, -1, -1];
  for (let y = Math.max(0, Math.floor(area.top)); y < area.bottom; ++y) {
    for (let x = Math.max(0, Math.floor(area.left)); x < Math.min(width, area.right); ++x) {
      const i = 4 * (y * width + x);
      if (pixels[i] < 24 && pixels[i + 1] < 24 && pixels[i + 2] > 100 && pixels[i + 2] < 156) {
        [left, top, right, bottom] = [Math.min(left, x), Math.min(top, y), Math.max(right, x + 1),
                                      Math.max(bottom, y + 1)];
      }
    }
  }
  return {left, top, right, bottom};
}

test('in any window the whole playfield shows, by a whole factor or shrunk smoothly, and the ' +
     'box in proportion', async () => {
  const browser = await launchBrowser();
  try {
    const {page, problems} = await openGame(browser.context, site.url);
    await page.keyboard.press('Space');
    await waitForTaxi(page, 'taxi.x <= 118');
    await page.keyboard.press('ArrowDown');
    await waitForBox(page);
    const bar = navyBar((await readCanvas(page)).data, 500, {left: 0, top: 0, right: 500, bottom: 350});
    for (const [width, height, scale] of [[320, 240, null], [480, 320, null], [1366, 768, 2],
                                          [3840, 2160, 6]]) {
      const size = `${width} x ${height}`;
      await page.setViewportSize({width, height});
      await page.evaluate(() => new Promise((frame) => requestAnimationFrame(() => frame())));
      const canvas = await box(page, '#form1');
      const about = await box(page, '#about');
      assert.ok(inside(canvas, width, height), `${size}: ${JSON.stringify(canvas)}`);
      assert.ok(!overlaps(canvas, about), `${size}: the text covers the playfield`);
      const shown = canvas.width / 500;
      assert.ok(Math.abs(canvas.height / 350 - shown) < 0.01, `${size}: the playfield is not 500:350`);
      const rendering = await page.evaluate(() => getComputedStyle(document.getElementById('form1')).imageRendering);
      if (scale) {
        assert.deepEqual([shown, rendering], [scale, 'pixelated'], size);
      } else {
        // Below 1x it takes all the room the page's text leaves it.
        assert.ok(shown < 1 && (canvas.width > width - 1 || canvas.height > height - about.height - 1),
                  `${size}: ${JSON.stringify(canvas)}`);
        assert.equal(rendering, 'auto', size);
      }
      const picture = await page.screenshot();
      await keepScreenshot(picture, `window-${width}x${height}`);
      // Where the bar is when the box scales with the playfield; looked for
      // in and around there, beyond the reach of a box that does not.
      const expected = {};
      for (const edge of ['left', 'top', 'right', 'bottom']) {
        expected[edge] = (edge === 'left' || edge === 'right' ? canvas.x : canvas.y) + bar[edge] * shown;
      }
      const reach = 8 * shown;
      const seen = navyBar(readPng(picture).data, width,
                           {left: expected.left - reach, top: expected.top - reach,
                            right: expected.right + reach, bottom: expected.bottom + reach});
      for (const edge of ['left', 'top', 'right', 'bottom']) {
        assert.ok(Math.abs(seen[edge] - expected[edge]) <= 2,
                  `${size}: the box's ${edge} edge at ${seen[edge]}, not ${expected[edge]}`);
      }
    }
    assert.deepEqual(problems, []);
  } finally {
    await browser.close();
  }
});

test('after one visit the game starts with no network; a new build replaces the old cache; ' +
     'the app installs with its icons', async () => {
  // A copy of the site, so that a new build can be made of it.
  const copy = await fs.mkdtemp(path.join(os.tmpdir(), 'novaferry-site-'));
  await fs.cp(builtSite, copy, {recursive: true});
  const server = await startSite(copy);
  const browser = await launchBrowser({serviceWorkers: 'allow'});
  try {
    const {page, problems} = await openGame(browser.context, server.url);
    const kept = () => page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      return caches.keys();
    });
    const [first] = await kept();
    assert.match(first, /^novaferry-[0-9a-f]{16}$/);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);

    const devTools = await browser.context.newCDPSession(page);
    assert.deepEqual((await devTools.send('Page.getInstallabilityErrors')).installabilityErrors, []);
    const manifest = await page.evaluate(async () => {
      const response = await fetch(document.querySelector('link[rel=manifest]').href);
      return response.json();
    });
    assert.equal(manifest.name, 'NOVAFERRY');
    assert.ok(['fullscreen', 'standalone'].includes(manifest.display), manifest.display);
    assert.equal(manifest.orientation, 'landscape');
    assert.deepEqual(manifest.icons.map((icon) => icon.sizes), ['192x192', '512x512']);
    // Each icon is the window icon enlarged by a whole factor, pixel for pixel,
    // as the browser decodes both.
    for (const icon of manifest.icons) {
      const mismatch = await page.evaluate(async (src) => {
        const read = async (url) => {
          const picture = await createImageBitmap(await (await fetch(url)).blob());
          const canvas = new OffscreenCanvas(picture.width, picture.height);
          const context = canvas.getContext('2d');
          context.drawImage(picture, 0, 0);
          return {width: picture.width, data: context.getImageData(0, 0, picture.width, picture.height).data};
        };
        const [big, small] = [await read(src), await read('favicon.ico')];
        const scale = big.width / small.width;
        for (let y = 0; y < big.width; ++y) {
          for (let x = 0; x < big.width; ++x) {
            const i = 4 * (y * big.width + x);
            const j = 4 * (Math.floor(y / scale) * small.width + Math.floor(x / scale));
            const same = big.data[i + 3] === small.data[j + 3] &&
                (big.data[i + 3] === 0 || [0, 1, 2].every((c) => big.data[i + c] === small.data[j + c]));
            if (!same) {
              return `${src} differs at (${x}, ${y})`;
            }
          }
        }
        return null;
      }, icon.src);
      assert.equal(mismatch, null);
    }

    await browser.context.setOffline(true);
    await page.reload();
    await lookAtGame(page);
    await page.keyboard.press('Space');
    await waitForTaxi(page, 'taxi.x < 200');
    await browser.context.setOffline(false);

    // A new build: the service worker's version changes with its files, and
    // the next visit brings the new cache in and drops the old one.
    const worker = path.join(copy, 'sw.js');
    await fs.writeFile(worker, (await fs.readFile(worker, 'utf8')).replace(first, 'novaferry-0123456789abcdef'));
    await page.reload();
    await page.waitForFunction(async () => {
      const names = await caches.keys();
      return names.length === 1 && names[0] === 'novaferry-0123456789abcdef';
    }, null, {polling: 200, timeout: 10000});
    assert.deepEqual(problems, []);
  } finally {
    await browser.close();
    await server.close();
    await fs.rm(copy, {recursive: true, force: true});
  }
});
