// Chord bench: strummed chords rendered by fluidsynth (Debian's General MIDI soundfont, three guitars,
// 44.1 and 48 kHz), read as the page reads them: a 16384-sample frame every 190 ms, validated after
// three agreeing readings in a row.
// Reports the recall of the 32 lesson chords, the validations of wrong chords on the traps, and the
// cost of one check against the previous inspector.
// Usage: node bench/chords/run.mjs   (needs fluidsynth and fluid-soundfont-gm; no thresholds)
import { createHash } from 'node:crypto';
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { importBundle } from '../import-bundle.mjs';

const m = await importBundle(fileURLToPath(new URL('entry.ts', import.meta.url)));

const RATES = [44100, 48000];
const GUITARS = ['nylon', 'steel', 'clean'];
const READING_MS = 190;
const NEEDED = 3;
/** Strum speed (ms between strings), velocity and ring time, from brisk to gentle. */
const STYLES = [
  { spreadMs: 8, velocity: 105, ringSeconds: 2.6 },
  { spreadMs: 22, velocity: 80, ringSeconds: 2.0 },
  { spreadMs: 40, velocity: 60, ringSeconds: 1.5 },
];

const lessons = m.lessonVoicings();
const byLabel = new Map(lessons.map((l) => [l.label, l]));
const ACADEMY = ['Mi mineur', 'La mineur', 'Ré majeur'];

/** Pairs of lessons played one for the other: other quality, and chords sharing two notes. */
const SWAPS = [
  ['Do majeur', 'Mi mineur'], ['Do majeur', 'La mineur'], ['Sol majeur', 'Mi mineur'], ['Sol majeur', 'Si mineur'],
  ['Ré majeur', 'Fa♯ mineur'], ['Mi mineur', 'Do majeur'], ['La mineur', 'Do majeur'], ['Mi mineur', 'Sol majeur'],
  ['Si mineur', 'Sol majeur'], ['Fa♯ mineur', 'Ré majeur'],
  ['Mi majeur', 'Mi mineur'], ['Mi mineur', 'Mi majeur'], ['La majeur', 'La mineur'], ['La mineur', 'La majeur'],
  ['Ré majeur', 'Ré mineur'], ['Ré mineur', 'Ré majeur'], ['La 7', 'La mineur 7'], ['La mineur 7', 'La 7'],
  ['Mi 7', 'Mi mineur 7'], ['Mi mineur 7', 'Mi 7'], ['Ré 7', 'Ré mineur 7'], ['Ré mineur 7', 'Ré 7'],
  ['Do majeur', 'Do mineur'], ['Do mineur', 'Do majeur'], ['Si majeur', 'Si mineur'], ['Si mineur', 'Si majeur'],
  ['Sol majeur', 'Sol mineur'], ['Sol mineur', 'Sol majeur'], ['La sus2', 'La sus4'], ['La sus4', 'La sus2'],
  ['Ré sus2', 'Ré sus4'], ['Ré sus4', 'Ré sus2'],
];
const notesOf = (label) => m.voicingNotes(byLabel.get(label).voicing).filter((n) => n !== null);

// Every recording: what is played, which lesson is asked, and whether it is the asked chord.
const recordings = [];
for (const lesson of lessons) {
  GUITARS.forEach((guitar, g) => RATES.forEach((rate, r) => {
    const style = STYLES[(g + r) % STYLES.length];
    recordings.push({ target: lesson, truth: true, label: 'juste', notes: notesOf(lesson.label), guitar, rate, ...style });
  }));
  for (const trap of m.voicingTraps(lesson.voicing)) {
    GUITARS.forEach((guitar, g) => {
      const style = STYLES[g];
      recordings.push({ target: lesson, truth: false, kind: trap.kind, label: trap.label, notes: trap.notes, guitar, rate: RATES[g % 2], ...style });
    });
  }
}
for (const [asked, playedLabel] of SWAPS) {
  GUITARS.forEach((guitar, g) => recordings.push({
    target: byLabel.get(asked), truth: false, kind: 'other', label: `${playedLabel} joué`, notes: notesOf(playedLabel), guitar, rate: RATES[(g + 1) % 2], ...STYLES[g],
  }));
}

// One fluidsynth run per rate (loading the soundfont costs more than rendering), kept in the
// temporary folder under a name drawn from the strums, so that a second run loads it.
const started = performance.now();
for (const rate of RATES) {
  const list = recordings.filter((rec) => rec.rate === rate);
  const strums = list.map(({ guitar, notes, spreadMs, velocity, ringSeconds }) => ({ guitar, notes, spreadMs, velocity, ringSeconds }));
  const name = createHash('sha256').update(JSON.stringify([rate, strums])).digest('hex').slice(0, 16);
  const cached = join(tmpdir(), `vonka-chord-bench-${name}.f32`);
  let audio;
  if (existsSync(cached)) {
    const bytes = readFileSync(cached);
    audio = new Float32Array(bytes.buffer, bytes.byteOffset, bytes.byteLength / 4);
  } else {
    audio = m.renderStrums(strums, rate);
    writeFileSync(cached, audio);
  }
  m.strumStarts(list).forEach((start, i) => Object.assign(list[i], { audio, start }));
}
const renderSeconds = (performance.now() - started) / 1000;

/** Readings every 190 ms from just after the strum (phase varies) until the strings are damped. */
function readings(rec, index) {
  const frames = [];
  const phase = 0.02 + (index % 7) * 0.025;
  for (let t = phase; t < rec.ringSeconds + 0.2; t += READING_MS / 1000) frames.push(m.frameAt(rec.audio, rec.rate, rec.start, t));
  return frames;
}

/** A tone of the voicing sounds only on strings covered by the partials of lower ones. */
function hidesTone(voicing) {
  const notes = m.voicingNotes(voicing);
  const own = m.stringPartials(voicing);
  const pcs = new Set(notes.filter((n) => n !== null).map((n) => n % 12));
  return [...pcs].some((pc) => !notes.some((n, i) => n !== null && n % 12 === pc && own[i].length));
}

function check(frame, rate, voicing) {
  const level = m.chordFrame(frame, rate);
  return level.kind === 'ok' && m.readVoicing(level.spectrum, voicing).complete;
}

function debug(frame, rec) {
  const level = m.chordFrame(frame, rec.rate);
  if (level.kind !== 'ok') return console.log('   ', rec.label, rec.guitar, level.kind);
  const r = m.readVoicing(level.spectrum, rec.target.voicing);
  console.log('   ', rec.label, rec.guitar, rec.rate, r.strings.filter((s) => s.midi !== null).map((s) => `${s.string}:${s.midi}${s.state[0]}${Math.round(s.evidence * 100)}`).join(' '), r.foreign.map((f) => `F${f.midi}:${Math.round(f.evidence * 100)}`).join(' '));
}

let frameCount = 0;
for (const [i, rec] of recordings.entries()) {
  let run = 0;
  rec.validated = false;
  rec.detectedFrames = 0;
  for (const frame of readings(rec, i)) {
    frameCount++;
    const ok = check(frame, rec.rate, rec.target.voicing);
    rec.detectedFrames += ok ? 1 : 0;
    if (process.env.DEBUG && (rec.truth ? !ok : ok) && (process.env.DEBUG === rec.target.label)) debug(frame, rec);
    run = ok ? run + 1 : 0;
    if (run >= NEEDED) rec.validated = true;
  }
}

const pct = (a, b) => (b ? `${((100 * a) / b).toFixed(1)} %` : '—');
const truths = recordings.filter((r) => r.truth);
const traps = recordings.filter((r) => !r.truth);
console.log(`${recordings.length} recordings (${truths.length} true, ${traps.length} traps), ${frameCount} readings; rendered or loaded in ${renderSeconds.toFixed(1)} s`);
console.log('\nRecall (validated true recordings):');
const academy = truths.filter((r) => ACADEMY.includes(r.target.label));
console.log(`  Em, Am, D      ${academy.filter((r) => r.validated).length}/${academy.length}  ${pct(academy.filter((r) => r.validated).length, academy.length)}`);
console.log(`  32 lessons     ${truths.filter((r) => r.validated).length}/${truths.length}  ${pct(truths.filter((r) => r.validated).length, truths.length)}`);
for (const lesson of lessons) {
  const mine = truths.filter((r) => r.target === lesson);
  const missed = mine.filter((r) => !r.validated);
  if (missed.length) console.log(`    ${lesson.label}: ${mine.length - missed.length}/${mine.length} (missed ${missed.map((r) => `${r.guitar}@${r.rate}`).join(', ')})${hidesTone(lesson.voicing) ? ' — a tone lies only on partials of lower strings here: the page asks for another position' : ''}`);
}
console.log('\nTraps (validations of a chord that was not played; goal 0):');
for (const kind of ['muted', 'bass', 'fret', 'other', 'doubled']) {
  const mine = traps.filter((r) => r.kind === kind);
  const wrong = mine.filter((r) => r.validated);
  const frames = mine.reduce((s, r) => s + r.detectedFrames, 0);
  const note = kind === 'doubled' ? '  (string on a lower string\'s partials: every chord tone still sounds)' : '';
  console.log(`  ${kind.padEnd(8)} ${wrong.length}/${mine.length} validated, ${frames} single readings said "detected"${note}`);
  if (kind !== 'doubled') for (const r of wrong) console.log(`    ${r.target.label} ← ${r.label} (${r.guitar}@${r.rate})`);
}

// Cost: one check of a frame (spectrum and voicing reading) against the previous analyse.
const sample = truths.slice(0, 24).map((r, i) => ({ frame: readings(r, i)[3], rate: r.rate, voicing: r.target.voicing }));
function median(fn) {
  const times = [];
  for (let round = -2; round < 11; round++) {
    const t0 = performance.now();
    for (const s of sample) fn(s);
    if (round >= 0) times.push(((performance.now() - t0) * 1000) / sample.length);
  }
  return times.sort((a, b) => a - b)[times.length >> 1];
}
const previous = median((s) => m.previousAnalyse(s.frame, s.rate));
const current = median((s) => check(s.frame, s.rate, s.voicing));
const academyAnalyse = median((s) => m.analyse(s.frame, s.rate));
console.log('\nCost of one check (16384 samples, median of 11 rounds):');
console.log(`  previous analyse       ${previous.toFixed(0)} µs`);
console.log(`  voicing check          ${current.toFixed(0)} µs   ratio ${(current / previous).toFixed(2)}`);
console.log(`  analyse (Em, Am, D)    ${academyAnalyse.toFixed(0)} µs   ratio ${(academyAnalyse / previous).toFixed(2)}`);
