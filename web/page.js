// The page's side of the browser binding: the fonts, the pictures, the
// canvases and the game-over box. The game reaches it through page.cpp.
// The page's side of the browser binding: the pictures, the canvas and the
// clock. The game composes every frame itself; the page only shows it.
var Page = {
  loading: [],
  pictures: [],
  screen: null,

  // Decoded by the browser as stored: no colour conversion, no premultiplying.
  picture(id, url) {
    Page.loading.push(fetch(url)
      .then((response) => {
        if (!response.ok) {
          throw new Error('the picture ' + url + ' could not be loaded');
        }
        return response.blob();
      })
      .then((blob) => createImageBitmap(blob, {premultiplyAlpha: 'none', colorSpaceConversion: 'none'}))
      .then((bitmap) => {
        const canvas = document.createElement('canvas');
        canvas.width = bitmap.width;
        canvas.height = bitmap.height;
        const context = canvas.getContext('2d', {colorSpace: 'srgb'});
        context.drawImage(bitmap, 0, 0);
        Page.pictures[id] = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
      }, (error) => {
        throw new Error(error.message.startsWith('the picture') ? error.message
                        : 'the picture ' + url + ' could not be decoded');
      }));
  },

  whenLoaded(ready) {
    Promise.all(Page.loading).then(ready, (error) => Page.trouble(error.message));
  },

  // The picture's pixels as the game holds them, 0x00RRGGBB.
  copyPicture(id, pixels) {
    const rgba = Page.pictures[id];
    for (let i = 0; i < pixels.length; ++i) {
      pixels[i] = (rgba[4 * i] << 16) | (rgba[4 * i + 1] << 8) | rgba[4 * i + 2];
    }
    delete Page.pictures[id];
  },

  // The first thing that went wrong, which the later ones follow from.
  trouble(message) {
    const text = document.getElementById('trouble');
    if (text.hidden) {
      text.textContent = 'NOVAFERRY cannot start: ' + message;
      text.hidden = false;
    }
  },

  // Puts the parts of the 500 x 350 frame that `rects` name (x, y, width,
  // height each) on the canvas.
  present(frame, rects) {
    for (let r = 0; r < rects.length; r += 4) {
      const [x, y, width, height] = rects.subarray(r, r + 4);
      const part = Page.screen.createImageData(width, height);
      const rgba = part.data;
      let i = 0;
      for (let row = y; row < y + height; ++row) {
        for (let at = row * 500 + x, end = at + width; at < end; ++at, i += 4) {
          const pixel = frame[at];
          rgba[i] = pixel >>> 16 & 0xFF;
          rgba[i + 1] = pixel >>> 8 & 0xFF;
          rgba[i + 2] = pixel & 0xFF;
          rgba[i + 3] = 0xFF;
        }
      }
      Page.screen.putImageData(part, x, y);
    }
  },

  // Runs `callback` after `delay` ms, in place of the one set before; a
  // negative delay only cancels that. A user-blocking task keeps its time
  // while the page handles keys, when a plain timer can be put off by tens of
  // milliseconds. A hidden page waits until it is shown again: to the game
  // that is a stall, after which it goes on with one tick.
  wake(delay, callback) {
    if (Page.waking) {
      Page.waking.abort();
    }
    const waking = new AbortController();
    Page.waking = waking;
    if (delay < 0) {
      return;
    }
    const run = () => {
      if (document.hidden) {
        document.addEventListener('visibilitychange', run, {once: true, signal: waking.signal});
      } else {
        callback();
      }
    };
    if (window.scheduler && window.scheduler.postTask) {
      scheduler.postTask(run, {priority: 'user-blocking', delay, signal: waking.signal})
        .catch(() => {});
    } else {
      const timer = setTimeout(run, delay);
      waking.signal.addEventListener('abort', () => clearTimeout(timer));
    }
  },

  // The canvas keeps fitting by a whole factor; a browser that refuses
  // leaves the page as it is.
  toggleFullscreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    } else {
      document.documentElement.requestFullscreen().catch(() => {});
    }
  },

  // The canvas at the largest whole multiple of its size that the window
  // holds, in device pixels, so that every game pixel stays a crisp square.
  fit() {
    const canvas = Page.screen.canvas;
    const ratio = window.devicePixelRatio || 1;
    const factor = Math.max(1, Math.floor(Math.min(window.innerWidth * ratio / canvas.width,
                                                   window.innerHeight * ratio / canvas.height)));
    canvas.style.width = canvas.width * factor / ratio + 'px';
    canvas.style.height = canvas.height * factor / ratio + 'px';
  },
};

Page.screen = document.getElementById('form1').getContext('2d', {alpha: false});
Page.fit();
window.addEventListener('resize', Page.fit);
Module['onAbort'] = (what) => Page.trouble('its program novaferry.wasm could not be loaded or run (' + what + ')');
