// The page in Debian's chromium, read only from the outside: the canvas's
// pixels, the dialog, the clock.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {after, before, test} from 'node:test';

import {launchBrowser, openGame, readCanvas, repository, startSite, waitForTaxi,
        waitForTitleScreen} from './harness.mjs';
import {readPng} from './png.mjs';

let site;
let browser;

before(async () => {
  site = await startSite();
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await site?.close();
});

test('the page loads with no error, the caption as its title, a description, the icon, a 500 x ' +
     '350 canvas named and focused, and how to play on request',
     async () => {
       const {page, problems} = await openGame(browser.context, site.url);
       assert.equal(await page.title(), 'NOVAFERRY ver1.00');
       const icon = await page.evaluate(async () => {
         const response = await fetch(document.querySelector('link[rel=icon]').href);
         return Array.from(new Uint8Array(await response.arrayBuffer()));
       });
       assert.deepEqual(Buffer.from(icon),
                        fs.readFileSync(path.join(repository, 'assets/novaferry.ico')));
       assert.deepEqual(await page.evaluate(() => {
         const canvas = document.getElementById('form1');
         return [canvas.width, canvas.height];
       }), [500, 350]);
       // What the game is, for search engines and link previews, and the
       // playfield named and holding the focus, where the keys go.
       const said = await page.evaluate(() => Object.fromEntries(
           ['name="description"', 'property="og:title"', 'property="og:description"',
            'property="og:image"'].map((name) => [name, document.querySelector(`meta[${name}]`)?.content])));
       for (const [name, content] of Object.entries(said)) {
         assert.ok(content && content.length > 0, name);
       }
       assert.match(said['name="description"'], /taxi/);
       assert.deepEqual(await page.evaluate(() => [document.activeElement.id,
                                                   document.activeElement.getAttribute('aria-label')]),
                        ['form1', 'NOVAFERRY, the playfield: any key starts a game, the arrow keys steer the taxi']);
       // How to play opens over the page; a click beside it closes it and
       // starts no game, as do its close button and a key, which the game
       // takes as well.
       const titleScreen = await readCanvas(page);
       await page.click('#about summary');
       assert.ok(await page.isVisible('#about .more'));
       assert.equal(await page.evaluate(() => document.activeElement.id), 'form1');
       const [canvas, help] = await Promise.all(['#form1', '#about .more'].map((part) => page.locator(part).boundingBox()));
       assert.ok(help.y > canvas.y + 10, `how to play covers the whole playfield: ${JSON.stringify(help)}`);
       await page.mouse.click(canvas.x + canvas.width / 2, canvas.y + 5);
       assert.ok(!(await page.isVisible('#about .more')));
       await page.waitForTimeout(300);
       assert.deepEqual((await readCanvas(page)).data, titleScreen.data, 'the closing click started a game');
       await page.click('#about summary');
       await page.click('#about .close');
       assert.ok(!(await page.isVisible('#about .more')));
       await page.click('#about summary');
       await page.keyboard.press('KeyZ');
       assert.ok(!(await page.isVisible('#about .more')));
       assert.deepEqual(problems, []);
       await page.close();
     });

test('a larger window shows the canvas by a whole factor, crisp', async () => {
  const {page} = await openGame(browser.context, site.url);
  for (const [width, height, factor] of [[800, 600, 1], [1100, 720, 2], [1600, 1100, 3]]) {
    await page.setViewportSize({width, height});
    // The page hears of the new size by the next frame.
    await page.evaluate(() => new Promise((frame) => requestAnimationFrame(() => frame())));
    const shown = await page.evaluate(() => {
      const canvas = document.getElementById('form1');
      const box = canvas.getBoundingClientRect();
      return {width: box.width, height: box.height, rendering: getComputedStyle(canvas).imageRendering};
    });
    assert.deepEqual(shown, {width: 500 * factor, height: 350 * factor, rendering: 'pixelated'},
                     `${width} x ${height}`);
  }
  await page.close();
});

test('F11 and Alt+Enter are the window\'s keys and start no game; any other key does',
     async () => {
  const {page, problems} = await openGame(browser.context, site.url);
  const titleScreen = await readCanvas(page);
  // Alt+Enter asks for fullscreen, which a headless browser may refuse quietly;
  // its Alt, which goes down first, is held back and dropped.
  for (const keys of ['F11', 'Alt+Enter']) {
    await page.keyboard.press(keys);
    await page.waitForTimeout(300);
    assert.deepEqual((await readCanvas(page)).data, titleScreen.data, keys);
  }
  await page.keyboard.press('KeyZ');
  await waitForTaxi(page, 'taxi.x < 200');
  await page.keyboard.press('Alt+Enter');
  assert.deepEqual(problems, []);
  await page.close();
});

// The pixels of `part` of a 500 x 350 picture that differ from another's,
// named by where they are: none when the page shows what the desktop shows.
function differing(shown, desktop, part = {x: 0, y: 0, width: 500, height: 350}) {
  const found = [];
  for (let y = part.y; y < part.y + part.height; ++y) {
    for (let x = part.x; x < part.x + part.width; ++x) {
      const i = (y * 500 + x) * 4;
      if (shown[i] !== desktop[i] || shown[i + 1] !== desktop[i + 1] || shown[i + 2] !== desktop[i + 2]) {
        found.push(`(${x}, ${y})`);
      }
    }
  }
  return found;
}

// The recording that the desktop's and the Windows build's tests watch ends
// on the frame the desktop showed; a file that cannot be watched is one line
// on the page naming its line, and nothing of it plays.
test('watching a recording ends on the desktop\'s frame; a malformed one is refused by its line',
     async () => {
       const {page, problems} = await openGame(browser.context, site.url);
       const titleScreen = (await readCanvas(page)).data;
       await page.setInputFiles('#pick', {name: 'bad.replay', mimeType: 'text/plain',
                                          buffer: Buffer.from('# NOVAFERRY ver1.00\nkey 32\nfly 3\n')});
       await page.waitForSelector('#refused:not([hidden])');
       assert.equal(await page.textContent('#refused'),
                    'novaferry: cannot watch \'bad.replay\': line 3: unknown command \'fly\'');
       assert.equal(await page.title(), 'NOVAFERRY ver1.00');
       assert.deepEqual(differing((await readCanvas(page)).data, titleScreen), []);

       await page.setInputFiles('#pick', path.join(repository, 'tests/recordings/game_over.replay'));
       await page.waitForFunction(() => document.title === 'NOVAFERRY ver1.00 (watched: end)', null,
                                  {timeout: 120000});
       assert.ok(await page.isHidden('#refused'));
       const desktop = readPng(path.join(repository, 'tests/recordings/game_over_end.png'));
       const found = differing((await readCanvas(page)).data, desktop.data);
       assert.deepEqual(found.slice(0, 10), [], `${found.length} pixels differ`);
       await page.keyboard.press('Escape');
       await waitForTitleScreen(page);
       assert.equal(await page.title(), 'NOVAFERRY ver1.00');
       assert.deepEqual(problems, []);
       await page.close();
     });

// What "Save this game" downloads is the game played, which the desktop's
// replay driver plays through.
test('the save link downloads the games played as a recording the replay driver accepts',
     {skip: !process.env.NOVAFERRY_DESKTOP_REPLAY && 'no desktop replay driver was named'},
     async () => {
       const {page, problems} = await openGame(browser.context, site.url);
       await page.keyboard.press('Space');
       await waitForTaxi(page, 'true');
       await page.keyboard.press('ArrowRight');
       await page.waitForTimeout(500);
       const [download] = await Promise.all([page.waitForEvent('download'), page.click('#save')]);
       assert.equal(download.suggestedFilename(), 'novaferry-game.txt');
       const saved = fs.readFileSync(await download.path(), 'utf8');
       assert.match(saved, /^# NOVAFERRY ver1\.00\nkey 32\n(.*\n)*key 39\n/);
       const replayed = execFileSync(process.env.NOVAFERRY_DESKTOP_REPLAY, [await download.path()],
                                     {encoding: 'utf8'});
       assert.ok(replayed.split('\n').length > 10, replayed);
       assert.deepEqual(problems, []);
       await page.close();
     });

// The game composes its frames itself, from the glyphs and pictures it carries,
// in the browser as on the desktop: the same pixels, every one.
test('the title screen is the desktop\'s, pixel for pixel', async () => {
  const {page} = await openGame(browser.context, site.url);
  const shown = (await readCanvas(page)).data;
  const desktop = readPng(path.join(repository, 'docs/screenshots/title.png'));
  assert.deepEqual([desktop.width, desktop.height], [500, 350]);
  const found = differing(shown, desktop.data);
  assert.deepEqual(found.slice(0, 10), [], `${found.length} pixels differ`);
  await page.close();
});

test('a key starts the game; the taxi flies left, collects the first passenger, and Right turns it',
     async () => {
       const {page, problems} = await openGame(browser.context, site.url);
       const prevented = page.evaluate(() => new Promise((resolve) => {
         window.addEventListener('keydown', (event) => {
           if (event.code === 'ArrowRight') {
             resolve(event.defaultPrevented);
           }
         });
       }));
       prevented.catch(() => {});
       await page.keyboard.press('Space');
       const setOff = await waitForTaxi(page, 'taxi.y === 75 && taxi.x < 200');
       assert.ok(!setOff.facingRight && !setOff.carrying, JSON.stringify(setOff));
       const collected = await waitForTaxi(page, 'taxi.carrying');
       assert.deepEqual(collected, {x: 60, y: 75, facingRight: false, carrying: true});
       // The score, white on its black box at the top-left corner, as on the desktop.
       const score = differing((await readCanvas(page)).data,
                               readPng(path.join(repository, 'docs/screenshots/play.png')).data,
                               {x: 0, y: 0, width: 80, height: 20});
       assert.deepEqual(score, [], 'the score differs from the desktop\'s');
       // The passenger no longer waits at the left end of the top floor.
       const waiting = await page.evaluate(() => {
         const data = document.getElementById('form1').getContext('2d').getImageData(48, 91, 8, 8).data;
         return data.filter((value, i) => i % 4 !== 3 && value === 0).length;
       });
       assert.equal(waiting, 0);
       await page.keyboard.press('ArrowRight');
       const turned = await waitForTaxi(page, 'taxi.facingRight && taxi.x > 60');
       assert.equal(turned.y, 75);
       assert.ok(turned.carrying);
       assert.equal(await prevented, true, 'an arrow key would scroll the page');
       assert.deepEqual(problems, []);
       await page.close();
     });

// The box is the game's own, drawn on the canvas over the moment of the hit:
// its button's middle stands at (250, 200) of the playfield.
test('a game over shows the box; a key typed meanwhile is dropped; Enter, Space or a click ' +
     'on OK dismisses it and brings back the title screen', async () => {
  const {page, problems} = await openGame(browser.context, site.url);
  const titleScreen = await readCanvas(page);
  const clickOk = async () => {
    const canvas = await page.locator('#form1').boundingBox();
    await page.mouse.click(canvas.x + canvas.width * 250 / 500, canvas.y + canvas.height * 200 / 350);
  };
  for (const dismiss of [() => page.keyboard.press('Enter'), () => page.keyboard.press('Space'),
                         clickOk]) {
    await page.keyboard.press('Space');
    // Down the left shaft to the bottom floor, where the cabs cruise.
    await waitForTaxi(page, 'taxi.x <= 118');
    await page.keyboard.press('ArrowDown');
    await page.waitForFunction(() => window.eyes.boxShown(), null, {polling: 'raf', timeout: 60000});
    const hit = await readCanvas(page);
    assert.notDeepEqual(hit.data, titleScreen.data, 'the canvas shows the moment of the hit');
    await page.keyboard.press('KeyA');
    await page.waitForTimeout(300);
    assert.deepEqual((await readCanvas(page)).data, hit.data,
                     'a letter does not dismiss the box, and no tick runs while it is open');
    await dismiss();
    await waitForTitleScreen(page);
    await page.waitForTimeout(300);
    assert.deepEqual((await readCanvas(page)).data, titleScreen.data,
                     'the title screen is back as at start, and no game started');
  }
  assert.deepEqual(problems, []);
  await page.close();
});

// The legs the taxi flew one way along the top floor, each frame with the
// ticks since the leg began: the taxi moves 5 pixels a tick. A leg ends where
// the taxi turns, stops or is hidden, or where a cab covers part of it, and
// where the machine held the page for over 100 ms: the game then drops the
// ticks it missed.
function legs(frames) {
  const found = [];
  let leg = [];
  let ticks = 0;
  for (const frame of frames) {
    const last = leg.at(-1)?.taxi;
    const taxi = frame.taxi;
    const step = last && taxi ? (taxi.x - last.x) * (last.facingRight ? 1 : -1) : 0;
    const flying = taxi && taxi.y === 75 && taxi.x > 60 && taxi.x < 404;
    if (!flying || (last && (last.facingRight !== taxi.facingRight || step < 0 || step > 20 ||
                             step % 5 !== 0 || frame.time - leg.at(-1).time > 100))) {
      if (leg.length > 1) {
        found.push(leg);
      }
      leg = [];
      ticks = 0;
      if (!flying) {
        continue;
      }
    } else {
      ticks += step / 5;
    }
    leg.push({time: frame.time, ticks, taxi});
  }
  if (leg.length > 1) {
    found.push(leg);
  }
  return found;
}

// Ticks per second over all legs: the slope of ticks against time, each leg
// with its own start, so that no frame's moment within its tick counts.
function tickRate(found) {
  let covariance = 0;
  let variance = 0;
  for (const leg of found) {
    const meanTime = leg.reduce((sum, frame) => sum + frame.time, 0) / leg.length;
    const meanTicks = leg.reduce((sum, frame) => sum + frame.ticks, 0) / leg.length;
    for (const frame of leg) {
      covariance += (frame.time - meanTime) * (frame.ticks - meanTicks);
      variance += (frame.time - meanTime) ** 2;
    }
  }
  return 1000 * covariance / variance;
}

// The middle of the legs' rates: a leg in which the machine kept the page
// from running on time loses ticks by design, one tick after each stall
// rather than a burst, and says nothing of the game's pace.
function medianLegRate(found) {
  const rates = found.filter((leg) => leg.length >= 20).map((leg) => tickRate([leg]));
  rates.sort((a, b) => a - b);
  const middle = rates.length >> 1;
  return rates.length % 2 ? rates[middle] : (rates[middle - 1] + rates[middle]) / 2;
}

const flightTime = (found) => found.reduce((sum, leg) => sum + leg.at(-1).time - leg[0].time, 0);

// Within bounds that a busy machine keeps, whose stalls drop ticks by design:
// never faster than 64 a second (a period of 15 ms would run 66.7), nor at half
// the pace; the figure itself is the benchmark's.
test('the game runs no faster than 64 ticks a second nor slower than 48, over 5 s of flight', async (t) => {
  const {page} = await openGame(browser.context, site.url);
  await page.evaluate(() => window.eyes.watch());
  await page.keyboard.press('Space');
  // Keep the taxi flying along the top floor, turning it well short of each
  // wall; a cab that ends the game only ends a leg. The frames are looked at
  // as a whole only from time to time: that is work for the page.
  const flown = async () => flightTime(legs(await page.evaluate(() => window.eyes.frames)));
  let lookAgain = Date.now() + 6000;
  for (let start = Date.now(); Date.now() - start < 60000;) {
    const {frame, boxOpen} = await page.evaluate(() => window.eyes.latest());
    if (boxOpen) {
      await page.keyboard.press('Enter');
      await waitForTitleScreen(page);
      await page.keyboard.press('Space');
    } else if (frame?.taxi?.y === 75 && !frame.taxi.facingRight && frame.taxi.x <= 100) {
      await page.keyboard.press('ArrowRight');
    } else if (frame?.taxi?.y === 75 && frame.taxi.facingRight && frame.taxi.x >= 364) {
      await page.keyboard.press('ArrowLeft');
    } else if (Date.now() > lookAgain) {
      if (await flown() >= 5000) {
        break;
      }
      lookAgain = Date.now() + 1000;
    }
    await page.waitForTimeout(30);
  }
  const found = legs(await page.evaluate(() => {
    window.eyes.stop();
    return window.eyes.frames;
  }));
  const rate = medianLegRate(found);
  t.diagnostic(`${rate.toFixed(3)} ticks per second in the middle leg, ${tickRate(found).toFixed(3)} ` +
               `over all ${found.length} legs, ${(flightTime(found) / 1000).toFixed(2)} s of flight`);
  assert.ok(flightTime(found) >= 5000, 'the taxi flew for 5 s');
  assert.ok(rate <= 64 * 1.02 && rate >= 48, `${rate} ticks per second`);
  await page.close();
});

// Chromium freezes only hidden pages through their lifecycle state, and a
// headless page is never hidden; holding its script in the debugger stops its
// timers and frames the same way.
test('after the page was held for 2 s the game goes on with one tick, not a burst', async () => {
  const {page} = await openGame(browser.context, site.url);
  const devTools = await browser.context.newCDPSession(page);
  await page.keyboard.press('Space');
  // The page holds itself in the frame that sees the taxi fly left of 200,
  // well short of the wall: from here, a busy machine could let it reach the
  // wall before a pause sent from here took hold.
  await devTools.send('Debugger.enable');
  const paused = new Promise((held) => devTools.once('Debugger.paused', held));
  await page.evaluate(() => {
    window.eyes.watch();
    const hold = () => {
      const taxi = window.eyes.frames.at(-1)?.taxi;
      if (taxi && taxi.x < 200) {
        debugger;  // eslint-disable-line no-debugger
        return;
      }
      requestAnimationFrame(hold);
    };
    requestAnimationFrame(hold);
  });
  const held = await Promise.race([paused.then(() => true),
                                   new Promise((late) => setTimeout(() => late(false), 20000))]);
  if (!held) {
    const frames = await page.evaluate(() => window.eyes.frames.slice(-5));
    assert.fail(`the page never saw the taxi fly left of 200 within 20 s; its last frames: ` +
                frames.map((frame) => JSON.stringify(frame)).join('; '));
  }
  await new Promise((resume) => setTimeout(resume, 2000));
  await devTools.send('Debugger.resume');
  await devTools.send('Debugger.disable');
  // The first frame after the stall comes when the machine lets it.
  const stalled = (frames) => frames.findIndex((frame, i) => i > 0 && frame.time - frames[i - 1].time > 1500);
  const seen = (frames) => frames.map((frame) => `${frame.time.toFixed(0)} ms: ` +
                                      (frame.taxi ? `taxi at ${frame.taxi.x}` : 'no taxi')).join('; ');
  let frames = [];
  for (const giveUp = Date.now() + 20000; Date.now() < giveUp;) {
    frames = await page.evaluate(() => window.eyes.frames);
    if (stalled(frames) > 0) {
      break;
    }
    await page.waitForTimeout(100);
  }
  await page.evaluate(() => window.eyes.stop());
  const resumed = stalled(frames);
  assert.ok(resumed > 0, `no frame came 1.5 s after another within 20 s of the stall: ${seen(frames)}`);
  const around = seen(frames.slice(Math.max(0, resumed - 3), resumed + 3));
  const [before, after] = [frames[resumed - 1].taxi, frames[resumed].taxi];
  assert.ok(before && after, `the taxi on either side of the stall: ${around}`);
  // One tick for the stall, and at most a frame's worth on either side of it.
  const ticks = (before.x - after.x) / 5;
  assert.ok(ticks <= 4, `${ticks} ticks ran across the stall: ${around}`);
  assert.ok(after.x > 60, `the taxi had not flown on to the wall: ${around}`);
  await page.close();
});

test('a part of the page that is missing is named on the page, in place of the game', async () => {
  for (const [part, named] of [['pictures/jiki1.gif', 'the picture pictures/jiki1.gif'],
                               ['novaferry.wasm', 'novaferry.wasm']]) {
    const page = await browser.context.newPage();
    await page.route(`**/${part}`, (route) => route.fulfill({status: 404}));
    await page.goto(site.url);
    const trouble = page.locator('#trouble');
    await trouble.waitFor({state: 'visible'});
    const message = await trouble.textContent();
    assert.match(message, /^NOVAFERRY cannot start: /, part);
    assert.ok(message.includes(named), `${part}: ${message}`);
    await page.close();
  }
});
