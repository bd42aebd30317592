// Judge bench: practice passes written here as WAV files (plucked strings, a decaying harmonic series,
// human timing scatter, 44.1 and 48 kHz), read back and judged. Reports, per window: how often a clean
// pass is judged clean and how often a faulty one is (two wrong notes of 16, one note 200 ms late);
// then the judging cost per second of audio against the tuner's own pitch cost on the same audio.
// Usage: node bench/judge/run.mjs   (TRIALS per case, default 60; no thresholds)
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { importBundle } from '../import-bundle.mjs';

const m = await importBundle(fileURLToPath(new URL('entry.ts', import.meta.url)));

const TRIALS = Number(process.env.TRIALS) || 60;
const RATES = [44100, 48000];
const WINDOWS = [0.05, 0.065, 0.08, 0.1, 0.12];
const NOTES = 16;
// A minor pentatonic over two octaves from the low Mi, where riffs live.
const SCALE = [40, 43, 45, 47, 50, 52, 55, 57, 59, 62, 64, 67, 69, 71, 74, 76];

/** Deterministic source in [0, 1) (mulberry32). */
function source(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 2 ** 32;
  };
}

const gauss = (random) => Math.sqrt(-2 * Math.log(1 - random())) * Math.cos(2 * Math.PI * random());

/** A riff of 16 notes in eighths and sixteenths at 70 to 130 BPM, starting half a second in. */
function riff(random) {
  const bpm = 70 + Math.floor(random() * 61);
  const beat = 60 / bpm;
  let time = 0.5;
  let degree = Math.floor(random() * 8);
  return Array.from({ length: NOTES }, () => {
    degree = Math.max(0, Math.min(SCALE.length - 1, degree + Math.floor(random() * 5) - 2));
    const note = { time, midis: [SCALE[degree]] };
    time += beat * (random() < 0.3 ? 0.25 : 0.5);
    return note;
  });
}

const SCATTER = { clean: 0.015, loose: 0.025, wrong: 0.015, late: 0.015 };

/**
 * The pass as played: the whole line lagging 0 to 150 ms (speakers, microphone), each note scattered
 * by 15 ms (a steady learner; 25 ms for a looser one), levels within ±4 dB; `fault` spoils it.
 */
function perform(written, random, fault) {
  const lag = 0.15 * random();
  const played = written.map((note) => ({
    time: note.time + lag + SCATTER[fault] * Math.max(-3, Math.min(3, gauss(random))),
    midi: note.midis[0],
    amp: 0.25 * 10 ** ((random() * 8 - 4) / 20),
  }));
  const pickNotes = (count) => {
    const chosen = new Set();
    while (chosen.size < count) chosen.add(Math.floor(random() * NOTES));
    return [...chosen];
  };
  if (fault === 'wrong') {
    for (const i of pickNotes(2)) played[i].midi += (random() < 0.5 ? -1 : 1) * (1 + Math.floor(random() * 2));
  }
  if (fault === 'late') {
    // A late stroke within 50 ms of another fuses with it, and one within 100 ms of a stroke of the same
    // pitch is heard as one note (the detector's limit): to the ear that pass lost a note, which a clean
    // pass may do. The late note is one that stays a stroke of its own.
    const apart = (i, j) => Math.abs(played[j].time - played[i].time - 0.2) >= (played[j].midi === played[i].midi ? 0.1 : 0.05);
    const alone = played.map((_, i) => i).filter((i) => played.every((_, j) => j === i || apart(i, j)));
    played[alone[Math.floor(random() * alone.length)]].time += 0.2;
  }
  return played;
}

/** Writes the pass as a 16-bit WAV and reads it back, as a recording would arrive. */
function recorded(dir, played, rate, seed) {
  const length = played[played.length - 1].time + 1;
  const samples = m.pluckedLine(played, rate, length, seed);
  const file = join(dir, `pass-${rate}-${seed}.wav`);
  writeFileSync(file, m.pcm16Wave({ numberOfChannels: 1, length: samples.length, sampleRate: rate, getChannelData: () => samples }));
  const bytes = readFileSync(file);
  rmSync(file);
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const out = new Float32Array((bytes.byteLength - 44) / 2);
  for (let i = 0; i < out.length; i++) out[i] = view.getInt16(44 + 2 * i, true) / 32768;
  return out;
}

const dir = mkdtempSync(join(tmpdir(), 'vonka-judge-'));
const cases = ['clean', 'loose', 'wrong', 'late'];
const cleanCounts = Object.fromEntries(cases.map((c) => [c, WINDOWS.map(() => 0)]));
let audioSeconds = 0;
let judgeMs = 0;
let tunerMs = 0;
try {
  for (const rate of RATES) {
    for (let trial = 0; trial < TRIALS; trial++) {
      for (const fault of cases) {
        const seed = (rate % 1000) * 100000 + trial * 10 + cases.indexOf(fault) + 1;
        const random = source(seed);
        const written = riff(random);
        const samples = recorded(dir, perform(written, random, fault), rate, seed);
        audioSeconds += samples.length / rate;
        let start = performance.now();
        const heard = m.heardNotes(samples, rate);
        judgeMs += performance.now() - start;
        WINDOWS.forEach((window, w) => {
          if (m.judgePass(written, heard, window).clean) cleanCounts[fault][w]++;
        });
        // The tuner reads one 4096-sample frame every 125 ms.
        const hop = Math.round(rate / 8);
        start = performance.now();
        for (let at = 0; at + m.PITCH_FRAME_SIZE <= samples.length; at += hop) m.tunerDetectPitch(samples.subarray(at, at + m.PITCH_FRAME_SIZE), rate);
        tunerMs += performance.now() - start;
      }
    }
  }
} finally {
  rmSync(dir, { recursive: true, force: true });
}

const runs = TRIALS * RATES.length;
const pct = (n) => `${((100 * n) / runs).toFixed(1)} %`.padStart(8);
console.log(`judged clean, ${runs} passes of ${NOTES} notes per case (44.1 and 48 kHz WAV; scatter σ in ms)`);
console.log(`  window      ${WINDOWS.map((w) => `±${Math.round(w * 1000)} ms`.padStart(8)).join('')}`);
for (const fault of cases) {
  const label = { clean: 'clean ±15 ', loose: 'clean ±25 ', wrong: '2 wrong   ', late: '1 late    ' }[fault];
  console.log(`  ${label}  ${cleanCounts[fault].map(pct).join('')}`);
}
const perSecond = (ms) => `${(ms / audioSeconds).toFixed(2)} ms`;
console.log(`cost per second of audio (${audioSeconds.toFixed(0)} s analysed)`);
console.log(`  judge (fine-hop notes + verdicts)  ${perSecond(judgeMs)}`);
console.log(`  tuner pitch (8 frames a second)    ${perSecond(tunerMs)}`);
console.log(`  ratio judge / tuner                ${(judgeMs / tunerMs).toFixed(1)}`);
