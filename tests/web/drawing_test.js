// The page's drawing beside the desktop's, pixel by pixel: the forward screen's drawing
// area after "Procesar" (the home pose over the grid, stretched over a 1920 x 1080
// window) against the companion's picture of the same pose at the same size, which the
// desktop's own painting code makes. The two differ only where a line's edge is
// antialiased a little differently: no pixel may differ by more than a quarter of the
// colour range, and no more than 0.05% by more than a tenth (ImageMagick's compare).
// Usage: node drawing_test.js chromium|firefox build/web/cinematica.html cinematica-calc
'use strict';

const assert = require('assert/strict');
const { spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { launch, browserName, run } = require('./browsers');
const { fileUrl, openPage, painted } = require('./page');

const kWidth = 1920;
const kHeight = 1080;

// Pixels of the two pictures whose colours differ by more than the fuzz (a percentage).
function differing(a, b, fuzz) {
  const result = spawnSync('compare', ['-metric', 'AE', '-fuzz', `${fuzz}%`, a, b, 'null:']);
  const count = Number(result.stderr.toString().trim().split(/\s/)[0]);
  if (result.status === 2 || Number.isNaN(count)) {
    throw new Error(`compare failed: ${result.stderr}`);
  }
  return count;
}

async function main() {
  const name = browserName();
  const [file, program] = process.argv.slice(3);
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'cinematica-drawing-'));
  const browser = await launch(name, { width: kWidth, height: kHeight });
  try {
    const desktop = path.join(dir, 'desktop.png');
    const made = spawnSync(program, ['dibujar', '0', '90', '-90', '0', '--tamaño',
                                     `${kWidth}x${kHeight}`, '-o', desktop]);
    assert.equal(made.status, 0, `${program} dibujar: ${made.stderr}`);

    const { tab } = await openPage(browser, fileUrl(file), { width: kWidth, height: kHeight });
    await tab.click('#frmPrincipal-cmdDirecta');
    await tab.click('#frmDirecta-cmdIni');
    await painted(tab);
    const data = await tab.$eval('#frmDirecta canvas', (c) => [c.width, c.height, c.toDataURL()]);
    assert.deepEqual(data.slice(0, 2), [kWidth, kHeight], 'the drawing area fills the window');
    const page = path.join(dir, 'page.png');
    fs.writeFileSync(page, Buffer.from(data[2].split(',')[1], 'base64'));

    const far = differing(page, desktop, 25);
    const near = differing(page, desktop, 10);
    console.log(`${name}: ${near} pixels differ by more than 10%, ${far} by more than 25%`);
    assert.equal(far, 0, `${far} pixels differ by more than a quarter`);
    assert.ok(near <= kWidth * kHeight * 0.0005, `${near} pixels differ by more than a tenth`);
  } finally {
    await browser.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

run(main);
