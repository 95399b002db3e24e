// Writes the page's app icons from the game's icon: the largest image of an
// .ico file, as PNG squares of the sizes asked for. Pixel art stays sharp only
// at whole scales, so each size takes the largest whole scale that fits and
// centres it on a transparent square.
//   node make_icons.mjs ICON.ico OUTDIR SIZE...   (writes OUTDIR/novaferry-SIZE.png)
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

function fail(message) {
  console.error(`make_icons: ${message}`);
  process.exit(1);
}

// The icon's pixels as RGBA, top row first, from an image of 1, 4 or 8 bits
// a pixel with its transparency mask.
function readIcon(file) {
  const data = fs.readFileSync(file);
  if (data.length < 6 || data.readUInt16LE(0) !== 0 || data.readUInt16LE(2) !== 1) {
    fail(`${file} is not an icon file`);
  }
  let best = null;
  for (let i = 0; i < data.readUInt16LE(4); ++i) {
    const entry = 6 + 16 * i;
    const width = data[entry] || 256;
    if (!best || width > best.width) {
      best = {width, height: data[entry + 1] || 256, offset: data.readUInt32LE(entry + 12)};
    }
  }
  if (!best) {
    fail(`${file} holds no image`);
  }
  const header = best.offset;
  const bits = data.readUInt16LE(header + 14);
  if (data.readUInt32LE(header) !== 40 || ![1, 4, 8].includes(bits) || data.readUInt32LE(header + 16) !== 0) {
    fail(`${file}: only uncompressed images of 1, 4 or 8 bits a pixel are read`);
  }
  const {width, height} = best;
  const colours = data.readUInt32LE(header + 32) || 1 << bits;
  const palette = header + 40;
  const pixels = palette + 4 * colours;
  const stride = Math.ceil(width * bits / 32) * 4;
  const mask = pixels + stride * height;
  const maskStride = Math.ceil(width / 32) * 4;
  if (mask + maskStride * height > data.length) {
    fail(`${file} is cut short`);
  }
  const rgba = Buffer.alloc(width * height * 4);
  for (let y = 0; y < height; ++y) {
    const row = pixels + stride * (height - 1 - y);
    const maskRow = mask + maskStride * (height - 1 - y);
    for (let x = 0; x < width; ++x) {
      const bit = x * bits;
      const index = (data[row + (bit >> 3)] >> (8 - bits - (bit & 7))) & ((1 << bits) - 1);
      const colour = palette + 4 * index;
      const clear = (data[maskRow + (x >> 3)] >> (7 - (x & 7))) & 1;
      rgba.set([data[colour + 2], data[colour + 1], data[colour], clear ? 0 : 255], 4 * (y * width + x));
    }
  }
  return {width, height, rgba};
}

const crcTable = Array.from({length: 256}, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) {
    c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
  }
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xFFFFFFFF;
  for (const byte of bytes) {
    c = crcTable[(c ^ byte) & 0xFF] ^ (c >>> 8);
  }
  return (c ^ 0xFFFFFFFF) >>> 0;
}

function chunk(type, body) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(body.length, 0);
  head.write(type, 4, 'latin1');
  const tail = Buffer.alloc(4);
  tail.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), body])), 0);
  return Buffer.concat([head, body, tail]);
}

function png(size, rgba) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header.set([8, 6, 0, 0, 0], 8);
  const rows = Buffer.alloc(size * (1 + 4 * size));
  for (let y = 0; y < size; ++y) {
    rgba.copy(rows, y * (1 + 4 * size) + 1, 4 * size * y, 4 * size * (y + 1));
  }
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A]),
                        chunk('IHDR', header), chunk('IDAT', zlib.deflateSync(rows, {level: 9})),
                        chunk('IEND', Buffer.alloc(0))]);
}

const [iconFile, outdir, ...sizes] = process.argv.slice(2);
if (!iconFile || !outdir || sizes.length === 0) {
  console.error('usage: node make_icons.mjs ICON.ico OUTDIR SIZE...');
  process.exit(2);
}
const icon = readIcon(iconFile);
fs.mkdirSync(outdir, {recursive: true});
for (const size of sizes.map(Number)) {
  const scale = Math.floor(size / Math.max(icon.width, icon.height));
  if (!(scale >= 1)) {
    fail(`${size} is no size for a ${icon.width} x ${icon.height} icon`);
  }
  const left = (size - icon.width * scale) >> 1;
  const top = (size - icon.height * scale) >> 1;
  const rgba = Buffer.alloc(size * size * 4);
  for (let y = 0; y < icon.height * scale; ++y) {
    for (let x = 0; x < icon.width * scale; ++x) {
      const from = 4 * (Math.floor(y / scale) * icon.width + Math.floor(x / scale));
      icon.rgba.copy(rgba, 4 * ((top + y) * size + left + x), from, from + 4);
    }
  }
  fs.writeFileSync(path.join(outdir, `novaferry-${size}.png`), png(size, rgba));
}
