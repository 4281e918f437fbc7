// The page's four screens beside the desktop program's, state by state: the menu, the
// credits, the forward screen as it opens and after "Procesar" and a few arrow clicks,
// the inverse screen after "Iniciar" and a few clicks with a solution, then without
// one. The desktop's pictures and control places come from desktop_screens.sh (the
// program on a 1920x1080 virtual display, its kinematics windows maximised); the page
// takes the same steps in a viewport of the maximised window's client area. Fonts and
// native control faces differ between Qt and a browser; everything else must not:
//   - the window's caption and client size;
//   - every control: the same role, name (caption) and enabled state, a box the same
//     text, and its rectangle on the page within a pixel of the desktop widget's;
//   - the pixels outside the controls (the drawing area, the windows' background): no
//     more than 0.05% differ by more than a tenth of the colour range in a channel
//     (where an edge is antialiased differently), and none by more than a quarter but
//     where each picture's colour is a blend of the other's pixels a pixel around (a
//     disc's rim falling a fraction of a pixel apart);
//   - sampled at the same points: the background exactly, on a grid wherever nothing is
//     drawn or placed; a point of each joint disc the same colour (black), each
//     line's middle within a tenth of the other picture and of the line's own colour;
//   - the ink of every label (the verdict's green or red included) and the face of
//     every text box: the most frequent colour in it, the same on both; a button with a
//     colour of its own (the credits' navy), which the desktop's style shades, shows
//     that colour plain on the page.
// Usage: node screenshots_test.js chromium|firefox build/web/cinematica.html DESKTOP_DIR
// (CINEMATICA_SHOTS=DIR keeps the page's pictures there, to look at beside the desktop's.)
'use strict';

const assert = require('assert/strict');
const { spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { launch, browserName, run } = require('./browsers');
const { fileUrl, openPage, painted } = require('./page');

// Colour differences, in steps of 0-255 in one channel.
const kFar = 64;
const kNear = 26;
const kNearShare = 0.0005;
// How far the drawing's samples keep from any other shape, and a control's mask from
// its rectangle (a focus frame or a label's glyphs may reach past it), in pixels.
const kClearance = 4;
const kMaskMargin = 3;
// The background is sampled on a grid of this step.
const kBackgroundStep = 40;

// Desktop roles of the page's controls, by the class the page gives them.
const kRoles = [
  ['button', 'push button'], ['bar', 'scroll bar'], ['entry', 'text'], ['readout', 'text'],
  ['label', 'label'], ['pictureBox', 'panel'],
];

// A picture as raw RGB, one byte a channel.
function readPicture(file) {
  const size = spawnSync('identify', ['-format', '%w %h', file]);
  assert.equal(size.status, 0, `identify ${file}: ${size.stderr}`);
  const [width, height] = size.stdout.toString().split(' ').map(Number);
  const raw = spawnSync('convert', [file, '-alpha', 'off', '-depth', '8', 'rgb:-'],
                        { maxBuffer: 1 << 28 });
  assert.equal(raw.status, 0, `convert ${file}: ${raw.stderr}`);
  return { width, height, data: raw.stdout };
}

function pixel(picture, x, y) {
  const at = 3 * (y * picture.width + x);
  return [picture.data[at], picture.data[at + 1], picture.data[at + 2]];
}

function difference(a, b) {
  return Math.max(Math.abs(a[0] - b[0]), Math.abs(a[1] - b[1]), Math.abs(a[2] - b[2]));
}

function bgr(colour) {
  return [colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff];
}

// The most frequent colour in a rectangle, but for the colour left out (a label's
// background, to find its ink).
function commonest(picture, [left, top, width, height], leaveOut = null) {
  const counts = new Map();
  for (let y = top; y < top + height; ++y) {
    for (let x = left; x < left + width; ++x) {
      const p = pixel(picture, x, y);
      if (leaveOut && difference(p, leaveOut) <= kNear) {
        continue;
      }
      const key = p.join(',');
      counts.set(key, (counts.get(key) || 0) + 1);
    }
  }
  let best = null, most = 0;
  counts.forEach((count, key) => {
    if (count > most) {
      best = key;
      most = count;
    }
  });
  return best;
}

function inset([left, top, width, height], by) {
  return [left + by, top + by, width - 2 * by, height - 2 * by];
}

// The page's controls of the screen shown: role, name and rectangle as a screen reader
// and the desktop's accessible tree would give them, from the client area's corner.
async function pageControls(tab, screen, roles) {
  return tab.evaluate((id, kinds) => {
    const section = document.getElementById(id);
    const client = section.querySelector('.cliente').getBoundingClientRect();
    const place = (e) => {
      const r = e.getBoundingClientRect();
      return [r.left - client.left, r.top - client.top, r.width, r.height];
    };
    const layout = Module.layout(id).controls;
    const controls = Array.from(section.querySelectorAll('.control')).map((e) => {
      const kind = kinds.find(([k]) => e.classList.contains(k));
      const caption = e.tagName === 'BUTTON' || e.classList.contains('label');
      const control = {
        control: e.dataset.control, role: kind ? kind[1] : e.tagName,
        name: caption ? e.textContent : e.getAttribute('aria-label'), rect: place(e),
        enabled: !(e.disabled || e.getAttribute('aria-disabled') === 'true'),
      };
      if (e.tagName === 'INPUT') {
        control.text = e.value;
      }
      const own = layout.find((c) => c.name === e.dataset.control);
      if (e.tagName === 'BUTTON' && own && own.backgroundColor >= 0) {
        control.face = own.backgroundColor;
      }
      return control;
    });
    const canvas = section.querySelector('canvas');
    if (canvas) {
      controls.push({ control: 'dibujo', role: 'filler', name: canvas.getAttribute('aria-label'),
                      rect: place(canvas), enabled: true });
    }
    return { caption: section.getAttribute('aria-label'), title: document.title,
             size: [client.width, client.height], origin: [client.left, client.top], controls };
  }, screen, roles);
}

function key(control) {
  return `${control.role} "${control.name}"`;
}

// Whether a pixel of one picture lies, channel by channel and within a tenth, between
// the darkest and the lightest of the other picture's pixels at most a pixel away: a
// blend of what is there, where an edge falls a fraction of a pixel apart.
function nearby(one, other, x, y) {
  const colour = pixel(one, x, y);
  const low = [255, 255, 255], high = [0, 0, 0];
  for (let ny = Math.max(0, y - 1); ny <= Math.min(other.height - 1, y + 1); ++ny) {
    for (let nx = Math.max(0, x - 1); nx <= Math.min(other.width - 1, x + 1); ++nx) {
      pixel(other, nx, ny).forEach((v, c) => {
        low[c] = Math.min(low[c], v);
        high[c] = Math.max(high[c], v);
      });
    }
  }
  return colour.every((v, c) => v >= low[c] - kNear && v <= high[c] + kNear);
}

// Pixels outside the masked rectangles that differ by more than a tenth (near), and by
// more than a quarter where neither colour is found a pixel away in the other picture
// (far): antialiasing blends what is there, a missing or misplaced shape does not.
function differing(desktop, page, masks) {
  const masked = new Uint8Array(desktop.width * desktop.height);
  masks.forEach(([left, top, width, height]) => {
    for (let y = Math.max(0, top); y < Math.min(desktop.height, top + height); ++y) {
      masked.fill(1, y * desktop.width + Math.max(0, left),
                  y * desktop.width + Math.min(desktop.width, left + width));
    }
  });
  let far = 0, near = 0, compared = 0;
  const farAt = [];
  for (let y = 0; y < desktop.height; ++y) {
    for (let x = 0; x < desktop.width; ++x) {
      if (masked[y * desktop.width + x]) {
        continue;
      }
      ++compared;
      const d = difference(pixel(desktop, x, y), pixel(page, x, y));
      near += d > kNear;
      if (d > kFar && !(nearby(desktop, page, x, y) && nearby(page, desktop, x, y))) {
        ++far;
        if (farAt.length < 5) {
          farAt.push(`(${x}, ${y}) ${pixel(desktop, x, y)} / ${pixel(page, x, y)}`);
        }
      }
    }
  }
  return { far, near, compared, farAt };
}

function distanceToSegment([px, py], [x1, y1, x2, y2]) {
  const dx = x2 - x1, dy = y2 - y1;
  const length = dx * dx + dy * dy;
  const t = length === 0 ? 0 : Math.max(0, Math.min(1, ((px - x1) * dx + (py - y1) * dy) / length));
  return Math.hypot(px - (x1 + t * dx), py - (y1 + t * dy));
}

// The shapes of a drawing's calls in pixels of a client area of the given size: lines
// as segments with their colour, discs as centres with their radius.
function shapesOf(calls, width, height) {
  const toX = (x) => (x + 35) * width / 70, toY = (y) => (35 - y) * height / 70;
  const shapes = [];
  let current = [0, 0];
  calls.forEach((c) => {
    if (c.tipo === 'punto') {
      current = [toX(c.x1), toY(c.y1)];
    } else if (c.tipo === 'linea' || c.tipo === 'lineaHasta') {
      const from = c.tipo === 'linea' ? [toX(c.x1), toY(c.y1)] : current;
      const to = c.tipo === 'linea' ? [toX(c.x2), toY(c.y2)] : [toX(c.x1), toY(c.y1)];
      shapes.push({ line: [...from, ...to], colour: bgr(c.color) });
      current = to;
    } else if (c.tipo === 'circulo') {
      shapes.push({ disc: [toX(c.x1), toY(c.y1)], radius: c.radio * width / 70 });
    }
  });
  return shapes;
}

// Whether a point is clear of every shape but one, and of the masks.
function clear(point, shapes, except, masks) {
  const [x, y] = point;
  if (masks.some(([l, t, w, h]) => x >= l - kClearance && x < l + w + kClearance &&
                                   y >= t - kClearance && y < t + h + kClearance)) {
    return false;
  }
  return shapes.every((s, i) => {
    if (i === except) {
      return true;
    }
    if (s.line) {
      return distanceToSegment(point, s.line) > kClearance;
    }
    return Math.hypot(x - s.disc[0], y - s.disc[1]) > s.radius + kClearance;
  });
}

// The drawing sampled at the same points on both pictures: the disc centres, and the
// pixel nearest each line's middle.
function compareSamples(desktop, page, shapes, masks, problems) {
  let discs = 0, lines = 0;
  shapes.forEach((s, i) => {
    if (s.disc) {
      // The point nearest the centre that no line drawn over the disc comes near.
      let at = null;
      const reach = Math.floor(s.radius) - kClearance;
      for (let r = 0; r <= reach && !at; ++r) {
        for (let dy = -r; dy <= r && !at; ++dy) {
          for (let dx = -r; dx <= r && !at; ++dx) {
            const point = [Math.floor(s.disc[0]) + dx + 0.5, Math.floor(s.disc[1]) + dy + 0.5];
            if (Math.max(Math.abs(dx), Math.abs(dy)) === r && Math.hypot(dx, dy) <= reach &&
                clear(point, shapes, i, masks)) {
              at = point.map(Math.floor);
            }
          }
        }
      }
      if (!at) {
        return;
      }
      ++discs;
      const d = pixel(desktop, ...at), p = pixel(page, ...at);
      if (d.join() !== '0,0,0' || p.join() !== '0,0,0') {
        problems.push(`disc at ${at}: ${d} on the desktop, ${p} on the page`);
      }
      return;
    }
    const [x1, y1, x2, y2] = s.line;
    const middle = [(x1 + x2) / 2, (y1 + y2) / 2];
    if (Math.hypot(x2 - x1, y2 - y1) < 2 * kClearance || !clear(middle, shapes, i, masks)) {
      return;
    }
    // The pixel whose centre lies nearest the line: the one the pen covers most.
    let best = null, nearest = Infinity;
    for (let y = Math.floor(middle[1]) - 1; y <= Math.floor(middle[1]) + 1; ++y) {
      for (let x = Math.floor(middle[0]) - 1; x <= Math.floor(middle[0]) + 1; ++x) {
        const d = distanceToSegment([x + 0.5, y + 0.5], s.line);
        if (d < nearest) {
          nearest = d;
          best = [x, y];
        }
      }
    }
    ++lines;
    const d = pixel(desktop, ...best), p = pixel(page, ...best);
    if (difference(d, p) > kNear || difference(p, s.colour) > kNear) {
      problems.push(`line ${s.line.map(Math.round)} at ${best}: ${d} on the desktop, ${p} on ` +
                    `the page, drawn in ${s.colour}`);
    }
  });
  return { discs, lines };
}

// One state: the page's picture and controls against the desktop's.
async function compareState(tab, state, desktopDir, keep) {
  const desktop = JSON.parse(fs.readFileSync(path.join(desktopDir, `${state.name}.json`), 'utf8'));
  const desktopPicture = readPicture(path.join(desktopDir, `${state.name}.png`));
  await painted(tab);
  const page = await pageControls(tab, state.screen, kRoles);
  const problems = [];
  assert.equal(page.caption, desktop.name, `${state.name}: the window's caption`);
  assert.equal(page.title, desktop.name, `${state.name}: the page's title`);
  assert.deepEqual(page.size, desktop.size, `${state.name}: the client area's size`);

  // Every control of either side has its one counterpart on the other.
  const byKey = (list) => {
    const map = new Map();
    list.forEach((c) => map.set(key(c), [...(map.get(key(c)) || []), c]));
    return map;
  };
  const desktopControls = byKey(desktop.controls);
  const pageByKey = byKey(page.controls);
  desktopControls.forEach((list, k) => {
    const mine = pageByKey.get(k) || [];
    if (list.length !== 1 || mine.length !== 1) {
      problems.push(`${k}: ${list.length} on the desktop, ${mine.length} on the page`);
    }
  });
  pageByKey.forEach((list, k) => {
    if (!desktopControls.has(k)) {
      problems.push(`${k} (${list.map((c) => c.control)}) is not on the desktop`);
    }
  });
  const pairs = [];
  desktopControls.forEach((list, k) => {
    if (list.length === 1 && (pageByKey.get(k) || []).length === 1) {
      pairs.push([list[0], pageByKey.get(k)[0]]);
    }
  });
  pairs.forEach(([d, p]) => {
    if (d.rect.some((v, i) => Math.abs(v - p.rect[i]) > 1)) {
      problems.push(`${key(d)} (${p.control}): at ${p.rect} on the page, ${d.rect} on the desktop`);
    }
    if (d.text !== undefined && d.role === 'text' && d.text !== p.text) {
      problems.push(`${key(d)}: text "${p.text}" on the page, "${d.text}" on the desktop`);
    }
    if (d.enabled !== undefined && d.enabled !== p.enabled) {
      problems.push(`${key(d)}: enabled ${p.enabled} on the page, ${d.enabled} on the desktop`);
    }
  });

  const clip = { x: page.origin[0], y: page.origin[1], width: page.size[0], height: page.size[1] };
  const file = path.join(keep, `${state.name}-${state.browser}.png`);
  await tab.screenshot({ path: file, clip });
  const pagePicture = readPicture(file);
  assert.deepEqual([pagePicture.width, pagePicture.height], desktop.size,
                   `${state.name}: the page's picture's size`);

  // Controls are masked where either side has them; but the canvas, the drawing itself,
  // and the inverse screen's empty box, a plain frame over the drawing that no native
  // style paints.
  const masks = [];
  pairs.forEach(([d, p]) => {
    if (d.role !== 'filler' && d.role !== 'panel') {
      [d.rect, p.rect].forEach((r) => masks.push(inset(r.map(Math.round), -kMaskMargin)));
    }
  });
  const pixels = differing(desktopPicture, pagePicture, masks);
  console.log(`${state.browser} ${state.name}: ${pairs.length} controls, ${pixels.compared} ` +
              `pixels outside them, ${pixels.near} differ by more than a tenth, ` +
              `${pixels.far} by more than a quarter and not from an edge`);
  if (pixels.far > 0) {
    problems.push(`${pixels.far} pixels outside the controls differ by more than a quarter, not blends of an edge, ` +
                  `desktop / page: ${pixels.farAt.join(', ')}`);
  }
  if (pixels.near > pixels.compared * kNearShare) {
    problems.push(`${pixels.near} pixels outside the controls differ by more than a tenth`);
  }

  // Ink and faces, inside the controls.
  const background = pixel(desktopPicture, desktop.size[0] - 1, desktop.size[1] - 1);
  pairs.forEach(([d, p]) => {
    let what = null, on = null, leaveOut = null;
    if (d.role === 'label') {
      what = 'ink';
      on = d.rect;
      leaveOut = background;
    } else if (d.role === 'text') {
      what = 'face';
      on = inset(d.rect, 3);
    } else if (p.face !== undefined) {
      // A button's own colour: the desktop's style shades it, the page shows it plain.
      const mine = commonest(pagePicture, inset(p.rect, 3));
      if (mine !== bgr(p.face).join(',')) {
        problems.push(`${key(d)}: its face ${mine} on the page, not its own ${bgr(p.face)}`);
      }
    }
    if (what) {
      const mine = commonest(pagePicture, on, leaveOut), theirs = commonest(desktopPicture, on, leaveOut);
      if (mine !== theirs) {
        problems.push(`${key(d)}: its ${what} ${mine} on the page, ${theirs} on the desktop`);
      }
    }
  });

  let shapes = [];
  if (state.pose) {
    const calls = await tab.evaluate((pose) => Cinematica.dibujo(...pose), await state.pose(tab));
    shapes = shapesOf(calls, ...desktop.size);
    const samples = compareSamples(desktopPicture, pagePicture, shapes, masks, problems);
    console.log(`${state.browser} ${state.name}: ${samples.discs} discs and ${samples.lines} ` +
                'lines sampled');
    assert.ok(samples.discs >= 1 && samples.lines >= 20, `${state.name}: too few samples`);
  }
  // The background, exactly, wherever nothing is drawn or placed.
  const backgrounds = new Set();
  for (let y = kBackgroundStep / 2; y < desktop.size[1]; y += kBackgroundStep) {
    for (let x = kBackgroundStep / 2; x < desktop.size[0]; x += kBackgroundStep) {
      if (!clear([x + 0.5, y + 0.5], shapes, -1, masks)) {
        continue;
      }
      const d = pixel(desktopPicture, x, y), p = pixel(pagePicture, x, y);
      backgrounds.add(d.join());
      if (d.join() !== p.join()) {
        problems.push(`background at ${x}, ${y}: ${d} on the desktop, ${p} on the page`);
      }
    }
  }
  assert.equal(backgrounds.size, 1, `${state.name}: background samples ${[...backgrounds]}`);
  assert.deepEqual(problems.slice(0, 40), [], `${state.name}: the page differs from the desktop`);
}

async function clickTimes(tab, selector, times) {
  for (let i = 0; i < times; ++i) {
    await tab.click(selector);
  }
}

// The inverse screen's pose, as the search finds it for the target the boxes show, in
// degrees (the drawing's calls are made from degrees; a sample's place moves by far less
// than a pixel).
async function inversePose(tab) {
  return tab.evaluate(() => {
    const value = (n) => Number(document.getElementById(`frmInversa-${n}`).value);
    const found = Cinematica.inversa(value('txtX'), value('txtY'), value('txtZ'));
    return found.angulos.map((a) => a * 180 / 3.1416);
  });
}

async function main() {
  const browser = browserName();
  const [file, desktopDir] = process.argv.slice(3);
  const keep = process.env.CINEMATICA_SHOTS ||
    fs.mkdtempSync(path.join(require('os').tmpdir(), 'cinematica-shots-'));
  fs.mkdirSync(keep, { recursive: true });
  // The page fills the maximised window's client area, as the kinematics screens do.
  const { size } = JSON.parse(fs.readFileSync(path.join(desktopDir, 'directa.json'), 'utf8'));
  const instance = await launch(browser, { width: size[0], height: size[1] });
  try {
    const { tab, errors } = await openPage(instance, fileUrl(file),
                                           { width: size[0], height: size[1] });
    // Nothing to hover over: the pointer rests where no control is.
    await tab.mouse.move(size[0] - 1, size[1] - 1);
    const compare = (state) => compareState(tab, { browser, ...state }, desktopDir, keep);
    const up = (screen, bar) => `#${screen}-${bar} .flecha.arriba`;
    const down = (screen, bar) => `#${screen}-${bar} .flecha.abajo`;

    await compare({ name: 'menu', screen: 'frmPrincipal' });
    await tab.click('#frmPrincipal-cmdCred');
    await compare({ name: 'creditos', screen: 'frmCreditos' });
    await tab.click('#frmCreditos-cmdSalir');

    await tab.click('#frmPrincipal-cmdDirecta');
    await tab.mouse.move(size[0] - 1, size[1] - 1);
    // Before the start nothing is drawn: the background alone, sampled all over.
    await compare({ name: 'directa-inicio', screen: 'frmDirecta' });
    await tab.click('#frmDirecta-cmdIni');
    await clickTimes(tab, up('frmDirecta', 'vsCintura'), 3);
    await clickTimes(tab, down('frmDirecta', 'vshombro'), 4);
    await clickTimes(tab, up('frmDirecta', 'vscodo'), 5);
    await clickTimes(tab, up('frmDirecta', 'vsmuñeca'), 2);
    await tab.mouse.move(size[0] - 1, size[1] - 1);
    await compare({ name: 'directa', screen: 'frmDirecta', pose: async () => [3, 86, -85, 2] });
    await tab.click('#frmDirecta-cmdSalir');

    await tab.click('#frmPrincipal-cmdInversa');
    await tab.click('#frmInversa-cmdIni');
    await clickTimes(tab, up('frmInversa', 'vsY'), 3);
    await clickTimes(tab, up('frmInversa', 'vsZ'), 2);
    await tab.mouse.move(size[0] - 1, size[1] - 1);
    const found = await inversePose(tab);
    await compare({ name: 'inversa-si', screen: 'frmInversa', pose: async () => found });
    // x down to 0 a click at a time: the drawing follows each target reached, and the
    // targets out of reach after the last of them leave it as it was.
    const drawing = () => tab.$eval('#frmInversa canvas', (c) => c.toDataURL());
    let lastFound = found, lastDrawing = await drawing();
    for (let i = 0; i < 18; ++i) {
      await tab.click(down('frmInversa', 'vsX'));
      if (await tab.$eval('#frmInversa-lblSol', (e) => e.textContent) === 'SI hay solución') {
        await painted(tab);
        lastFound = await inversePose(tab);
        lastDrawing = await drawing();
      }
    }
    assert.equal(await tab.$eval('#frmInversa-lblSol', (e) => e.textContent), 'NO hay solución');
    await tab.mouse.move(size[0] - 1, size[1] - 1);
    await painted(tab);
    assert.ok(await drawing() === lastDrawing, 'a target out of reach changed the drawing');
    await compare({ name: 'inversa-no', screen: 'frmInversa', pose: async () => lastFound });
    assert.deepEqual(errors, []);
  } finally {
    await instance.close();
    if (!process.env.CINEMATICA_SHOTS) {
      fs.rmSync(keep, { recursive: true, force: true });
    }
  }
}

run(main);
