// Writes the service worker that keeps the site's files: FILES, named from
// the site's folder, and a version made of their contents, so that any
// change to any of them makes a new cache.
//   node write_service_worker.mjs TEMPLATE SITE OUTPUT FILE...
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

const [template, site, output, ...files] = process.argv.slice(2);
if (!template || !site || !output || files.length === 0) {
  console.error('usage: node write_service_worker.mjs TEMPLATE SITE OUTPUT FILE...');
  process.exit(2);
}
const hash = crypto.createHash('sha256');
for (const file of files) {
  let body;
  try {
    body = fs.readFileSync(path.join(site, file));
  } catch (error) {
    console.error(`write_service_worker: cannot read ${file} in ${site}: ${error.code}`);
    process.exit(1);
  }
  hash.update(`${file}\0${body.length}\0`);
  hash.update(body);
}
fs.writeFileSync(output, fs.readFileSync(template, 'utf8')
  .replace('@VERSION@', hash.digest('hex').slice(0, 16))
  .replace('@FILES@', JSON.stringify(files)));
