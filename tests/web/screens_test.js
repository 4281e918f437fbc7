// The page's screens in one browser, as a user goes through them: the menu, the credits
// and back, each step of both kinematics screens with the texts, verdicts and readouts
// the desktop shows, the keyboard alone (Tab order, access keys, arrow and page keys on
// a bar), the accessibility attributes, and the end of the session.
// Usage: node screens_test.js chromium|firefox build/web/cinematica.html
'use strict';

const assert = require('assert/strict');
const { launch, browserName, run } = require('./browsers');
const { fileUrl, openPage, painted } = require('./page');

async function main() {
  const name = browserName();
  const browser = await launch(name);
  try {
    const { tab, errors } = await openPage(browser, fileUrl(process.argv[3]));
    const value = (screen, control) =>
      tab.$eval(`#${screen}-${control}`, (e) => (e.tagName === 'INPUT' ? e.value : e.textContent));
    const values = (screen, controls) => Promise.all(controls.map((c) => value(screen, c)));
    const visible = () => tab.$$eval('section.pantalla', (s) => s.filter((e) => !e.hidden).map((e) => e.id));
    const focused = () => tab.evaluate(() => document.activeElement.dataset.control || '');
    const attribute = (screen, control, a) =>
      tab.$eval(`#${screen}-${control}`, (e, at) => e.getAttribute(at), a);

    // The menu alone, the focus on "Créditos"; credits and back.
    assert.deepEqual(await visible(), ['frmPrincipal']);
    assert.equal(await focused(), 'cmdCred');
    await tab.keyboard.press('Enter');
    assert.deepEqual(await visible(), ['frmCreditos']);
    assert.equal(await value('frmCreditos', 'Label3'), 'Cinemática directa e inversa del robot HX70');
    assert.equal(await focused(), 'cmdSalir');
    await tab.keyboard.press('Enter');
    assert.deepEqual(await visible(), ['frmPrincipal']);

    // Tab goes through the menu in its order; the forward screen by the keyboard.
    const order = [await focused()];
    for (let i = 0; i < 3; ++i) {
      await tab.keyboard.press('Tab');
      order.push(await focused());
    }
    assert.deepEqual(order, ['cmdCred', 'cmdDirecta', 'cmdInversa', 'cmdSalir']);
    await tab.keyboard.down('Shift');
    await tab.keyboard.press('Tab');
    await tab.keyboard.press('Tab');
    await tab.keyboard.up('Shift');
    assert.equal(await focused(), 'cmdDirecta');
    await tab.keyboard.press('Enter');
    assert.deepEqual(await visible(), ['frmDirecta']);
    const joints = ['txtcintura', 'txthombro', 'txtcodo', 'txtmuñeca'];
    // Before the start: the load step's texts and readouts; only "Procesar" enabled.
    assert.deepEqual(await values('frmDirecta', joints), ['0', '90', '-90', '0']);
    assert.deepEqual(await values('frmDirecta', ['cx', 'cy', 'cz']), ['0', '18', '12']);
    assert.equal(await focused(), 'cmdIni');
    assert.equal(await attribute('frmDirecta', 'cmdSalir', 'disabled'), '');
    await tab.keyboard.down('Alt');
    await tab.keyboard.press('p');
    await tab.keyboard.up('Alt');
    assert.equal(await attribute('frmDirecta', 'cmdIni', 'disabled'), '');
    assert.equal(await attribute('frmDirecta', 'cmdHome', 'disabled'), null);
    assert.equal(await value('frmDirecta', 'cmdPinza'), 'Cerrar Pinza');

    // Bars by the keyboard: the shoulder up by one, the waist down a track step.
    await tab.focus('#frmDirecta-vshombro');
    await tab.keyboard.press('ArrowUp');
    assert.deepEqual(await values('frmDirecta', joints), ['0', '91', '-90', '0']);
    assert.equal(await attribute('frmDirecta', 'vshombro', 'aria-valuenow'), '91');
    const expected = await tab.evaluate(() => {
      const even = (v) => { const r = Math.round(v); return (r - v === 0.5 && r % 2) ? r - 1 : r; };
      const b = Cinematica.directa(-5, 91, -90, 0).base;
      return [b.x, b.y, b.z].map((v) => String(even(v * 10) / 10 + 0));
    });
    await tab.focus('#frmDirecta-vsCintura');
    await tab.keyboard.press('PageDown');
    assert.equal(await value('frmDirecta', 'txtcintura'), '-5');
    assert.deepEqual(await values('frmDirecta', ['cx', 'cy', 'cz']), expected);
    // The result for a screen reader follows once the steps have settled.
    const spoken = `x ${expected[0]}, y ${expected[1]}, z ${expected[2]}`;
    await tab.waitForFunction((text) =>
      document.querySelector('#frmDirecta .resultado').textContent === text, { timeout: 5000 }, spoken);
    // The gripper, then Home.
    await tab.click('#frmDirecta-cmdPinza');
    assert.equal(await value('frmDirecta', 'cmdPinza'), 'Abrir Pinza');
    await tab.keyboard.down('Alt');
    await tab.keyboard.press('h');
    await tab.keyboard.up('Alt');
    assert.deepEqual(await values('frmDirecta', joints), ['0', '90', '-90', '0']);
    assert.deepEqual(await values('frmDirecta', ['cx', 'cy', 'cz']), ['0', '18', '12']);
    await tab.keyboard.down('Alt');
    await tab.keyboard.press('s');
    await tab.keyboard.up('Alt');
    assert.deepEqual(await visible(), ['frmPrincipal']);

    // The inverse screen: the start's search, a step on y, a target out of reach.
    await tab.click('#frmPrincipal-cmdInversa');
    assert.deepEqual(await visible(), ['frmInversa']);
    assert.equal(await value('frmInversa', 'lblSol'), 'solucion');
    await tab.keyboard.down('Alt');
    await tab.keyboard.press('i');
    await tab.keyboard.up('Alt');
    assert.equal(await value('frmInversa', 'lblSol'), 'SI hay solución');
    assert.equal(await tab.$eval('#frmInversa-lblSol', (e) => e.style.color), 'rgb(0, 255, 0)');
    assert.deepEqual(await values('frmInversa', joints), ['0', '90', '-88', '-5']);
    assert.deepEqual(await values('frmInversa', ['txtX', 'txtY', 'txtZ']), ['18', '0', '12']);
    await tab.focus('#frmInversa-vsY');
    await tab.keyboard.press('ArrowUp');
    assert.equal(await value('frmInversa', 'txtY'), '1');
    assert.deepEqual(await values('frmInversa', joints), ['3', '90', '-86', '-9']);
    await tab.focus('#frmInversa-vsX');
    await tab.keyboard.press('End');
    assert.equal(await value('frmInversa', 'txtX'), '0');
    assert.equal(await value('frmInversa', 'lblSol'), 'NO hay solución');
    assert.equal(await tab.$eval('#frmInversa-lblSol', (e) => e.style.color), 'rgb(255, 0, 0)');
    assert.deepEqual(await values('frmInversa', joints), ['3', '90', '-86', '-9']);
    // A typed target is used by the next search another bar starts.
    await tab.$eval('#frmInversa-txtX', (e) => { e.value = ''; });
    await tab.type('#frmInversa-txtX', '18');
    await tab.$eval('#frmInversa-txtY', (e) => { e.value = ''; });
    await tab.type('#frmInversa-txtY', '5');
    await tab.focus('#frmInversa-vsZ');
    await tab.keyboard.press('ArrowUp');
    assert.equal(await value('frmInversa', 'txtZ'), '13');
    assert.equal(await value('frmInversa', 'lblSol'), 'SI hay solución');

    // What assistive technology is given: sliders with their values and ends, read-only
    // boxes, the verdict in a polite live region.
    assert.equal(await attribute('frmInversa', 'vsZ', 'role'), 'slider');
    assert.deepEqual(await Promise.all(['aria-valuenow', 'aria-valuemax', 'aria-valuemin']
      .map((a) => attribute('frmInversa', 'vsZ', a))), ['13', '30', '-30']);
    assert.deepEqual(await tab.$eval('#frmInversa .veredicto', (e) => [e.getAttribute('aria-live'), e.textContent]),
                     ['polite', 'SI hay solución']);
    assert.equal(await attribute('frmDirecta', 'cx', 'aria-readonly'), 'true');
    assert.equal(await tab.$eval('#frmDirecta-cx', (e) => e.readOnly), true);
    assert.equal(await tab.$eval('#frmInversa-txtX', (e) => e.readOnly), false);
    if (name === 'chromium') {
      const tree = await tab.accessibility.snapshot({ interestingOnly: true });
      const nodes = [];
      const walk = (n) => { nodes.push(n); (n.children || []).forEach(walk); };
      walk(tree);
      const sliders = nodes.filter((n) => n.role === 'slider');
      assert.deepEqual(sliders.map((n) => [n.name, n.value, n.valuemin, n.valuemax]),
                       [['x', 0, 0, 30], ['y', 1, -30, 30], ['z', 13, -30, 30]]);
      assert.ok(nodes.some((n) => n.role === 'status' && n.name === 'SI hay solución') ||
                nodes.some((n) => n.role === 'status'), 'no live region for the verdict');
    }

    // Back to the menu, and its "Salir" ends the session.
    await tab.click('#frmInversa-cmdSalir');
    await tab.click('#frmPrincipal-cmdSalir');
    assert.deepEqual(await visible(), []);
    assert.equal(await tab.$eval('#fin', (e) => e.hidden), false);
    await painted(tab);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
}

run(main);
