// The README's table of what a browser downloads, made from the built site:
// checks that the README says what the build wrote, or writes it there.
//   node readme_sizes.mjs --check|--write README.md SITE
import fs from 'node:fs';
import path from 'node:path';

const start = '<!-- The sizes below are the build\'s: cmake --build build/web --target readme-sizes -->';
const end = '<!-- End of the sizes -->';

const [mode, readme, site] = process.argv.slice(2);
if (!['--check', '--write'].includes(mode) || !readme || !site) {
  console.error('usage: node readme_sizes.mjs --check|--write README.md SITE');
  process.exit(2);
}

const size = (...names) => names.reduce((sum, name) => sum + fs.statSync(path.join(site, name)).size, 0);
const inFolder = (folder) => fs.readdirSync(path.join(site, folder)).map((name) => `${folder}/${name}`);
const bytes = (count) => String(count).replace(/\B(?=(\d{3})+$)/g, ' ');

let rows;
try {
  const pictures = inFolder('pictures');
  const icons = inFolder('icons');
  rows = [
    ['`index.html`, the page, its text and style', size('index.html')],
    ['`novaferry.js`, the page\'s script', size('novaferry.js')],
    ['`novaferry.wasm`, the game', size('novaferry.wasm')],
    [`the ${pictures.length} GIF pictures`, size(...pictures)],
    ['`favicon.ico`, the icon', size('favicon.ico')],
    [`\`manifest.webmanifest\` and the ${icons.length} app icons`, size('manifest.webmanifest', ...icons)],
    ['`sw.js`, the service worker', size('sw.js')],
  ];
} catch (error) {
  console.error(`readme_sizes: ${site} is no built site (${error.message})`);
  process.exit(1);
}
const total = rows.reduce((sum, [, count]) => sum + count, 0);
const block = [
  start,
  `On the first visit a browser downloads ${bytes(total)} bytes, and after that nothing until`,
  'the site changes:',
  '',
  '| What | Bytes |',
  '|---|---|',
  ...rows.map(([what, count]) => `| ${what} | ${bytes(count)} |`),
  end,
].join('\n');

const text = fs.readFileSync(readme, 'utf8');
const from = text.indexOf(start);
const to = text.indexOf(end);
if (from < 0 || to < from) {
  console.error(`readme_sizes: ${readme} has no table of sizes between its two marks`);
  process.exit(1);
}
const written = text.slice(from, to + end.length);
if (mode === '--write') {
  fs.writeFileSync(readme, text.slice(0, from) + block + text.slice(to + end.length));
} else if (written !== block) {
  console.error(`readme_sizes: ${readme} gives other sizes than the build's; ` +
                'cmake --build build/web --target readme-sizes writes these:\n' + block);
  process.exit(1);
}
