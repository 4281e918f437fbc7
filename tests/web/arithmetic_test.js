// The page's arithmetic against the desktop's, bit for bit: the companion's --tsv rows
// (the native model, glibc's trigonometry) beside the page's Cinematica API (the same
// model compiled to WebAssembly, with the trigonometry of web/RoundedMath.cpp) for
//   - the inverse search on every whole-number target of the inverse screen's bars
//     (x 0 to 30, y and z -30 to 30: 115351 targets), and
//   - forward kinematics on every combination of the shoulder's, the elbow's and the
//     wrist's bar values (529416 poses), the waist taking each of its bar values in
//     turn beside them.
// There every number must be the same to the last bit: the page takes glibc's result
// wherever glibc's is not the nearest double (web/GlibcResults.h).
// Beyond the bars, poses with up to four decimals and targets with one, such as a
// teacher types: the page gives the nearest double there, glibc not always, so a few
// numbers may come out apart in their last bits (more than one unit where the search's
// square root near 1 amplifies a last-bit difference of its cosine); they are counted
// and the first listed, but their verdicts, candidates and every readout a screen would
// show must be the same.
// Usage: node arithmetic_test.js chromium|firefox build/web/cinematica.html cinematica-calc \
//        trig-exceptions web/GlibcResultTable.cpp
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

// A fixed sequence of numbers in [0, 1): a linear congruential generator modulo 2^32,
// its product taken exactly (in plain doubles it loses its low bits and falls into a
// short cycle).
function sequence(seed) {
  return () => {
    seed = (Math.imul(seed, 1103515245) + 12345) >>> 0;
    return seed / 4294967296;
  };
}

// Every shoulder, elbow and wrist bar value with every other, the waist going through
// its bar values in turn: each argument of the trigonometry of the three joints in the
// arm's plane meets each of the waist's.
function forwardPoses() {
  const poses = [];
  let cintura = 0;
  for (let hombro = 45; hombro <= 120; ++hombro) {
    for (let codo = -100; codo <= -20; ++codo) {
      for (let muneca = -35; muneca <= 50; ++muneca) {
        poses.push([cintura - 45, hombro, codo, muneca]);
        cintura = (cintura + 1) % 91;
      }
    }
  }
  return poses;
}

// Poses with up to four decimals, a little past the bars' ranges too.
function typedPoses(count) {
  const next = sequence(12345);
  const ranges = [[-60, 60], [30, 135], [-130, -10], [-45, 60]];
  const poses = [];
  for (let i = 0; i < count; ++i) {
    poses.push(ranges.map(([low, high]) => Math.round((low + (high - low) * next()) * 1e4) / 1e4));
  }
  return poses;
}

// Targets with one decimal over the inverse bars' box.
function typedTargets(count) {
  const next = sequence(54321);
  const ranges = [[0, 30], [-30, 30], [-30, 30]];
  const targets = [];
  for (let i = 0; i < count; ++i) {
    targets.push(ranges.map(([low, high]) => Math.round((low + (high - low) * next()) * 10) / 10));
  }
  return targets;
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

// The page's forward kinematics of each pose, carried as the bytes of its numbers (the
// nine points' coordinates as floats, the three tilts as doubles) in base64: every bit
// and sign kept, and a third of the size of the numbers' texts.
const forwardFloats = 9;
const forwardDoubles = 3;
const forwardBytes = forwardFloats * 4 + forwardDoubles * 8;
async function pageForward(tab, poses) {
  const answers = [];
  for (let i = 0; i < poses.length; i += 20000) {
    const piece = poses.slice(i, i + 20000);
    const text = await tab.evaluate(`((piece) => {
      const bytes = new Uint8Array(piece.length * ${forwardBytes});
      const view = new DataView(bytes.buffer);
      piece.forEach(([c, h, k, m], n) => {
        const d = Cinematica.directa(c, h, k, m);
        const floats = [d.codo.x, d.codo.y, d.codo.z, d.muneca.x, d.muneca.y, d.muneca.z,
                        d.base.x, d.base.y, d.base.z];
        floats.forEach((v, j) => view.setFloat32(n * ${forwardBytes} + j * 4, v, true));
        d.inclinacion.forEach((v, j) =>
          view.setFloat64(n * ${forwardBytes} + ${forwardFloats * 4} + j * 8, v, true));
      });
      let text = '';
      for (let j = 0; j < bytes.length; j += 0x8000) {
        text += String.fromCharCode.apply(null, bytes.subarray(j, j + 0x8000));
      }
      return btoa(text);
    })(${JSON.stringify(piece)})`);
    const bytes = Buffer.from(text, 'base64');
    if (bytes.length !== piece.length * forwardBytes) {
      throw new Error(`directa: ${bytes.length} bytes for ${piece.length} poses`);
    }
    for (let n = 0; n < piece.length; ++n) {
      const row = [];
      for (let j = 0; j < forwardFloats; ++j) {
        row.push(bytes.readFloatLE(n * forwardBytes + j * 4));
      }
      for (let j = 0; j < forwardDoubles; ++j) {
        row.push(bytes.readDoubleLE(n * forwardBytes + forwardFloats * 4 + j * 8));
      }
      answers.push(row);
    }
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
// that differs, or a readout the screen would show differently, is a failure, and so
// is any difference at all where `exact` is set.
function compare(what, cases, rows, answers, fields, report, exact) {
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
      if (exact) {
        report.failures.push(`${where} (${distance} ulp), from a value of the bars`);
        report.failingFields[`${what} ${name}`] = (report.failingFields[`${what} ${name}`] || 0) + 1;
        return;
      }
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

// The inverse search's answers for the targets, held to the companion's.
async function compareInverse(tab, program, what, targets, report, exact) {
  const rows = companion(program, 'inversa', targets);
  const answers = await pageAnswers(tab, (piece) => piece.map(([x, y, z]) => {
    const s = Cinematica.inversa(x, y, z);
    const a = s.angulos || [null, null, null, null];
    return [s.veredicto, s.candidato, a[0], a[1], a[2], a[3]];
  }), targets);
  compare(what, targets, rows, answers, [
    ['veredicto', 3, word, 0], ['candidato', 4, double, 0],
    ['cintura', 5, double, 64, shownDegrees], ['hombro', 6, double, 64, shownDegrees],
    ['codo', 7, double, 64, shownDegrees], ['muñeca', 8, double, 64, shownDegrees]], report, exact);
  const solved = answers.filter((a) => a[1] !== 0).length;
  return { cases: targets.length, solved, numbers: solved * 4 };
}

// The forward kinematics of the poses, held to the companion's.
async function compareForward(tab, program, what, poses, report, exact) {
  const rows = companion(program, 'directa', poses);
  const answers = await pageForward(tab, poses);
  const names = ['Ex', 'Ey', 'Ez', 'Wx', 'Wy', 'Wz', 'Tx', 'Ty', 'Tz'];
  compare(what, poses, rows, answers, [
    ...names.map((n, k) => [n, 4 + k, single, 32, n.startsWith('T') ? shownTenths : null]),
    ['alfa1', 13, double, 64], ['alfa2', 14, double, 64], ['alfa3', 15, double, 64]],
    report, exact);
  return { cases: poses.length, numbers: poses.length * 12 };
}

// Whether this machine's glibc takes the code the page's table of its results is made
// for (trig-exceptions matches): on x86-64 glibc picks its routines by the processor, and
// the last bits of the two builds differ. Where it does not, the desktop here is not the
// one the page agrees with, and the bars' sweeps are held to what the typed values are.
function desktopOfTheTable(tool, table) {
  const result = spawnSync(tool, ['matches', table], { encoding: 'utf8' });
  if (result.status === 0) {
    return true;
  }
  if (result.status === 77) {
    console.log(result.stdout.trim());
    return false;
  }
  throw new Error(`${tool} matches ${table}: ${result.stderr || result.error || result.status}`);
}

async function main() {
  const name = browserName();
  const [file, program, tool, table] = process.argv.slice(3);
  const exact = desktopOfTheTable(tool, table);
  const browser = await launch(name);
  const report = { failures: [], failingFields: {}, bits: [], byField: {}, largest: 0 };
  let summary = '';
  try {
    const { tab } = await openPage(browser, fileUrl(file));

    const inverse = await compareInverse(tab, program, 'inversa', inverseTargets(), report, exact);
    const forward = await compareForward(tab, program, 'directa', forwardPoses(), report, exact);
    const bars = `${name}: ${inverse.cases} targets (${inverse.solved} with a solution) and ` +
                 `${forward.cases} poses of the bars, ${inverse.numbers + forward.numbers} ` +
                 `numbers: ${exact ? 'every bit the same' : 'held as typed values (other glibc code)'}`;

    const targets = await compareInverse(tab, program, 'inversa tecleada', typedTargets(100000),
                                         report, false);
    const poses = await compareForward(tab, program, 'directa tecleada', typedPoses(49077),
                                       report, false);
    const numbers = targets.numbers + poses.numbers;
    summary = `${bars}; typed, ${targets.cases} targets with one decimal ` +
              `(${targets.solved} with a solution) and ${poses.cases} poses with four: ` +
              'verdicts, candidates and readouts the same, ' +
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
    throw new Error(`${report.failures.length} differences ${JSON.stringify(report.failingFields)}:\n` +
                    report.failures.slice(0, 40).join('\n'));
  }
  console.log(summary);
}

run(main);
