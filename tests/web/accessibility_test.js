// The page as a screen reader finds it through the desktop's accessibility bus, read by
// an AT-SPI client (page_atspi.py) while the browser shows the page in a real window:
//   - the menu's buttons named by their captions, and its Tab order;
//   - on each kinematics screen after its start: every label by its caption, its
//     tooltip as its description; the bars
//     as sliders with their names, values and ranges, a bar's new value after a key;
//     the forward screen's boxes read-only (no editable state), the inverse screen's
//     boxes editable; every button named by its caption, enabled as the screen has it;
//     the forward screen's result and the inverse screen's verdict in a polite live
//     region (container-live), with the text the screen shows; the order Tab takes
//     through the controls, as the screens' layout tables give the desktop's.
// Usage (through accessibility_test.sh, which starts the display and the bus):
//   node accessibility_test.js chromium|firefox build/web/cinematica.html
'use strict';

const assert = require('assert/strict');
const { spawn } = require('child_process');
const path = require('path');
const readline = require('readline');
const { launch, browserName, run } = require('./browsers');
const { fileUrl, openPage } = require('./page');

const kWidth = 1600;
const kHeight = 900;

// The AT-SPI client, asked one question a line.
function startClient(browser) {
  const client = spawn('/usr/bin/python3',
                       ['-W', 'ignore::DeprecationWarning', path.join(__dirname, 'page_atspi.py'),
                        browser === 'chromium' ? 'chromium' : 'firefox'],
                       { stdio: ['pipe', 'pipe', 'inherit'] });
  const answers = readline.createInterface({ input: client.stdout })[Symbol.asyncIterator]();
  return {
    ask: async (question) => {
      client.stdin.write(`${question}\n`);
      const { value, done } = await answers.next();
      assert.ok(!done, 'the AT-SPI client ended');
      const answer = JSON.parse(value);
      assert.equal(answer.error, undefined, answer.error);
      return answer;
    },
    end: () => client.stdin.end(),
  };
}

// The bus hears of a change in the page a moment after it: a check is tried again for
// up to three seconds before its failure counts.
async function settled(check) {
  for (let tries = 0; ; ++tries) {
    try {
      return await check();
    } catch (error) {
      if (!(error instanceof assert.AssertionError) || tries >= 30) {
        throw error;
      }
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }
}

// The accessible role a control of the layout table is to have, and its name: a button
// its caption without the access-key mark, the others the name the desktop gives them.
function expectedOf(control) {
  const role = { button: 'push button', bar: 'slider', readout: 'entry', entry: 'entry',
                 pictureBox: 'panel' }[control.kind];
  const name = control.kind === 'button' ? control.text.replace('&', '') : control.accessibleName;
  return { role, name };
}

async function main() {
  const browser = browserName();
  const instance = await launch(browser, { width: kWidth, height: kHeight, headless: false,
                                           accessibility: true });
  const client = startClient(browser);
  try {
    const { tab, errors } = await openPage(instance, fileUrl(process.argv[3]),
                                           { width: kWidth, height: kHeight });
    const title = () => tab.title();
    // The shown screen's nodes, by the page's id of their control.
    const tree = async () => {
      let answer = await client.ask(`tree ${await title()}`);
      // The browser hands the tree over as it lays the page out: asked again until it
      // holds the screen's controls.
      for (let i = 0; i < 50 && !answer.nodes.some((n) => n.attributes.id); ++i) {
        await new Promise((resolve) => setTimeout(resolve, 100));
        answer = await client.ask(`tree ${await title()}`);
      }
      return answer.nodes;
    };
    const byId = (nodes, screen, control) => {
      const found = nodes.filter((n) => n.attributes.id === `${screen}-${control}`);
      assert.equal(found.length, 1, `${screen}-${control} in the accessibility tree`);
      return found[0];
    };
    const layout = (screen) => tab.evaluate((s) => Module.layout(s).controls, screen);
    const enabled = (screen, control) =>
      tab.$eval(`#${screen}-${control}`, (e) => !(e.disabled || e.getAttribute('aria-disabled') === 'true'));
    const focus = async () => (await client.ask(`focus ${await title()}`)).focus;
    const press = async (key, modifier) => {
      if (modifier) {
        await tab.keyboard.down(modifier);
      }
      await tab.keyboard.press(key);
      if (modifier) {
        await tab.keyboard.up(modifier);
      }
    };

    // The controls Tab reaches on a screen as it stands, in the table's order, and the
    // focus as the bus reports it at each press, starting on the first.
    const checkTabOrder = async (screen) => {
      const controls = (await layout(screen)).filter((c) => c.tabOrder > 0)
        .sort((a, b) => a.tabOrder - b.tabOrder);
      const stops = [];
      for (const c of controls) {
        if (await enabled(screen, c.name)) {
          stops.push(c);
        }
      }
      await tab.focus(`#${screen}-${stops[0].name}`);
      const seen = [];
      for (let i = 0; i < stops.length; ++i) {
        if (i > 0) {
          await press('Tab');
        }
        let node = await focus();
        // The bus may hear of the move a little after the key.
        for (let tries = 0; tries < 20 && (!node || node.attributes.id !== `${screen}-${stops[i].name}`); ++tries) {
          await new Promise((resolve) => setTimeout(resolve, 50));
          node = await focus();
        }
        seen.push(node ? `${node.role} "${node.name}"` : 'nothing');
      }
      const expected = stops.map((c) => expectedOf(c)).map((e) => `${e.role} "${e.name}"`);
      assert.deepEqual(seen, expected, `${screen}: the focus order by Tab`);
    };

    // Every control of a kinematics screen: role and name, a button enabled as on the
    // page, a bar's value and range, a box's text and whether it can be edited.
    const checkControls = async (screen) => {
      const nodes = await tree();
      for (const c of await layout(screen)) {
        if (c.kind === 'label') {
          // A label by its caption, never by its tooltip. The verdict is the live
          // region, checked below.
          const node = byId(nodes, screen, c.name);
          if (c.name !== 'lblSol') {
            assert.deepEqual([node.role, node.name, node.description], ['label', c.text, c.toolTip],
                             `${screen}-${c.name}: role, name, description (its tooltip)`);
          }
          continue;
        }
        const node = byId(nodes, screen, c.name);
        const { role, name } = expectedOf(c);
        const what = `${screen}-${c.name}`;
        assert.deepEqual([node.role, node.name], [role, name], `${what}: role and name`);
        // Chromium gives a read-only box the read-only state in place of the enabled one.
        if (!(c.kind === 'readout' && browser === 'chromium')) {
          assert.equal(node.states.includes('enabled'), await enabled(screen, c.name), `${what}: enabled`);
        }
        if (c.kind === 'bar') {
          const value = await tab.$eval(`#${what}`, (e) =>
            ['aria-valuenow', 'aria-valuemin', 'aria-valuemax'].map((a) => Number(e.getAttribute(a))));
          assert.deepEqual(node.value, value, `${what}: value, minimum, maximum`);
          assert.ok(node.states.includes('focusable'), `${what}: a Tab stop`);
        }
        if (c.kind === 'readout' || c.kind === 'entry') {
          assert.equal(node.text, await tab.$eval(`#${what}`, (e) => e.value), `${what}: text`);
          assert.equal(node.states.includes('editable'), c.kind === 'entry', `${what}: editable`);
          if (browser === 'chromium') {
            assert.equal(node.states.includes('read-only'), c.kind === 'readout', `${what}: read-only`);
          }
        }
      }
      return nodes;
    };

    // The node of a polite live region that holds the text.
    const liveRegion = (nodes, text) => nodes.find((n) =>
      n.attributes['container-live'] === 'polite' && n.text === text);

    // The menu.
    const menuButtons = await layout('frmPrincipal');
    await settled(async () => {
      const menu = await tree();
      for (const c of menuButtons) {
        const node = byId(menu, 'frmPrincipal', c.name);
        assert.deepEqual([node.role, node.name], ['push button', c.text.replace('&', '')]);
      }
    });
    await checkTabOrder('frmPrincipal');

    // The forward screen, started; a bar's step heard as its new value; the result.
    await tab.focus('#frmPrincipal-cmdDirecta');
    await press('Enter');
    await press('p', 'Alt');
    await settled(async () => {
      const nodes = await checkControls('frmDirecta');
      assert.ok(liveRegion(nodes, 'x 0, y 18, z 12'), 'the forward result in a polite live region');
    });
    await tab.focus('#frmDirecta-vshombro');
    await press('ArrowUp');
    const result = await tab.$eval('#frmDirecta .resultado', (e) => e.textContent);
    await settled(async () => {
      const nodes = await checkControls('frmDirecta');
      assert.deepEqual(byId(nodes, 'frmDirecta', 'vshombro').value, [91, 45, 120]);
      assert.ok(liveRegion(nodes, result), `the forward result "${result}" in a polite live region`);
    });
    await checkTabOrder('frmDirecta');
    await press('s', 'Alt');

    // The inverse screen, started; the verdict as it changes.
    await tab.focus('#frmPrincipal-cmdInversa');
    await press('Enter');
    await press('i', 'Alt');
    await settled(async () => {
      const nodes = await checkControls('frmInversa');
      assert.ok(liveRegion(nodes, 'SI hay solución'), 'the verdict in a polite live region');
      assert.deepEqual(byId(nodes, 'frmInversa', 'vsX').value, [18, 0, 30]);
    });
    await tab.focus('#frmInversa-vsX');
    await press('End');
    await settled(async () => {
      const nodes = await checkControls('frmInversa');
      assert.deepEqual(byId(nodes, 'frmInversa', 'vsX').value, [0, 0, 30]);
      assert.ok(liveRegion(nodes, 'NO hay solución'), 'the new verdict in the polite live region');
    });
    await checkTabOrder('frmInversa');
    assert.deepEqual(errors, []);
  } finally {
    client.end();
    await instance.close();
  }
}

run(main);
