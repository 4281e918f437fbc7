// The built page in one browser: one file under 2 MB that opens from file:// and from a
// web server, asks the network for nothing but itself, raises no script error, and,
// once the forward screen is started, paints the arm in the scene's colours.
// Usage: node page_test.js chromium|firefox build/web/cinematica.html
'use strict';

const assert = require('assert/strict');
const fs = require('fs');
const { launch, browserName, run } = require('./browsers');
const { servePage, fileUrl, openPage, painted } = require('./page');

const kMaxBytes = 2 * 1024 * 1024;

// How many pixels of the drawing area's canvas are near each colour (RGB).
async function colourCounts(tab, colours) {
  return tab.evaluate((wanted) => {
    const canvas = document.querySelector('#frmDirecta canvas');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const counts = wanted.map(() => 0);
    for (let i = 0; i < data.length; i += 4) {
      wanted.forEach(([r, g, b], k) => {
        if (Math.abs(data[i] - r) <= 8 && Math.abs(data[i + 1] - g) <= 8 &&
            Math.abs(data[i + 2] - b) <= 8) {
          counts[k] += 1;
        }
      });
    }
    return counts;
  }, colours);
}

async function main() {
  const name = browserName();
  const file = process.argv[3];
  const size = fs.statSync(file).size;
  assert.ok(size < kMaxBytes, `the page is ${size} bytes, more than 2 MB`);
  const html = fs.readFileSync(file, 'utf8');
  assert.ok(!/<script[^>]+src=/i.test(html), 'the page loads a script of its own');

  const server = await servePage(file);
  const browser = await launch(name);
  try {
    for (const url of [fileUrl(file), server.url]) {
      const { tab, requests, errors } = await openPage(browser, url);
      // Firefox does not show a file:// page's own load to the interception.
      assert.deepEqual(requests.filter((r) => r !== url), [], `requests from ${url}`);
      await tab.click('#frmPrincipal-cmdDirecta');
      await tab.click('#frmDirecta-cmdIni');
      await painted(tab);
      assert.deepEqual(errors, [], `script errors at ${url}`);
      const [background, blue, green, red, magenta, black] = await colourCounts(tab, [
        [239, 239, 239], [0, 0, 255], [0, 255, 0], [255, 0, 0], [255, 0, 255], [0, 0, 0]]);
      for (const [what, count] of Object.entries({ background, blue, green, red, magenta, black })) {
        assert.ok(count > 0, `no ${what} pixel on the drawing area at ${url}`);
      }
      await tab.close();
    }
    assert.deepEqual(server.requests, ['/cinematica.html'], 'what the server was asked for');
  } finally {
    await browser.close();
    await server.close();
  }
}

run(main);
