// The page's arithmetic against the desktop's, bit for bit: the companion's --tsv rows
// (the native model, glibc's trigonometry) beside the page's Cinematica API (the same
// model compiled to WebAssembly, emscripten's libm) for
//   - the inverse search on every whole-number target of the inverse screen's bars
//     (x 0 to 30, y and z -30 to 30: 115351 targets), and
//   - forward kinematics on whole-degree poses across the joints' ranges and on poses
//     with decimals such as a teacher types.
// The verdicts, candidates and every readout a screen would show must be the same. The
// page takes its trigonometry correctly rounded (web/RoundedMath.cpp); glibc's is not
// quite, so a few numbers in a thousand come out apart in their last bits (more than
// one unit where the search's square root near 1 amplifies a last-bit difference of
// its cosine): the first are listed, all are counted.
// Usage: node arithmetic_test.js chromium|firefox build/web/cinematica.html cinematica-calc
'use strict';

const { spawnSync } = require('child_process');
const { launch, browserName, run } = require('./browsers');
const { fileUrl, openPage } = require('./page');

function companion(program, command, cases) {
  const input = cases.map((c) => c.join('\t')).join('\n') + '\n';
  const result = spawnSync(program, [command, '--tsv'], { input, maxBuffer: 1 << 30 });
  if (result.status !== 0) {
    throw new Error(`${program} ${command} --tsv: status ${result.status}: ${result.stderr}`);
  }
  return result.stdout.toString('utf8').trimEnd().split('\n').map((line) => line.split('\t'));
}

function inverseTargets() {
  const targets = [];
  for (let x = 0; x <= 30; ++x) {
    for (let y = -30; y <= 30; ++y) {
      for (let z = -30; z <= 30; ++z) {
        targets.push([x, y, z]);
      }
    }
  }
  return targets;
}

// Whole degrees over each joint's bar range, and as many poses with up to four
// decimals, a little past the ranges too, from a fixed sequence.
function forwardPoses() {
  const poses = [];
  for (let cintura = -45; cintura <= 45; cintura += 15) {
    for (let hombro = 45; hombro <= 120; hombro += 2) {
      for (let codo = -100; codo <= -20; codo += 2) {
        for (let muneca = -35; muneca <= 50; muneca += 5) {
          poses.push([cintura, hombro, codo, muneca]);
        }
      }
    }
  }
  let seed = 12345;
  const next = () => {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return seed / 2147483648;
  };
  const ranges = [[-60, 60], [30, 135], [-130, -10], [-45, 60]];
  const whole = poses.length;
  for (let i = 0; i < whole / 4; ++i) {
    poses.push(ranges.map(([low, high]) => Math.round((low + (high - low) * next()) * 1e4) / 1e4));
  }
  return poses;
}

// The page's answers, in pieces so that no message grows too large. A negative zero
// would come back as zero through the browser's protocol, so it comes back as a text.
async function pageAnswers(tab, fn, cases) {
  const answers = [];
  for (let i = 0; i < cases.length; i += 20000) {
    const piece = cases.slice(i, i + 20000);
    const texts = await tab.evaluate(`(${fn})(${JSON.stringify(piece)})
        .map((row) => row.map((v) => (Object.is(v, -0) ? '-0' : v)))`);
    answers.push(...texts.map((row) => row.map((v) => (v === '-0' ? -0 : v))));
  }
  return answers;
}

// How many units in the last place two numbers of one precision lie apart.
function ulps(a, b, precision) {
  if (precision === 32) {
    const bits = new Int32Array(new Float32Array([a, b]).buffer);
    const order = (i) => (i < 0 ? -2147483648 - i : i);
    return Math.abs(order(bits[0]) - order(bits[1]));
  }
  const bits = new BigInt64Array(new Float64Array([a, b]).buffer);
  const order = (i) => (i < 0n ? -9223372036854775808n - i : i);
  const d = order(bits[0]) - order(bits[1]);
  return Number(d < 0n ? -d : d);
}

// What a screen shows of a number (its readout texts): a coordinate rounded to a tenth,
// an angle in radians as whole degrees, both with ties to the even digit.
function roundHalfEven(v) {
  const r = Math.round(v);
  return (r - v === 0.5 && r % 2 !== 0) ? r - 1 : r;
}
const shownTenths = (v) => String(roundHalfEven(v * 10) / 10 + 0);
const shownDegrees = (v) => String(roundHalfEven(v * 180 / 3.1416) + 0);

// Compares each field of each case. A field is [name, column of the companion's row,
// how to read it, precision (32, 64, or 0 for a text), what the screen shows of it].
// Every difference is noted in `bits` with its distance; a text, verdict or candidate
// that differs, or a readout the screen would show differently, is a failure.
function compare(what, cases, rows, answers, fields, report) {
  if (rows.length !== cases.length || answers.length !== cases.length) {
    throw new Error(`${what}: ${cases.length} cases, ${rows.length} rows, ${answers.length} answers`);
  }
  for (let i = 0; i < cases.length; ++i) {
    fields.forEach(([name, column, read, precision, shown], k) => {
      const expected = rows[i][column] === undefined ? null : read(rows[i][column]);
      const got = answers[i][k];
      if (Object.is(expected, got)) {
        return;
      }
      const where = `${what} ${cases[i].join(' ')}: ${name} ${Object.is(got, -0) ? '-0' : got} ` +
                    `on the page, ${rows[i][column]} in the companion`;
      if (precision === 0 || expected === null || got === null) {
        report.failures.push(where);
        return;
      }
      const distance = ulps(got, expected, precision);
      report.bits.push(`${where} (${distance} ulp)`);
      report.byField[`${what} ${name}`] = (report.byField[`${what} ${name}`] || 0) + 1;
      report.largest = Math.max(report.largest, distance);
      if (shown && shown(got) !== shown(expected)) {
        report.failures.push(`${where}: the screen shows ${shown(got)}, not ${shown(expected)}`);
      }
    });
  }
}

const single = (text) => Math.fround(Number(text));
const double = (text) => Number(text);
const word = (text) => text;

async function main() {
  const name = browserName();
  const [file, program] = process.argv.slice(3);
  const browser = await launch(name);
  const report = { failures: [], bits: [], byField: {}, largest: 0 };
  let summary = '';
  try {
    const { tab } = await openPage(browser, fileUrl(file));

    const targets = inverseTargets();
    const inverseRows = companion(program, 'inversa', targets);
    const inverse = await pageAnswers(tab, (piece) => piece.map(([x, y, z]) => {
      const s = Cinematica.inversa(x, y, z);
      const a = s.angulos || [null, null, null, null];
      return [s.veredicto, s.candidato, a[0], a[1], a[2], a[3]];
    }), targets);
    compare('inversa', targets, inverseRows, inverse, [
      ['veredicto', 3, word, 0], ['candidato', 4, double, 0],
      ['cintura', 5, double, 64, shownDegrees], ['hombro', 6, double, 64, shownDegrees],
      ['codo', 7, double, 64, shownDegrees], ['muñeca', 8, double, 64, shownDegrees]], report);
    const solved = inverse.filter((a) => a[1] !== 0).length;

    const poses = forwardPoses();
    const forwardRows = companion(program, 'directa', poses);
    const forward = await pageAnswers(tab, (piece) => piece.map(([c, h, k, m]) => {
      const d = Cinematica.directa(c, h, k, m);
      return [d.codo.x, d.codo.y, d.codo.z, d.muneca.x, d.muneca.y, d.muneca.z,
              d.base.x, d.base.y, d.base.z, ...d.inclinacion];
    }), poses);
    const names = ['Ex', 'Ey', 'Ez', 'Wx', 'Wy', 'Wz', 'Tx', 'Ty', 'Tz'];
    compare('directa', poses, forwardRows, forward, [
      ...names.map((n, k) => [n, 4 + k, single, 32, n.startsWith('T') ? shownTenths : null]),
      ['alfa1', 13, double, 64], ['alfa2', 14, double, 64], ['alfa3', 15, double, 64]], report);

    const numbers = solved * 4 + poses.length * 12;
    summary = `${name}: ${targets.length} targets (${solved} with a solution), ` +
              `${poses.length} poses; verdicts, candidates and readouts the same; ` +
              `${report.bits.length} of ${numbers} numbers apart in their last bits ` +
              `(at most ${report.largest} units in the last place)` +
              (report.bits.length ? ` (${JSON.stringify(report.byField)})` : '');
  } finally {
    await browser.close();
  }
  for (const line of report.bits.slice(0, 20)) {
    console.log(`  ${line}`);
  }
  if (report.failures.length > 0) {
    throw new Error(`${report.failures.length} differences:\n${report.failures.slice(0, 40).join('\n')}`);
  }
  console.log(summary);
}

run(main);
