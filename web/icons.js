// Draws the home-screen icons (icon-192.png, icon-512.png) into the folder given: the arena's
// ring, the paddle arc and the ball, on the game's background, kept inside the middle 80% so
// a round or squircle mask never cuts them.
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(buf) {
  let c = 0xffffffff;
  for (const b of buf) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'ascii');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, crc]);
}

// Coverage in 0..1 of a pixel by a band |d - r| < w/2, smoothed over one pixel.
const band = (d, r, w) => Math.max(0, Math.min(1, w / 2 - Math.abs(d - r) + 0.5));
const disc = (d, r) => Math.max(0, Math.min(1, r - d + 0.5));

function icon(size) {
  const rows = [];
  const c = size / 2, s = size / 512;
  const bg = [7, 10, 20], ring = [79, 209, 255], paddle = [255, 196, 64], ball = [255, 255, 255];
  for (let y = 0; y < size; y++) {
    const row = Buffer.alloc(1 + size * 3);
    for (let x = 0; x < size; x++) {
      const dx = x + 0.5 - c, dy = y + 0.5 - c, d = Math.hypot(dx, dy);
      let px = bg.slice();
      const mix = (col, a) => { px = px.map((v, i) => v + (col[i] - v) * a); };
      mix(ring, band(d, 170 * s, 18 * s));
      // The paddle: an arc below the centre, a quarter of the turn wide.
      const angle = Math.atan2(dy, dx);
      if (Math.abs(angle - Math.PI / 2) < Math.PI / 4) mix(paddle, band(d, 132 * s, 22 * s));
      mix(ball, disc(Math.hypot(dx - 40 * s, dy + 50 * s), 30 * s));
      px.forEach((v, i) => { row[1 + x * 3 + i] = Math.round(v); });
    }
    rows.push(row);
  }
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(size, 0);
  ihdr.writeUInt32BE(size, 4);
  ihdr[8] = 8; // bit depth
  ihdr[9] = 2; // RGB
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', ihdr),
    chunk('IDAT', zlib.deflateSync(Buffer.concat(rows), { level: 9 })),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

const out = process.argv[2];
if (!out) {
  console.error('usage: node web/icons.js FOLDER');
  process.exit(2);
}
for (const size of [192, 512]) fs.writeFileSync(path.join(out, `icon-${size}.png`), icon(size));
