// From a recording to the notes played in it: each attack found on the level, each pitch change found on
// the YIN track at a fine hop, and the semitone heard just after it. The same detector as the tuner's,
// on shorter frames, so a note is told apart from the next one at riff speed.
import { PITCH_MIN_HZ, tunerDetectPitch } from './yin';

export interface HeardNote {
  /** Seconds from the recording's first sample. */
  time: number;
  /** MIDI note, to the semitone. */
  midi: number;
}

/** Seconds between two analysed frames. */
export const HEARD_HOP_SECONDS = 0.005;
/** A rise of the level by this factor within the attack span starts a note. */
const ATTACK_RISE = 1.6;
const ATTACK_SPAN_SECONDS = 0.02;
/** Span of the level: two periods of the lowest string. */
const LEVEL_SECONDS = 2 / PITCH_MIN_HZ;
/** Level under which nothing is a note (the detector's own silence). */
const FLOOR_RMS = 0.008;
/** Two attacks closer than this are one note. */
const MERGE_SECONDS = 0.04;
/** A pitch must hold this long to count as a change of note without an attack (a hammer-on, a slide). */
const HOLD_SECONDS = 0.05;
/** Frames read after an attack to name its note. */
const NAMING_SECONDS = 0.06;

/** The shortest power of two holding two periods of the lowest pitch, so low notes stay in range. */
export function heardFrameSize(sampleRate: number): number {
  let size = 1024;
  while (size < 2 * (sampleRate / PITCH_MIN_HZ) + 2) size *= 2;
  return size;
}

const midiOf = (hz: number): number => Math.round(69 + 12 * Math.log2(hz / 440));

/** The most frequent value, the earliest on a tie; null for none. */
function mode(values: readonly number[]): number | null {
  let best: number | null = null;
  let bestCount = 0;
  const counts = new Map<number, number>();
  for (const v of values) {
    const c = (counts.get(v) ?? 0) + 1;
    counts.set(v, c);
    if (c > bestCount) {
      best = v;
      bestCount = c;
    }
  }
  return best;
}

/**
 * Level at the end of each hop, over the span before it, of the signal or of its slope. The slope weighs
 * the upper partials, which die early and come back with each pick stroke, so a repeated note shows too.
 */
function levels(samples: Float32Array, hop: number, span: number, slope: boolean): Float64Array {
  const out = new Float64Array(Math.floor(samples.length / hop));
  const value = slope ? (i: number): number => (i > 0 ? samples[i] - samples[i - 1] : 0) : (i: number): number => samples[i];
  let power = 0;
  for (let i = 0, k = 0; k < out.length; i++) {
    power += value(i) ** 2;
    if (i >= span) power -= value(i - span) ** 2;
    if (i === (k + 1) * hop - 1) out[k++] = Math.sqrt(Math.max(0, power) / Math.min(span, i + 1));
  }
  return out;
}

/** Hop indexes where the slope's level jumps against the quietest of the span before, the sound above the floor. */
function attacks(slope: Float64Array, level: Float64Array, span: number, merge: number): number[] {
  const found: number[] = [];
  for (let k = 1; k < slope.length; k++) {
    let before = Infinity;
    for (let j = Math.max(0, k - span); j < k; j++) before = Math.min(before, slope[j]);
    if (level[k] >= FLOOR_RMS && slope[k] >= ATTACK_RISE * before) {
      if (!found.length || k - found[found.length - 1] > merge) found.push(k);
    }
  }
  return found;
}

/**
 * The notes of a monophonic recording, in time order. A note starts at an attack, or where a new pitch
 * holds without one; its pitch is the semitone most heard in the frames that start just after it.
 */
export function heardNotes(samples: Float32Array, sampleRate: number): HeardNote[] {
  const hop = Math.max(1, Math.round(sampleRate * HEARD_HOP_SECONDS));
  const size = heardFrameSize(sampleRate);
  const hopSeconds = hop / sampleRate;
  // pitch[k]: the semitone of the frame starting at hop k, or null.
  const frames = Math.max(0, Math.floor((samples.length - size) / hop) + 1);
  const pitch: (number | null)[] = new Array(frames);
  for (let k = 0; k < frames; k++) {
    const found = tunerDetectPitch(samples.subarray(k * hop, k * hop + size), sampleRate);
    pitch[k] = found ? midiOf(found.hz) : null;
  }
  const span = Math.round(LEVEL_SECONDS * sampleRate);
  const starts = attacks(
    levels(samples, hop, span, true),
    levels(samples, hop, span, false),
    Math.round(ATTACK_SPAN_SECONDS / hopSeconds),
    Math.round(MERGE_SECONDS / hopSeconds),
  );
  const naming = Math.max(1, Math.round(NAMING_SECONDS / hopSeconds));
  const hold = Math.max(1, Math.round(HOLD_SECONDS / hopSeconds));
  const notes: HeardNote[] = [];
  const name = (from: number, until: number): number | null => {
    // Frames that end before the next note when there is room, else the first ones after the attack.
    const last = Math.min(from + naming, Math.max(from + 1, until - Math.ceil(size / hop)));
    const heard = pitch.slice(from, Math.min(last, frames)).filter((p): p is number => p !== null);
    return mode(heard);
  };
  const window = Math.ceil(size / hop);
  let a = 0;
  let attackAt = -Infinity;
  let current: number | null = null;
  for (let k = 0; k < frames; k++) {
    if (a < starts.length && starts[a] <= k) {
      const next = a + 1 < starts.length ? starts[a + 1] : frames + window;
      const midi = name(starts[a], next);
      if (midi !== null) notes.push({ time: starts[a] * hopSeconds, midi });
      current = midi;
      attackAt = midi === null ? -Infinity : starts[a];
      // Naming frames belong to this attack: a change is looked for after them.
      k = Math.max(k, starts[a] + naming - 1);
      a++;
      continue;
    }
    const p = pitch[k];
    if (p === null || p === current) continue;
    // A new pitch without an attack: it must hold, and the frames straddling the change stop at its middle.
    let held = 1;
    while (held < hold && k + held < frames && pitch[k + held] === p) held++;
    if (held < hold) continue;
    const nextAttack = a < starts.length ? starts[a] : Infinity;
    if (nextAttack <= k + window) continue;
    // Within a frame of the last attack, the new pitch names that attack better than the frames the
    // previous note still filled.
    if (k - attackAt <= window) notes[notes.length - 1].midi = p;
    else notes.push({ time: (k * hop + size / 2) / sampleRate, midi: p });
    current = p;
    k += held - 1;
  }
  return notes;
}
