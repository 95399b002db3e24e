// The page's side of the browser binding: the pictures, the canvas, the
// clock, the page's own controls and its layout. The game composes every
// frame itself; the page only shows it. The game reaches it through page.cpp.
var Page = {
  loading: [],
  pictures: [],
  screen: null,
  // What the game listens to the page's controls with, once it runs.
  listeners: null,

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

  listen(listeners) {
    Page.listeners = listeners;
  },

  // Tells the game what a control did; before the game runs, nobody listens.
  tell(what, ...details) {
    if (Page.listeners) {
      Page.listeners[what](...details);
    }
  },

  showButtonRole(role) {
    const button = document.getElementById('button');
    button.textContent = role === 1 ? 'OK' : 'start';
    button.classList.toggle('idle', role === 2);
  },

  // The playfield at the largest whole multiple of its size that the room
  // left by the page's text and controls holds, in device pixels, so that
  // every game pixel stays a crisp square. Where not even 1x fits, it shrinks
  // smoothly to fit: dropping whole rows and columns would lose the one-pixel
  // floor lines and strokes of the score, while averaging keeps every one.
  fit() {
    const canvas = Page.screen.canvas;
    const ratio = window.devicePixelRatio || 1;
    const touch = document.body.classList.contains('touch');
    const landscape = window.innerWidth > window.innerHeight;
    document.body.classList.toggle('landscape', touch && landscape);
    document.body.classList.toggle('portrait', touch && !landscape);
    let width = window.innerWidth;
    let height = window.innerHeight - document.getElementById('about').offsetHeight;
    if (touch && landscape) {
      width -= 2 * document.getElementById('pad').offsetWidth + 4 * Page.controlMargin;
    } else if (touch) {
      height -= document.getElementById('pad').offsetHeight + 2 * Page.controlMargin;
    }
    const fits = Math.max(0, Math.min(width * ratio / canvas.width, height * ratio / canvas.height));
    const factor = fits >= 1 ? Math.floor(fits) : fits;
    canvas.style.width = canvas.width * factor / ratio + 'px';
    canvas.style.height = canvas.height * factor / ratio + 'px';
    canvas.classList.toggle('smooth', factor < 1);
  },
  // Around each touch control, in CSS pixels; the style sheet says the same.
  controlMargin: 8,

  // The touch controls show on a touch screen: where the pointer is coarse,
  // or from the first touch on.
  useTouch() {
    if (!document.body.classList.contains('touch')) {
      document.body.classList.add('touch');
      Page.fit();
    }
  },

  // The arrow a finger at (x, y) holds on the pad: whichever way it is
  // further from the middle, and none near the middle. Bit 0 is Left, 1 Up,
  // 2 Right, 3 Down.
  arrowAt(pad, x, y) {
    const box = pad.getBoundingClientRect();
    const dx = (x - box.left) / box.width - 0.5;
    const dy = (y - box.top) / box.height - 0.5;
    if (Math.max(Math.abs(dx), Math.abs(dy)) < 0.1) {
      return 0;
    }
    if (Math.abs(dx) >= Math.abs(dy)) {
      return dx < 0 ? 1 : 4;
    }
    return dy < 0 ? 2 : 8;
  },

  // Each finger on the pad holds one arrow, which follows it as it slides;
  // several fingers hold several. Pointer capture keeps a finger's moves and
  // its lifting coming here wherever it goes.
  wirePad(pad) {
    const fingers = new Map();
    const show = () => {
      const held = Array.from(fingers.values()).reduce((all, arrows) => all | arrows, 0);
      pad.querySelectorAll('[data-arrow]').forEach((arrow) => {
        arrow.classList.toggle('held', (held & Number(arrow.dataset.arrow)) !== 0);
      });
    };
    const hold = (event, arrows) => {
      if ((fingers.get(event.pointerId) || 0) === arrows) {
        return;
      }
      if (arrows === 0) {
        fingers.delete(event.pointerId);
      } else {
        fingers.set(event.pointerId, arrows);
      }
      show();
      Page.tell('touchPad', event.pointerId, arrows);
    };
    pad.addEventListener('pointerdown', (event) => {
      event.preventDefault();
      pad.setPointerCapture(event.pointerId);
      hold(event, Page.arrowAt(pad, event.clientX, event.clientY));
    });
    pad.addEventListener('pointermove', (event) => {
      if (fingers.has(event.pointerId) || pad.hasPointerCapture(event.pointerId)) {
        hold(event, Page.arrowAt(pad, event.clientX, event.clientY));
      }
    });
    for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) {
      pad.addEventListener(type, (event) => hold(event, 0));
    }
  },

  wireButton(button) {
    button.addEventListener('pointerdown', (event) => {
      event.preventDefault();
      button.classList.add('held');
      Page.tell('touchButton');
    });
    for (const type of ['pointerup', 'pointercancel', 'pointerleave']) {
      button.addEventListener(type, () => button.classList.remove('held'));
    }
  },

  // The pointer on the canvas, in playfield pixels; a press held down on it
  // still ends here when it is let go outside.
  wireCanvas(canvas) {
    const tell = (event, down) => {
      const box = canvas.getBoundingClientRect();
      const x = Math.floor((event.clientX - box.left) * canvas.width / box.width);
      const y = Math.floor((event.clientY - box.top) * canvas.height / box.height);
      Page.tell('pointer', down, x, y, event.pointerType === 'mouse' ? 0 : 1);
    };
    canvas.addEventListener('pointerdown', (event) => {
      if (event.button !== 0) {
        return;
      }
      event.preventDefault();
      canvas.focus();
      canvas.setPointerCapture(event.pointerId);
      tell(event, 1);
    });
    canvas.addEventListener('pointerup', (event) => {
      if (event.button === 0) {
        tell(event, 0);
      }
    });
  },
};

Page.screen = document.getElementById('form1').getContext('2d', {alpha: false});
Page.wirePad(document.getElementById('pad'));
Page.wireButton(document.getElementById('button'));
Page.wireCanvas(Page.screen.canvas);
if (window.matchMedia('(pointer: coarse)').matches) {
  Page.useTouch();
}
window.addEventListener('pointerdown', (event) => {
  if (event.pointerType === 'touch') {
    Page.useTouch();
  }
}, {capture: true});
Page.fit();
window.addEventListener('resize', Page.fit);
Page.screen.canvas.focus();
// The text about the game opens over the playfield; a key or a touch on
// the game closes it again, and the game takes the key or touch as well.
const about = document.getElementById('about');
about.addEventListener('toggle', () => Page.screen.canvas.focus());
for (const [target, type] of [[window, 'keydown'], [document.querySelector('main'), 'pointerdown']]) {
  target.addEventListener(type, () => {
    about.open = false;
  }, {capture: true});
}
// The page's files are kept for a visit with no network; a browser that
// keeps none (a page opened from a file, an insecure origin) plays online.
if (navigator.serviceWorker) {
  navigator.serviceWorker.register('sw.js').catch(() => {});
}
Module['onAbort'] = (what) => Page.trouble('its program novaferry.wasm could not be loaded or run (' + what + ')');
