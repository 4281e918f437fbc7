// The page's drawing beside the desktop's:
//   - the calls the scene makes on its surface, bit for bit: the page's Cinematica.dibujo
//     against the desktop's scene code on a recording surface (web_scene_calls), for
//     whole-degree poses over the bars' ranges and poses with decimals;
//   - the pixels: the forward screen's drawing area after "Procesar" (the home pose over
//     the grid, stretched over a 1920 x 1080 window) against the companion's picture of
//     the same pose at the same size, which the desktop's own painting code makes. The two
//     differ only where a line's edge is antialiased a little differently: no pixel may
//     differ by more than a quarter of the colour range, and no more than 0.05% by more
//     than a tenth (ImageMagick's compare).
// Usage: node drawing_test.js chromium|firefox build/web/cinematica.html cinematica-calc
//        web_scene_calls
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

function poses() {
  const list = [];
  for (let c = -45; c <= 45; c += 15) {
    for (let h = 45; h <= 120; h += 5) {
      for (let k = -100; k <= -20; k += 10) {
        for (let m = -35; m <= 50; m += 17) {
          list.push([c, h, k, m]);
        }
      }
    }
  }
  let seed = 99;
  const next = () => (seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648;
  for (let i = 0; i < 500; ++i) {
    list.push([-60 + 120 * next(), 30 + 105 * next(), -130 + 120 * next(), -45 + 105 * next()]
      .map((v) => Number(Math.fround(v).toPrecision(9))));
  }
  return list;
}

// The desktop's calls, one text a call, as the page's are written below.
function desktopCalls(tool, list) {
  const input = list.map((p) => p.join(' ')).join('\n') + '\n';
  const result = spawnSync(tool, [], { input, maxBuffer: 1 << 30 });
  assert.equal(result.status, 0, `${tool}: ${result.stderr}`);
  return result.stdout.toString().split('\n\n').slice(0, list.length)
    .map((block) => block.split('\n').filter((line) => line));
}

async function main() {
  const name = browserName();
  const [file, program, sceneCalls] = process.argv.slice(3);
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'cinematica-drawing-'));
  const browser = await launch(name, { width: kWidth, height: kHeight });
  try {
    const desktop = path.join(dir, 'desktop.png');
    const made = spawnSync(program, ['dibujar', '0', '90', '-90', '0', '--tamaño',
                                     `${kWidth}x${kHeight}`, '-o', desktop]);
    assert.equal(made.status, 0, `${program} dibujar: ${made.stderr}`);

    const { tab } = await openPage(browser, fileUrl(file), { width: kWidth, height: kHeight });

    const list = poses();
    const expected = desktopCalls(sceneCalls, list);
    const got = await tab.evaluate((cases) => {
      const bits = (v) => new Uint32Array(new Float32Array([v]).buffer)[0];
      return cases.map((p) => Cinematica.dibujo(...p).map((c) =>
        [c.tipo, bits(c.x1), bits(c.y1), bits(c.x2), bits(c.y2), bits(c.radio), c.color].join(' ')));
    }, list);
    let calls = 0;
    const differences = [];
    list.forEach((pose, i) => {
      calls += expected[i].length;
      if (got[i].length !== expected[i].length) {
        differences.push(`${pose.join(' ')}: ${got[i].length} calls, ${expected[i].length} on the desktop`);
        return;
      }
      got[i].forEach((call, j) => {
        if (call !== expected[i][j]) {
          differences.push(`${pose.join(' ')}, call ${j + 1}: ${call} on the page, ${expected[i][j]}`);
        }
      });
    });
    console.log(`${name}: ${list.length} poses, ${calls} drawing calls, ${differences.length} differ`);
    assert.deepEqual(differences.slice(0, 20), [], 'drawing calls that differ');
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
