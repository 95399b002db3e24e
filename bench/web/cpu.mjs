// The page's CPU time, in play and on the title screen, against a minimal
// canvas page that draws the same changed rectangles at the same 64 Hz, in
// headless chromium: one browser, the phases interleaved, each measured alone
// on a page of its own as the CPU time of all of chromium's processes over
// 10 s. Prints each phase and the medians, as a share of one core, and how
// the page compares with the minimal page: the median of the rounds' ratios,
// since the machine drifts between rounds more than between a round's phases.
//   NOVAFERRY_SITE=build/web/site node bench/web/cpu.mjs [--rounds=N] [--seconds=S]
// Needs `npm ci` in tests/web; reads /proc, so Linux only.
import fs from 'node:fs';

import {launchBrowser, lookAtGame, openGame, startSite, waitForTaxi} from '../../tests/web/harness.mjs';

const option = (name, otherwise) => {
  const given = process.argv.find((arg) => arg.startsWith(`--${name}=`));
  return given ? Number(given.split('=')[1]) : otherwise;
};
const rounds = option('rounds', 7);
const seconds = option('seconds', 10);
const ticksPerSecond = 100;

// The CPU time, in seconds, of each process of the browser whose profile is
// `profile`: the browser and every process under it.
function browserCpu(profile) {
  const parents = new Map();
  const times = new Map();
  let root = null;
  for (const pid of fs.readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(pid, fields[1]);
      times.set(pid, (Number(fields[11]) + Number(fields[12])) / ticksPerSecond);
      if (!root && fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes(`--user-data-dir=${profile}`)) {
        root = pid;
      }
    } catch {
      // The process ended while being read.
    }
  }
  const browsers = new Map();
  for (const [pid, time] of times) {
    for (let at = pid; at && at !== '0'; at = parents.get(at)) {
      if (at === root) {
        browsers.set(pid, time);
        break;
      }
    }
  }
  return browsers;
}

// The CPU time spent between two readings: a process that ended in between
// (the last phase's page) is left out, where its whole time would be lost.
function spent(before, after) {
  let total = 0;
  for (const [pid, time] of after) {
    total += time - (before.get(pid) ?? 0);
  }
  return total;
}

// The minimal page: a canvas shown at the size the game's page shows its
// playfield, and a 64 Hz timer kept to an absolute deadline that puts the
// next frame's rectangles of a fixed picture on it, as the game puts the
// changed parts of its frame. It listens for gamepads as the game does: from
// then on the browser itself looks for pads 60 times a second, which on its
// own costs about a point of a core whatever the page does.
const minimalPage = (shown) => `<!DOCTYPE html><body style="margin: 0; background: #000">
<canvas id="c" width="500" height="350" style="position: fixed; image-rendering: pixelated;
  left: ${shown.x}px; top: ${shown.y}px; width: ${shown.width}px; height: ${shown.height}px"></canvas><script>
  window.addEventListener('gamepadconnected', () => {});
  const screen = document.getElementById('c').getContext('2d', {alpha: false});
  const frame = new Uint32Array(500 * 350).map((_, i) => (i * 2654435761) >>> 8);
  window.play = (frames) => {
    let next = performance.now();
    let at = 0;
    const draw = () => {
      for (const [x, y, width, height] of frames[at++ % frames.length]) {
        const part = screen.createImageData(width, height);
        for (let row = 0, i = 0; row < height; ++row) {
          for (let column = 0; column < width; ++column, i += 4) {
            const pixel = frame[(y + row) * 500 + x + column];
            part.data[i] = pixel >>> 16 & 0xFF;
            part.data[i + 1] = pixel >>> 8 & 0xFF;
            part.data[i + 2] = pixel & 0xFF;
            part.data[i + 3] = 0xFF;
          }
        }
        screen.putImageData(part, x, y);
      }
      next += 15.625;
      setTimeout(draw, Math.max(0, next - performance.now()));
    };
    draw();
  };
</script>`;

const site = await startSite();
const browser = await launchBrowser();
const {context} = browser;

// Keeps a game going: after a game over, the box is closed and a game
// started. The touch button's label, hidden without touch, tells the box is
// open at no cost to the page, where reading the canvas would cost it. The
// minimal page is asked the same, so that both pay for being asked.
async function keepPlaying(page, until) {
  while (Date.now() < until) {
    if (await page.evaluate(() => document.getElementById('button')?.textContent === 'OK')) {
      await page.keyboard.press('Enter');
      await page.keyboard.press('Space');
    }
    await page.waitForTimeout(200);
  }
}

// The rectangles the game's frames drew in play, one list for each frame that
// drew any; the minimal page draws one list a tick, a little more than the
// game, whose frames at the display's rate take a tick and a bit each.
async function recordPlay() {
  const {page} = await openGame(context, site.url);
  await page.evaluate(() => {
    window.sent = [];
    const present = Page.present;
    Page.present = (frame, rects, count) => {
      const list = [];
      for (let at = rects; at < rects + 4 * count; at += 4) {
        list.push(Array.from(Module.HEAP32.subarray(at, at + 4)));
      }
      window.sent.push(list);
      present(frame, rects, count);
    };
  });
  await page.keyboard.press('Space');
  await waitForTaxi(page, 'taxi.x < 200');
  await page.evaluate(() => {
    window.sent = [];
  });
  await keepPlaying(page, Date.now() + seconds * 1000);
  const sent = await page.evaluate(() => window.sent.filter((list) => list.length > 0));
  const shown = await page.evaluate(() => {
    const {x, y, width, height} = document.getElementById('form1').getBoundingClientRect();
    return {x, y, width, height};
  });
  await page.close();
  return {sent, shown};
}

async function measure(setUp, keepGoing) {
  const page = await context.newPage();
  await setUp(page);
  // The page's first seconds are its own: the service worker keeps the
  // site's files then.
  await page.waitForTimeout(3000);
  const before = browserCpu(browser.profile);
  const start = Date.now();
  await keepGoing(page, start + seconds * 1000);
  const share = spent(before, browserCpu(browser.profile)) / ((Date.now() - start) / 1000);
  await page.close();
  return share;
}

const idle = (page, until) => page.waitForTimeout(until - Date.now());
const phases = {
  'the page, title screen': () => measure(async (page) => {
    await page.goto(site.url);
    await lookAtGame(page);
  }, idle),
  'minimal page, nothing drawn': () => measure((page) => page.setContent(minimalPage(played.shown)), idle),
  'the page, in play': () => measure(async (page) => {
    await page.goto(site.url);
    await lookAtGame(page);
    await page.keyboard.press('Space');
  }, keepPlaying),
  'minimal page, the same rectangles': () => measure(async (page) => {
    await page.setContent(minimalPage(played.shown));
    await page.evaluate((frames) => window.play(frames), played.sent);
  }, keepPlaying),
};

let played = null;
try {
  played = await recordPlay();
  const {sent, shown} = played;
  const rectangles = sent.reduce((sum, list) => sum + list.length, 0) / sent.length;
  console.log(`in play the game sent ${sent.length} frames of ${rectangles.toFixed(1)} rectangles each, ` +
              `shown at ${shown.width} x ${shown.height}`);
  const results = Object.fromEntries(Object.keys(phases).map((name) => [name, []]));
  for (let round = 0; round < rounds; ++round) {
    for (const [name, phase] of Object.entries(phases)) {
      const share = await phase();
      results[name].push(share);
      console.log(`round ${round + 1}, ${name}: ${(100 * share).toFixed(1)} % of a core`);
    }
  }
  const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];
  for (const [name, shares] of Object.entries(results)) {
    console.log(`median, ${name}: ${(100 * median(shares)).toFixed(1)} % of a core`);
  }
  const compare = (what, page, minimal) => {
    const ratios = results[page].map((share, round) => share / results[minimal][round]);
    const differences = results[page].map((share, round) => share - results[minimal][round]);
    console.log(`${what}: the median round's ratio ${median(ratios).toFixed(2)}x, ` +
                `difference ${(100 * median(differences)).toFixed(1)} points`);
  };
  compare('title screen', 'the page, title screen', 'minimal page, nothing drawn');
  compare('in play', 'the page, in play', 'minimal page, the same rectangles');
} finally {
  await browser.close();
  await site.close();
}
