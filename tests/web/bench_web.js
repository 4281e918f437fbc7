// The web edition's speed in a browser, each figure beside a floor measured in the same
// run (make bench-web; not a test):
//   - a click on the forward screen's shoulder bar arrow to the frame that shows it,
//     beside a plain page with a range input and a label, median over 200 clicks;
//   - the load to the first painted menu, beside a blank page, median over 20 loads.
// Times come from the browser's own clock: the input event's time stamp to the
// animation frame after it (the page paints its drawing area in that frame's callback,
// which runs before the one this script registers), and from the navigation's start to
// the first frame after the menu is shown.
// Usage: node bench_web.js chromium|firefox build/web/cinematica.html
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { launch, browserName, run } = require('./browsers');
const { fileUrl, openPage } = require('./page');

const kClicks = 200;
const kLoads = 20;

const kPlainPage = `<!doctype html><html><head><meta charset="utf-8"><title>plain</title>
<link rel="icon" href="data:,"></head><body>
<input id="bar" type="range" min="-100" max="100" value="-100" style="width:300px">
<span id="label">-100</span>
<script>document.getElementById('bar').addEventListener('input', function (e) {
  document.getElementById('label').textContent = e.target.value; });</script></body></html>`;
const kBlankPage = '<!doctype html><html><head><meta charset="utf-8"><title>blank</title>' +
                   '<link rel="icon" href="data:,"></head><body></body></html>';

function median(values) {
  const sorted = values.slice().sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// Times of clicks at a point of the page: each from the mousedown's time stamp to the
// next animation frame.
async function clickTimes(tab, x, y) {
  await tab.evaluate(() => {
    window.benchTimes = [];
    document.addEventListener('mousedown', (e) => {
      const start = e.timeStamp;
      requestAnimationFrame(() => window.benchTimes.push(performance.now() - start));
    }, true);
  });
  for (let i = 0; i < kClicks; ++i) {
    await tab.mouse.click(x, y);
    await tab.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  }
  return tab.evaluate(() => window.benchTimes);
}

async function centre(tab, selector) {
  const box = await (await tab.$(selector)).boundingBox();
  return [box.x + box.width / 2, box.y + box.height / 2];
}

async function main() {
  const name = browserName();
  const file = process.argv[3];
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'cinematica-bench-'));
  fs.writeFileSync(path.join(dir, 'plain.html'), kPlainPage);
  fs.writeFileSync(path.join(dir, 'blank.html'), kBlankPage);
  const browser = await launch(name);
  try {
    // Clicks: the shoulder bar's upper arrow, from 45 up, beside the range input.
    const { tab } = await openPage(browser, fileUrl(file));
    await tab.click('#frmPrincipal-cmdDirecta');
    await tab.click('#frmDirecta-cmdIni');
    await tab.focus('#frmDirecta-vshombro');
    await tab.keyboard.press('End');
    const [ax, ay] = await centre(tab, '#frmDirecta-vshombro .arriba');
    const page = median(await clickTimes(tab, ax, ay));
    await tab.close();
    const plain = await browser.newPage();
    await plain.goto(fileUrl(path.join(dir, 'plain.html')));
    const box = await (await plain.$('#bar')).boundingBox();
    const floor = median(await clickTimes(plain, box.x + 4, box.y + box.height / 2));
    await plain.close();

    // Loads: the navigation's start to the first frame with the menu, beside a blank page.
    const loads = [], blanks = [];
    for (let i = 0; i < kLoads; ++i) {
      const t = await browser.newPage();
      await t.goto(fileUrl(file));
      await t.waitForFunction(() => window.Cinematica !== undefined);
      loads.push(await t.evaluate(() => Cinematica.listo.then(() => new Promise((r) =>
        requestAnimationFrame(() => r(performance.now()))))));
      await t.close();
      const b = await browser.newPage();
      await b.goto(fileUrl(path.join(dir, 'blank.html')));
      blanks.push(await b.evaluate(() => new Promise((r) =>
        requestAnimationFrame(() => r(performance.now())))));
      await b.close();
    }
    const load = median(loads), blank = median(blanks);
    console.log(`${name}: click to painted frame ${page.toFixed(2)} ms, plain range input ` +
                `${floor.toFixed(2)} ms, ratio ${(page / floor).toFixed(2)} (median of ${kClicks})`);
    console.log(`${name}: load to first painted menu ${load.toFixed(1)} ms, blank page ` +
                `${blank.toFixed(1)} ms, ratio ${(load / blank).toFixed(2)} (median of ${kLoads})`);
  } finally {
    await browser.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

run(main);
