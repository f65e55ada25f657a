// Packs the level layouts into one file for the page's data package: `node web/pack-levels.js
// LEVELS-FOLDER OUT`. Its first line is a JSON list of [path under the folder, byte length];
// the files' bytes follow in that order. The page unpacks it into the levels folder once the
// title shows (pre.js), so that the start makes one file where it made two hundred.
'use strict';
const fs = require('fs');
const path = require('path');

const [dir, out] = process.argv.slice(2);
if (!dir || !out) {
  console.error('usage: node web/pack-levels.js LEVELS-FOLDER OUT');
  process.exit(2);
}
const files = [];
for (const area of fs.readdirSync(dir).filter((d) => /^area\d+$/.test(d)).sort()) {
  for (const f of fs.readdirSync(path.join(dir, area)).filter((n) => n.endsWith('.json')).sort())
    files.push(`${area}/${f}`);
}
const bodies = files.map((f) => fs.readFileSync(path.join(dir, f)));
const index = JSON.stringify(files.map((f, i) => [f, bodies[i].length]));
fs.writeFileSync(out + '.tmp', Buffer.concat([Buffer.from(index + '\n'), ...bodies]));
fs.renameSync(out + '.tmp', out);
