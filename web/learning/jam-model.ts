// The jam workshop: the four-bar backing in La mineur, the stored preferences and take, the rules that
// place notes in time, hear the microphone, and turn a take into a Tab Lab riff. Pure.
import { tab26Clean, tab26StepClean, type Riff, TAB26_ALLOWED_BEATS } from '../theory/tab-model';
import { tunerMidi } from '../theory/pitch-names';
import { mod } from '../theory/pitch';
import { k486Notes } from './pentatonic-model';
import { positionMidi, type K485Position } from './workshop-model';
import { isRecord } from '../core/coerce';

export const K487_KEY = 'vonka.academy.jam487.v1';

export interface K487Chord {
  label: string;
  intl: string;
  root: number;
  quality: 'min' | 'maj';
  tones: readonly number[];
}

export const K487_CHORDS: readonly K487Chord[] = [
  { label: 'Lam', intl: 'Am', root: 9, quality: 'min', tones: [9, 0, 4] },
  { label: 'Fa', intl: 'F', root: 5, quality: 'maj', tones: [5, 9, 0] },
  { label: 'Do', intl: 'C', root: 0, quality: 'maj', tones: [0, 4, 7] },
  { label: 'Sol', intl: 'G', root: 7, quality: 'maj', tones: [7, 11, 2] },
];

export const K487_PENTATONIC: readonly number[] = [9, 0, 2, 4, 7];

/** The chord's tones that belong to the scale: the notes to aim for during its bar. */
export const k487Targets = (chord: K487Chord): number[] => chord.tones.filter((pc) => K487_PENTATONIC.includes(pc));

export const K487_BPMS = [60, 70, 80, 90, 100, 110, 120] as const;
export const K487_ROUNDS = [1, 2, 4] as const;
export const K487_INPUTS = ['touch', 'mic'] as const;
export type K487Input = (typeof K487_INPUTS)[number];

export interface K487Prefs {
  pos: number;
  bpm: number;
  rounds: number;
  input: K487Input;
  guitar: boolean;
  bass: boolean;
  drums: boolean;
  names: boolean;
}

/** A recorded note: string index from the high Mi, fret, seconds. */
export interface K487Note {
  s: number;
  f: number;
  sec: number;
}

export interface K487Record {
  prefs: K487Prefs;
  take: K487Note[];
}

export const K487_TAKE_MAX = 64;
const SEC_CAP = 3600;

const oneOf = <T>(values: readonly T[], raw: unknown, fallback: T): T =>
  (values as readonly unknown[]).includes(raw) ? (raw as T) : fallback;
const flag = (raw: unknown): boolean => (typeof raw === 'boolean' ? raw : true);
const intIn = (raw: unknown, low: number, high: number): boolean =>
  Number.isInteger(raw) && (raw as number) >= low && (raw as number) <= high;

/** Each preference that fails its check keeps its default. */
export function k487CleanPrefs(raw: unknown): K487Prefs {
  const p = isRecord(raw) ? raw : {};
  return {
    pos: intIn(p.pos, 0, 4) ? (p.pos as number) : 0,
    bpm: oneOf(K487_BPMS, p.bpm, 80),
    rounds: oneOf(K487_ROUNDS, p.rounds, 2),
    input: oneOf(K487_INPUTS, p.input, 'touch'),
    guitar: flag(p.guitar),
    bass: flag(p.bass),
    drums: flag(p.drums),
    names: flag(p.names),
  };
}

function cleanNote(raw: unknown): K487Note | null {
  if (!isRecord(raw) || !intIn(raw.s, 0, 5) || !intIn(raw.f, 0, 24)) return null;
  if (typeof raw.sec !== 'number' || !Number.isFinite(raw.sec) || raw.sec < 0) return null;
  return { s: raw.s as number, f: raw.f as number, sec: Math.min(raw.sec, SEC_CAP) };
}

/** The valid notes among the last 64. */
export function k487CleanTake(raw: unknown): K487Note[] {
  if (!Array.isArray(raw)) return [];
  return raw.slice(-K487_TAKE_MAX).map(cleanNote).filter((note): note is K487Note => note !== null);
}

export function k487Clean(raw: unknown): K487Record {
  const r = isRecord(raw) ? raw : {};
  return { prefs: k487CleanPrefs(r.prefs), take: k487CleanTake(r.take) };
}

export const k487Defaults = (): K487Record => k487Clean({});

export const k487BeatSec = (bpm: number): number => 60 / bpm;
export const k487TotalBeats = (rounds: number): number => 16 * rounds;

/** Bar (clamped to the backing) and beat of the bar at `elapsed` seconds since the start. */
export function k487Position(elapsed: number, bpm: number, rounds: number): { bar: number; beat: number } {
  const beats = Math.floor(Math.max(0, elapsed) / k487BeatSec(bpm));
  return { bar: Math.min(Math.floor(beats / 4), 4 * rounds - 1), beat: beats % 4 };
}

export const k487ChordOfBar = (bar: number): K487Chord => K487_CHORDS[mod(bar) % 4];

export type K487Hit =
  | { voice: 'guitar'; mark: 'D' | 'U'; level: number }
  | { voice: 'bass'; level: number }
  | { voice: 'drum'; drum: 'hat' | 'kick' | 'snare'; level: number };

/** What sounds on beat `i` of the backing, by the instruments switched on. */
export function k487BeatHits(i: number, prefs: Pick<K487Prefs, 'guitar' | 'bass' | 'drums'>): K487Hit[] {
  const b = i % 4;
  const hits: K487Hit[] = [];
  if (prefs.guitar && b === 0) hits.push({ voice: 'guitar', mark: 'D', level: 0.43 });
  if (prefs.guitar && b === 2) hits.push({ voice: 'guitar', mark: 'U', level: 0.26 });
  if (prefs.bass && b % 2 === 0) hits.push({ voice: 'bass', level: 0.48 });
  if (prefs.drums) {
    hits.push({ voice: 'drum', drum: 'hat', level: 0.32 });
    hits.push(b % 2 === 0 ? { voice: 'drum', drum: 'kick', level: 0.5 } : { voice: 'drum', drum: 'snare', level: 0.45 });
  }
  return hits;
}

export type K487Role = 'target' | 'scale' | 'out';

export function k487Role(midi: number, chord: K487Chord): K487Role {
  const pc = mod(midi);
  return k487Targets(chord).includes(pc) ? 'target' : K487_PENTATONIC.includes(pc) ? 'scale' : 'out';
}

export const K487_MIN_GAP_SEC = 0.13;

export type K487RecordOutcome = 'full' | 'tooSoon' | 'kept';

/**
 * Appends a note to the take unless the take is full or the note follows the last one too closely
 * (`sinceLast` in seconds, null for the first note of a recording).
 */
export function k487RecordNote(take: K487Note[], note: K485Position, sec: number, sinceLast: number | null): K487RecordOutcome {
  if (take.length >= K487_TAKE_MAX) return 'full';
  if (sinceLast !== null && sinceLast < K487_MIN_GAP_SEC) return 'tooSoon';
  take.push({ s: note.string, f: note.fret, sec: Math.min(Math.max(0, sec), SEC_CAP) });
  return 'kept';
}

/** The microphone's memory between pitches; never stored. */
export interface K487Ear {
  count: number;
  candidate: number | null;
  lastAt: number;
  lastAccepted: number | null;
  muteUntil: number;
}

export const k487NewEar = (): K487Ear => ({ count: 0, candidate: null, lastAt: -Infinity, lastAccepted: null, muteUntil: -Infinity });

export const K487_STABLE_NEEDED = 3;
export const K487_SPACING_MS = 125;
export const K487_TOUCH_MUTE_MS = 450;

export type K487HearOutcome =
  | { kind: 'none' }
  | { kind: 'accepted'; midi: number; position: K485Position | null };

/**
 * Three readings in a row on the same note accept it once: a held or repeated note is accepted again
 * only after another note was. The position is the first of the chosen pentatonic position with that
 * pitch, none when the position lacks it.
 */
export function k487Hear(ear: K487Ear, hz: number, now: number, pos: number): K487HearOutcome {
  if (!(hz > 0) || now < ear.muteUntil || now - ear.lastAt < K487_SPACING_MS) return { kind: 'none' };
  ear.lastAt = now;
  const m = tunerMidi(hz);
  const midi = Math.round(m);
  if (Math.abs(m - midi) * 100 > 35) {
    ear.count = 0;
    return { kind: 'none' };
  }
  if (midi !== ear.candidate) {
    ear.candidate = midi;
    ear.count = 1;
  } else {
    ear.count++;
  }
  if (ear.count < K487_STABLE_NEEDED || midi === ear.lastAccepted) return { kind: 'none' };
  ear.lastAccepted = midi;
  const found = k486Notes(pos).find((n) => n.midi === midi);
  return { kind: 'accepted', midi, position: found ? { string: found.string, fret: found.fret } : null };
}

/** The nearest allowed length; on a tie one beat wins when it is one of the two, else the shorter. */
export function k487Length(gap: number): number {
  let best: number = TAB26_ALLOWED_BEATS[0];
  for (const length of TAB26_ALLOWED_BEATS) {
    const d = Math.abs(length - gap);
    const bestD = Math.abs(best - gap);
    if (d < bestD - 1e-9 || (Math.abs(d - bestD) <= 1e-9 && length === 1)) best = length;
  }
  return best;
}

export const K487_RIFF_NAME = 'Jam Academy · Mon solo';

/** The take as a Tab Lab riff, one step per note; null without notes. */
export function k487Riff(take: readonly K487Note[], bpm: number): Riff | null {
  const notes = take.slice(0, K487_TAKE_MAX);
  if (!notes.length) return null;
  const beatSec = k487BeatSec(bpm);
  const steps = notes.map((note, i) => {
    const gap = i + 1 < notes.length ? Math.max(0.25, (notes[i + 1].sec - note.sec) / beatSec) : 1;
    const cells = Array<number | null>(6).fill(null);
    // Tab Lab orders strings from the low Mi.
    cells[5 - note.s] = note.f;
    return tab26StepClean({ notes: cells, beats: k487Length(gap) });
  });
  return tab26Clean({ name: K487_RIFF_NAME, bpm, steps });
}

export const k487NoteMidi = (note: K487Note): number => positionMidi({ string: note.s, fret: note.f });
