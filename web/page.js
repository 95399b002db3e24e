// The page's side of the browser binding: the pictures, the canvas, the
// clock, the page's own controls and its layout. The game composes every
// frame itself; the page only shows it. The game reaches it through page.cpp.
var Page = {
  loading: [],
  pictures: [],
  screen: null,
  // What the game listens to the page's controls with, once it runs, and
  // the values of the touch button's roles and of the touch pad's arrows,
  // which the game names.
  listeners: null,
  roles: null,
  arrows: null,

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

  // The picture's pixels as the game holds them: the canvas's own bytes,
  // opaque.
  copyPicture(id, bytes) {
    bytes.set(Page.pictures[id]);
    for (let alpha = 3; alpha < bytes.length; alpha += 4) {
      bytes[alpha] = 0xFF;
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

  // Puts the parts of the 500 x 350 frame at `frame` in the module's memory
  // that the `count` rectangles at `rects` name (x, y, width, height each, in
  // HEAP32's units) on the canvas. The frame holds the canvas's own bytes, so
  // one ImageData over the memory shows it, made again only when the memory
  // grew or the frame moved: nothing is made or converted per frame.
  present(frame, rects, count) {
    if (!Page.frame || Page.frame.data.buffer !== HEAPU8.buffer || Page.frameAt !== frame) {
      Page.frame = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, frame, 500 * 350 * 4), 500, 350);
      Page.frameAt = frame;
    }
    for (let at = rects, end = rects + 4 * count; at < end; at += 4) {
      const x = HEAP32[at];
      const y = HEAP32[at + 1];
      const width = HEAP32[at + 2];
      const height = HEAP32[at + 3];
      Page.screen.putImageData(Page.frame, 0, 0, x, y, width, height);
      if (Page.shown) {
        Page.show(x, y, width, height);
      }
    }
  },
  frame: null,
  frameAt: 0,

  // Runs `callback` after `delay` ms, in place of the one set before; a
  // negative delay only cancels that. A user-blocking task keeps its time
  // while the page handles keys, when a plain timer can be put off by tens of
  // milliseconds. While the page is hidden the game asks for no wake-up. A
  // wake-up that was replaced still comes, and does nothing: cancelling each
  // would cost more than the game's tick.
  wake(delay, callback) {
    const waking = ++Page.waking;
    if (delay < 0) {
      return;
    }
    const wake = () => {
      if (waking === Page.waking) {
        callback();
      }
    };
    if (window.scheduler && window.scheduler.postTask) {
      scheduler.postTask(wake, {priority: 'user-blocking', delay});
    } else {
      setTimeout(wake, delay);
    }
  },
  waking: 0,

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
    button.textContent = role === Page.roles.ok ? 'OK' : 'start';
    button.classList.toggle('idle', role === Page.roles.none);
  },

  // The playfield as large as the room that the page's text and controls
  // leave it holds, counted in device pixels and placed on whole ones, where
  // the game's placement puts it (see place): by the largest whole factor,
  // so that every game pixel stays a crisp square, or on a touch screen
  // filling the room (see show). Where not even 1x fits, it shrinks smoothly
  // to fit: dropping whole rows and columns would lose the one-pixel floor
  // lines and strokes of the score, while averaging keeps every one.
  fit() {
    if (!Page.placing) {
      return;
    }
    const canvas = Page.screen.canvas;
    const ratio = window.devicePixelRatio || 1;
    const body = document.body;
    const touch = body.classList.contains('touch');
    const landscape = window.innerWidth > window.innerHeight;
    body.classList.toggle('landscape', touch && landscape);
    body.classList.toggle('portrait', touch && !landscape);
    const about = document.getElementById('about');
    let room = {left: 0, top: 0, right: window.innerWidth, bottom: window.innerHeight - about.offsetHeight};
    if (touch) {
      const safe = document.getElementById('safe').getBoundingClientRect();
      const pad = document.getElementById('pad').getBoundingClientRect();
      const button = document.getElementById('button').getBoundingClientRect();
      const line = about.querySelector('summary').getBoundingClientRect();
      const gap = Page.controlMargin;
      room = landscape
        ? {left: pad.right + gap, top: safe.top, right: button.left - gap, bottom: safe.bottom}
        : {left: safe.left, top: line.bottom, right: safe.right, bottom: Math.min(pad.top, button.top) - gap};
      body.style.setProperty('--help-top', line.bottom + 'px');
    }
    const left = Math.ceil(room.left * ratio);
    const top = Math.ceil(room.top * ratio);
    const across = Math.max(0, Math.floor(room.right * ratio) - left);
    const down = Math.max(0, Math.floor(room.bottom * ratio) - top);
    const at = Page.place(across, down, touch);
    const place = {x: left + at.x, y: top + at.y, width: at.width, height: at.height};
    canvas.style.left = place.x / ratio + 'px';
    canvas.style.top = place.y / ratio + 'px';
    canvas.style.width = place.width / ratio + 'px';
    canvas.style.height = place.height / ratio + 'px';
    canvas.classList.toggle('smooth', at.shrunk);
    Page.showAt(at.shrunk || (at.whole && Page.onCssPixels(place, ratio)) ? null : place, at.up, ratio);
  },
  // Around each touch control, in CSS pixels; the style sheet says the same.
  controlMargin: 8,
  // Where the game puts the playfield in a room of that many device pixels:
  // the one placement every binding shows the playfield by.
  place(width, height, touch) {
    const at = Module['_novaferry_place'](width, height, touch ? 1 : 0) >> 2;
    return {x: HEAP32[at], y: HEAP32[at + 1], width: HEAP32[at + 2], height: HEAP32[at + 3],
            whole: HEAP32[at + 4] !== 0, up: HEAP32[at + 5], shrunk: HEAP32[at + 6] !== 0};
  },
  // The game's module runs: the page can be laid out.
  placing: false,

  // Whether every edge of `place`, in device pixels, falls on a whole CSS
  // pixel. Then the canvas itself, enlarged by the browser by a whole factor
  // without smoothing, shows every game pixel as a square of whole device
  // pixels, and nothing more is drawn than the canvas, as on a plain page.
  onCssPixels(place, ratio) {
    const edges = [place.x, place.y, place.width, place.height];
    return Number.isInteger(ratio) && edges.every((edge) => edge % ratio === 0);
  },

  // A browser may place a canvas on whole CSS pixels, which at 1.25, 1.5,
  // 2.625 or 3 device pixels each are not whole device pixels, and then
  // game pixels come out uneven. So #shown covers the window from its
  // corner, one of its pixels to each device pixel, and the playfield is
  // drawn into it at `place`, in device pixels; the null place hides it.
  showAt(place, up, ratio) {
    const canvas = Page.screen.canvas;
    const element = document.getElementById('shown');
    canvas.classList.toggle('under', place !== null);
    element.classList.toggle('drawn', place !== null);
    if (place === null) {
      Page.shown = null;
      return;
    }
    element.style.width = window.innerWidth + 'px';
    element.style.height = window.innerHeight + 'px';
    element.width = Math.round(window.innerWidth * ratio);
    element.height = Math.round(window.innerHeight * ratio);
    // Between whole factors, enlarged by the whole factor `up`, each game
    // pixel a block, then smoothed down to the size shown: only a game
    // pixel's edges blend, one device pixel wide.
    let enlarged = null;
    if (up > 1) {
      enlarged = Page.shown && Page.shown.up === up ? Page.shown.enlarged : null;
      if (!enlarged) {
        const big = document.createElement('canvas');
        big.width = canvas.width * up;
        big.height = canvas.height * up;
        enlarged = big.getContext('2d', {alpha: false});
        enlarged.imageSmoothingEnabled = false;
      }
    }
    const context = element.getContext('2d', {alpha: false});
    // A canvas that changes size forgets its settings.
    context.imageSmoothingEnabled = up > 1;
    context.imageSmoothingQuality = 'low';
    Page.shown = {place, up, enlarged, context};
    Page.show(0, 0, canvas.width, canvas.height);
  },

  // Shows the playfield's rectangle (x, y, width, height) on #shown. The
  // smoothing reaches past its edges, so one game pixel more is enlarged on
  // each side, and only the device pixels the rectangle covers are drawn.
  show(x, y, width, height) {
    const {place, up, enlarged, context} = Page.shown;
    const source = Page.screen.canvas;
    const across = place.width / source.width;
    const down = place.height / source.height;
    if (!enlarged) {
      context.drawImage(source, x, y, width, height, place.x + x * across, place.y + y * down,
                        width * across, height * down);
      return;
    }
    const left = Math.max(0, x - 1);
    const top = Math.max(0, y - 1);
    const right = Math.min(source.width, x + width + 1);
    const bottom = Math.min(source.height, y + height + 1);
    enlarged.drawImage(source, left, top, right - left, bottom - top, left * up, top * up,
                       (right - left) * up, (bottom - top) * up);
    context.save();
    context.beginPath();
    const [fromX, fromY] = [Math.floor(x * across), Math.floor(y * down)];
    context.rect(place.x + fromX, place.y + fromY, Math.ceil((x + width) * across) - fromX,
                 Math.ceil((y + height) * down) - fromY);
    context.clip();
    context.drawImage(enlarged.canvas, left * up, top * up, (right - left) * up, (bottom - top) * up,
                      place.x + left * across, place.y + top * down, (right - left) * across,
                      (bottom - top) * down);
    context.restore();
  },
  shown: null,

  // Closes `about` once a gamepad button goes down while it is open; one
  // held as it opened must be let go first.
  closeOnGamepad(about) {
    const pressed = () => Array.from(navigator.getGamepads ? navigator.getGamepads() : [])
      .some((pad) => pad && pad.buttons.some((button) => button.pressed));
    let held = pressed();
    const look = () => {
      if (!about.open) {
        return;
      }
      const now = pressed();
      if (now && !held) {
        about.open = false;
      } else {
        held = now;
        requestAnimationFrame(look);
      }
    };
    requestAnimationFrame(look);
  },

  // The touch controls show on a touch screen: where the pointer is coarse,
  // or from the first touch on.
  useTouch() {
    if (!document.body.classList.contains('touch')) {
      document.body.classList.add('touch');
      Page.fit();
    }
  },

  // The arrow a finger at (x, y) holds on the pad: whichever way it is
  // further from the middle, and none near the middle.
  arrowAt(pad, x, y) {
    const box = pad.getBoundingClientRect();
    const dx = (x - box.left) / box.width - 0.5;
    const dy = (y - box.top) / box.height - 0.5;
    if (Math.max(Math.abs(dx), Math.abs(dy)) < 0.1) {
      return 0;
    }
    if (Math.abs(dx) >= Math.abs(dy)) {
      return dx < 0 ? Page.arrows.left : Page.arrows.right;
    }
    return dy < 0 ? Page.arrows.up : Page.arrows.down;
  },

  // Each finger on the pad holds one arrow, which follows it as it slides;
  // several fingers hold several. Pointer capture keeps a finger's moves and
  // its lifting coming here wherever it goes.
  wirePad(pad) {
    const fingers = new Map();
    const show = () => {
      const held = Array.from(fingers.values()).reduce((all, arrows) => all | arrows, 0);
      pad.querySelectorAll('[data-arrow]').forEach((arrow) => {
        arrow.classList.toggle('held', (held & Page.arrows[arrow.dataset.arrow]) !== 0);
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
Module['onRuntimeInitialized'] = () => {
  Page.placing = true;
  Page.fit();
};
window.addEventListener('resize', Page.fit);
Page.screen.canvas.focus();
// How to play opens over the playfield, never over the touch controls,
// which keep working. Its close button, a tap anywhere else, a key or a
// gamepad's button closes it again; the game takes the key or the button as
// well, but the tap is only for closing it.
const about = document.getElementById('about');
const help = about.querySelector('.more');
about.addEventListener('toggle', () => {
  Page.screen.canvas.focus();
  if (about.open) {
    Page.closeOnGamepad(about);
  }
});
help.querySelector('.close').addEventListener('click', () => {
  about.open = false;
});
window.addEventListener('keydown', () => {
  about.open = false;
}, {capture: true});
let closingTap = null;
window.addEventListener('pointerdown', (event) => {
  if (about.open && !event.target.closest('#about, #pad, #button')) {
    about.open = false;
    closingTap = event.pointerId;
    event.preventDefault();
    event.stopPropagation();
  }
}, {capture: true});
for (const type of ['pointerup', 'pointercancel']) {
  window.addEventListener(type, (event) => {
    if (event.pointerId === closingTap) {
      closingTap = null;
      event.stopPropagation();
    }
  }, {capture: true});
}
// "Save this game" downloads what was recorded at the moment it is clicked;
// "Watch a game" and a file dropped on the page play a recording, or say in
// one line why it cannot be, before anything of it plays.
const save = document.getElementById('save');
save.addEventListener('click', () => {
  if (save.href.startsWith('blob:')) {
    URL.revokeObjectURL(save.href);
  }
  const text = Page.listeners ? Page.listeners.recorded() : '';
  save.href = URL.createObjectURL(new Blob([text], {type: 'text/plain'}));
});
const refused = document.getElementById('refused');
const watch = (file) => {
  file.text().then((text) => {
    const why = Page.listeners ? Page.listeners.watch(text, file.name) : 'the game is not loaded yet';
    refused.textContent = why ? 'novaferry: ' + why : '';
    refused.hidden = !why;
    refused.closest('summary').classList.toggle('refused', Boolean(why));
    Page.fit();
    Page.screen.canvas.focus();
  });
};
const pick = document.getElementById('pick');
document.getElementById('watch').addEventListener('click', (event) => {
  event.preventDefault();
  pick.click();
});
pick.addEventListener('change', () => {
  if (pick.files.length > 0) {
    watch(pick.files[0]);
  }
  pick.value = '';
});
window.addEventListener('dragover', (event) => event.preventDefault());
window.addEventListener('drop', (event) => {
  event.preventDefault();
  if (event.dataTransfer.files.length > 0) {
    watch(event.dataTransfer.files[0]);
  }
});
// The page's files are kept for a visit with no network; a browser that
// keeps none (a page opened from a file, an insecure origin) plays online.
if (navigator.serviceWorker) {
  navigator.serviceWorker.register('sw.js').catch(() => {});
}
Module['onAbort'] = (what) => Page.trouble('its program novaferry.wasm could not be loaded or run (' + what + ')');
