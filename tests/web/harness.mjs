// What the page tests share: the built site on a local server, Debian's
// chromium with a fresh profile, and eyes on the canvas that read the game the
// way a player does, from its pixels.
import fs from 'node:fs/promises';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';

import {chromium} from 'playwright-core';

export const site = process.env.NOVAFERRY_SITE;
export const repository = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.gif': 'image/gif',
  '.ico': 'image/x-icon',
  '.png': 'image/png',
  '.txt': 'text/plain',
  '.webmanifest': 'application/manifest+json',
};

// Serves `root` on 127.0.0.1 at a free port.
export async function startSite(root = site) {
  if (!root) {
    throw new Error('NOVAFERRY_SITE names no built site');
  }
  const server = http.createServer(async (request, response) => {
    const name = new URL(request.url, 'http://localhost').pathname;
    const file = path.join(root, name.endsWith('/') ? name + 'index.html' : name);
    try {
      const body = await fs.readFile(file);
      response.writeHead(200, {'content-type': types[path.extname(file)] ?? 'application/octet-stream'});
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((listening) => server.listen(0, '127.0.0.1', listening));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((closed) => server.close(closed)),
  };
}

// Debian's chromium, headless, with a profile of its own that goes with it.
// `options` are the context's (a phone's screen and touch, say); its service
// worker is kept out unless they let it in, so that each visit asks the
// server and a test can take a part of the page away.
export async function launchBrowser(options = {}) {
  const profile = await fs.mkdtemp(path.join(os.tmpdir(), 'novaferry-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    viewport: {width: 800, height: 600},
    serviceWorkers: 'block',
    ...options,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  return {
    context,
    profile,
    async close() {
      await context.close();
      await fs.rm(profile, {recursive: true, force: true});
    },
  };
}

// A fresh page on the game, once it shows its title screen; `problems`
// gathers every console error, uncaught exception and failed request.
export async function openGame(context, url) {
  const page = await context.newPage();
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error') {
      problems.push(`console: ${message.text()}`);
    }
  });
  page.on('pageerror', (error) => problems.push(`exception: ${error.message}`));
  page.on('requestfailed', (request) => problems.push(`request failed: ${request.url()}`));
  page.on('response', (response) => {
    if (response.status() >= 400) {
      problems.push(`${response.status()}: ${response.url()}`);
    }
  });
  await page.goto(url);
  await lookAtGame(page);
  return {page, problems};
}

// Gives the page, loaded or reloaded, its eyes; resolves once they see the
// title screen.
export async function lookAtGame(page) {
  await page.evaluate(installEyes);
  await waitForTitleScreen(page);
}

export async function waitForTitleScreen(page, timeout = 10000) {
  await page.waitForFunction(() => window.eyes.titleShown(), null, {polling: 'raf', timeout});
}

// The canvas as the player sees it, 500 x 350 game pixels in RGBA.
export async function readCanvas(page) {
  const encoded = await page.evaluate(() => window.eyes.encoded());
  return {width: 500, height: 350, data: new Uint8Array(Buffer.from(encoded, 'base64'))};
}

// Runs in the page: reads the canvas and tells where the taxi is.
function installEyes() {
  const canvas = document.getElementById('form1');
  const context = canvas.getContext('2d');
  const rgb = (data, i) => (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
  const taxiBody = 0x8484FF;
  const taxiTrim = 0xFF84FF;
  const taxiLamp = 0xFF4242;
  window.eyes = {
    pixels() {
      return context.getImageData(0, 0, canvas.width, canvas.height).data;
    },
    encoded() {
      const data = this.pixels();
      let text = '';
      for (let i = 0; i < data.length; i += 8192) {
        text += String.fromCharCode.apply(null, data.subarray(i, i + 8192));
      }
      return btoa(text);
    },
    titleShown() {
      const data = context.getImageData(60, 30, 300, 60).data;
      let face = 0;
      for (let i = 0; i < data.length; i += 4) {
        face += rgb(data, i) === 0xFF8000 ? 1 : 0;
      }
      return face > 500;
    },
    // The taxi's coloured parts span columns 1 to 30 of its picture from row
    // 1 on; its rear lamps are at the back, and a passenger aboard is a black
    // figure in the canopy. Only rows `top` to `top + height` are searched.
    taxi(top = 0, height = canvas.height) {
      const width = canvas.width;
      const data = context.getImageData(0, top, width, height).data;
      const words = new Uint32Array(data.buffer);
      const word = (colour) => (0xFF000000 | ((colour & 0xFF) << 16) | (colour & 0xFF00) | (colour >> 16)) >>> 0;
      const [body, trim, lamp, black] = [taxiBody, taxiTrim, taxiLamp, 0].map(word);
      let left = width;
      let right = -1;
      let first = height;
      let lampColumns = 0;
      let lamps = 0;
      for (let i = 0; i < words.length; ++i) {
        const w = words[i];
        if (w !== body && w !== trim && w !== lamp) {
          continue;
        }
        const x = i % width;
        left = Math.min(left, x);
        right = Math.max(right, x);
        first = Math.min(first, (i - x) / width);
        if (w === lamp) {
          lampColumns += x;
          ++lamps;
        }
      }
      if (right < 0 || lamps === 0) {
        return null;
      }
      const taxi = {x: left - 1, y: top + first - 1, facingRight: lampColumns < lamps * (left + right) / 2};
      const figureLeft = taxi.x + (taxi.facingRight ? 19 : 5);
      let figure = 0;
      for (let y = first + 10; y <= first + 21 && y < height; ++y) {
        for (let x = figureLeft; x <= figureLeft + 7; ++x) {
          figure += words[y * width + x] === black ? 1 : 0;
        }
      }
      taxi.carrying = figure > 30;
      return taxi;
    },
    // Every frame from now on: its time and where the taxi was on the top floor.
    watch() {
      this.frames = [];
      const look = (time) => {
        this.frames.push({time, taxi: this.taxi(70, 40)});
        this.watching = requestAnimationFrame(look);
      };
      this.watching = requestAnimationFrame(look);
    },
    stop() {
      cancelAnimationFrame(this.watching);
    },
    // The game-over box's title bar is the only navy the game draws.
    boxShown() {
      const data = this.pixels();
      let navy = 0;
      for (let i = 0; i < data.length; i += 4) {
        navy += rgb(data, i) === 0x000080 ? 1 : 0;
      }
      return navy > 1000;
    },
    latest() {
      return {frame: this.frames.at(-1) ?? null, boxOpen: this.boxShown()};
    },
  };
}

// Resolves once the page's eyes see the taxi as `wanted` says.
export async function waitForTaxi(page, wanted, timeout = 10000) {
  const handle = await page.waitForFunction(
      (source) => {
        const taxi = window.eyes.taxi();
        return taxi && new Function('taxi', `return ${source};`)(taxi) ? taxi : null;
      },
      wanted, {polling: 'raf', timeout});
  return handle.jsonValue();
}
