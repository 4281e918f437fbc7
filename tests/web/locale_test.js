// The page in a browser whose language writes a decimal comma (Chromium in Spanish): the
// forward screen's readouts come with a comma, as the desktop's do in such a locale, and
// the inverse screen reads a target typed with one.
// Usage: node locale_test.js chromium build/web/cinematica.html
'use strict';

const assert = require('assert/strict');
const { launch, run } = require('./browsers');
const { fileUrl, openPage } = require('./page');

async function main() {
  const browser = await launch('chromium');
  try {
    const { tab, errors } = await openPage(browser, fileUrl(process.argv[3]), { locale: 'es-ES' });
    assert.equal(await tab.evaluate(() => (1.5).toLocaleString()), '1,5');
    const value = (id) => tab.$eval(`#${id}`, (e) => e.value);
    await tab.click('#frmPrincipal-cmdDirecta');
    await tab.click('#frmDirecta-cmdIni');
    await tab.focus('#frmDirecta-vsCintura');
    await tab.keyboard.press('PageDown');
    const expected = await tab.evaluate(() => {
      const even = (v) => { const r = Math.round(v); return (r - v === 0.5 && r % 2) ? r - 1 : r; };
      const b = Cinematica.directa(-5, 90, -90, 0).base;
      return [b.x, b.y, b.z].map((v) => String(even(v * 10) / 10 + 0).replace('.', ','));
    });
    assert.ok(expected.some((t) => t.includes(',')), `no decimal in ${expected}`);
    assert.deepEqual([await value('frmDirecta-cx'), await value('frmDirecta-cy'),
                      await value('frmDirecta-cz')], expected);
    await tab.click('#frmDirecta-cmdSalir');
    await tab.click('#frmPrincipal-cmdInversa');
    await tab.click('#frmInversa-cmdIni');
    // 18,5 is read as eighteen and a half: the target (18.5, 0, 13) has a solution.
    await tab.$eval('#frmInversa-txtX', (e) => { e.value = ''; });
    await tab.type('#frmInversa-txtX', '18,5');
    await tab.focus('#frmInversa-vsZ');
    await tab.keyboard.press('ArrowUp');
    const found = await tab.evaluate(() => Cinematica.inversa(18.5, 0, 13));
    assert.equal(await tab.$eval('#frmInversa-lblSol', (e) => e.textContent), found.veredicto);
    const degrees = found.angulos.map((a) => String(Math.round(a * 180 / 3.1416) + 0));
    assert.deepEqual(await Promise.all(['txtcintura', 'txthombro', 'txtcodo', 'txtmuñeca']
      .map((n) => value(`frmInversa-${n}`))), degrees);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
}

run(main);
