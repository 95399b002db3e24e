// The page's side of the browser binding: the fonts, the pictures, the
// canvases and the game-over box. The game reaches it through page.cpp.
var Page = {
  metrics: null,
  loading: [],
  pictures: [],
  surfaces: [],
  screen: null,

  // The face cut down to `text`, declared by the page's style sheet; the game
  // draws nothing before it is in.
  face(ascender, descender, unitsPerEm, text) {
    const family = 'NovaFerry';
    Page.metrics = {family, ascender, descender, unitsPerEm};
    const missing = () => {
      throw new Error('its font could not be loaded');
    };
    Page.loading.push(document.fonts.load('16px "' + family + '"', text)
      .then((loaded) => loaded.length === 0 ? missing() : null, missing));
  },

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
      .then((bitmap) => { Page.pictures[id] = bitmap; }, (error) => {
        throw new Error(error.message.startsWith('the picture') ? error.message
                        : 'the picture ' + url + ' could not be decoded');
      }));
  },

  whenLoaded(ready) {
    Promise.all(Page.loading).then(ready, (error) => Page.trouble(error.message));
  },

  // The first thing that went wrong, which the later ones follow from.
  trouble(message) {
    const text = document.getElementById('trouble');
    if (text.hidden) {
      text.textContent = 'NOVAFERRY cannot start: ' + message;
      text.hidden = false;
    }
  },

  css(colour) {
    return 'rgb(' + (colour & 0xFF) + ',' + ((colour >> 8) & 0xFF) + ',' + ((colour >> 16) & 0xFF) + ')';
  },

  context(id) {
    return id < 0 ? Page.screen : Page.surfaces[id];
  },

  makeSurface(id, width, height, colour) {
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    Page.surfaces[id] = canvas.getContext('2d', {alpha: false});
    Page.fill(id, colour);
  },

  // What the surface holds stays; new room shows `colour`.
  resizeSurface(id, width, height, colour) {
    const old = Page.surfaces[id].canvas;
    Page.makeSurface(id, width, height, colour);
    Page.surfaces[id].drawImage(old, 0, 0);
  },

  fill(id, colour) {
    const context = Page.context(id);
    context.fillStyle = Page.css(colour);
    context.fillRect(0, 0, context.canvas.width, context.canvas.height);
  },

  drawPicture(id, picture, sx, sy, width, height, dx, dy) {
    Page.context(id).drawImage(Page.pictures[picture], sx, sy, width, height, dx, dy, width, height);
  },

  drawSurface(id, source, x, y) {
    Page.context(id).drawImage(Page.surfaces[source].canvas, x, y);
  },

  // One line with its top-left corner at (x, y), drawn the way the desktop's
  // text library draws it: each glyph at a whole pixel, a whole number of
  // pixels after the last; the baseline one ascent down; italic as a shear
  // about the baseline; bold by smearing each glyph a tenth of the size to the
  // right. For `back` >= 0 the line stands on an opaque box as high as the face.
  text(id, pixels, bold, italic, colour, back, x, y, text) {
    const context = Page.context(id);
    const face = Page.metrics;
    const baseline = y + Math.ceil(pixels * face.ascender / face.unitsPerEm);
    context.font = pixels + 'px "' + face.family + '"';
    context.textBaseline = 'alphabetic';
    const glyphs = Array.from(text);
    const advances = glyphs.map((glyph) => Math.round(context.measureText(glyph).width));
    if (back >= 0) {
      const height = Math.ceil(pixels * face.ascender / face.unitsPerEm) -
                     Math.ceil(pixels * face.descender / face.unitsPerEm);
      context.fillStyle = Page.css(back);
      context.fillRect(x, y, advances.reduce((sum, advance) => sum + advance, 0), height);
    }
    const smear = bold ? Math.floor(pixels / 10) : 0;
    const shear = italic ? 0.207 : 0;
    context.save();
    context.setTransform(1, 0, -shear, 1, shear * baseline, 0);
    context.fillStyle = Page.css(colour);
    let pen = x;
    glyphs.forEach((glyph, i) => {
      for (let offset = 0; offset <= smear; ++offset) {
        context.fillText(glyph, pen + offset, baseline);
      }
      pen += advances[i];
    });
    context.restore();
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

  showBox(prompt, title, closed) {
    const box = document.getElementById('message');
    document.getElementById('message-title').textContent = title;
    document.getElementById('message-prompt').textContent = prompt;
    box.addEventListener('close', closed, {once: true});
    box.showModal();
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
