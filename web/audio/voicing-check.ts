// Is this voicing sounding? Each string's note is judged on the partials that no other note of the
// voicing shares: a note standing exactly on another note's harmonic series cannot be told from
// it, so only the partials that belong to it alone count as its evidence.
import type { ChordSpectrum } from './chord-spectrum';

/** Open strings, low Mi first. */
export const STANDARD_STRINGS: readonly number[] = [40, 45, 50, 55, 59, 64];

export interface Voicing {
  /** Six frets counted from the capo (0 = at the capo), low Mi first; null for a string not played. */
  readonly shape: readonly (number | null)[];
  readonly capo: number;
}

export type StringState = 'heard' | 'missing' | 'covered' | 'unplayed';

export interface StringReading {
  /** Guitarists' numbering: 1 is the high Mi, 6 the low Mi. */
  string: number;
  midi: number | null;
  state: StringState;
  /** Evidence relative to the frame's strongest peak (0 when nothing of its own sounds). */
  evidence: number;
}

export interface VoicingReading {
  /** Six readings, low Mi first. */
  strings: StringReading[];
  /** Notes heard that the voicing does not hold, strongest first. */
  foreign: { midi: number; evidence: number }[];
  /** Sounding pitch classes of the voicing, ascending. */
  pcs: number[];
  /** The bass (lowest played string) is heard. */
  bass: boolean;
  /** Every checkable string heard, every chord tone on a heard string, the bass heard, nothing foreign. */
  complete: boolean;
  /** 0 … 1: how much of the voicing sounds, lowered by foreign notes. */
  score: number;
  /** 0 … 1: 1 when nothing foreign sounds. */
  purity: number;
}

const PARTIALS = 8;
/** Partials of other notes reach higher: their upper series still covers this note's partials. */
const OTHER_PARTIALS = 16;
/**
 * Partials closer than this are one peak: the window, a string a little out of tune and recorded
 * partials a third of a semitone off their ideal place (measured on sampled guitars) all blur them.
 */
const SHARED_CENTS = 50;
/** A string counts as checkable when one of its first partials belongs to it alone. */
const CHECKABLE_PARTIALS = 4;
/** A string is heard when one of its own partials reaches this share of the strongest peak. */
const HEARD = 0.035;
/** A foreign note counts when its own partials reach this share of the voicing's weakest heard string. */
const FOREIGN_SHARE = 0.5;
const FOREIGN_LOW = 40;
const FOREIGN_HIGH = 88;
/** Only the first partials of a foreign note are read: its higher ones drown among the voicing's. */
const FOREIGN_PARTIALS = 3;

export const hzOf = (midi: number): number => 440 * 2 ** ((midi - 69) / 12);
const mod12 = (n: number): number => ((n % 12) + 12) % 12;

/** Sounding MIDI notes of a voicing, low Mi first (null for an unplayed string). */
export function voicingNotes(voicing: Voicing): (number | null)[] {
  return STANDARD_STRINGS.map((open, i) => {
    const fret = voicing.shape[i];
    return fret === null || fret === undefined ? null : open + voicing.capo + fret;
  });
}

/** Does the frequency fall on a partial (1 … OTHER_PARTIALS) of one of the notes? */
function onSeries(hz: number, notes: readonly number[]): boolean {
  for (const n of notes) {
    const k = Math.round(hz / hzOf(n));
    if (k < 1 || k > OTHER_PARTIALS) continue;
    if (Math.abs(1200 * Math.log2(hz / (k * hzOf(n)))) < SHARED_CENTS) return true;
  }
  return false;
}

/** The note's partials that none of the other notes share, as partial numbers. */
function ownPartials(midi: number, others: readonly number[], count: number): number[] {
  const f = hzOf(midi);
  const own: number[] = [];
  for (let h = 1; h <= count; h++) if (!onSeries(h * f, others)) own.push(h);
  return own;
}

function evidenceOf(spectrum: ChordSpectrum, midi: number, partials: readonly number[]): number {
  if (spectrum.strongest <= 0) return 0;
  const f = hzOf(midi);
  let best = 0;
  for (const h of partials) best = Math.max(best, spectrum.peakNear(h * f));
  return best / spectrum.strongest;
}

/**
 * The partials each string can be judged on, low Mi first: empty for an unplayed string or for a
 * string whose first partials all stand on another note's series (it is then `covered`).
 */
export function stringPartials(voicing: Voicing): number[][] {
  const notes = voicingNotes(voicing);
  const distinct = [...new Set(notes.filter((n): n is number => n !== null))];
  return notes.map((midi) => {
    if (midi === null) return [];
    const own = ownPartials(midi, distinct.filter((n) => n !== midi), PARTIALS);
    return own.some((h) => h <= CHECKABLE_PARTIALS) ? own : [];
  });
}

export function readVoicing(spectrum: ChordSpectrum, voicing: Voicing): VoicingReading {
  const notes = voicingNotes(voicing);
  const distinct = [...new Set(notes.filter((n): n is number => n !== null))];
  const pcs = [...new Set(distinct.map(mod12))].sort((a, b) => a - b);
  const partials = stringPartials(voicing);
  const strings: StringReading[] = notes.map((midi, i) => {
    const string = 6 - i;
    if (midi === null) return { string, midi, state: 'unplayed', evidence: 0 };
    if (!partials[i].length) return { string, midi, state: 'covered', evidence: 0 };
    const evidence = evidenceOf(spectrum, midi, partials[i]);
    return { string, midi, state: evidence >= HEARD ? 'heard' : 'missing', evidence };
  });
  // The bass is always checkable: nothing below it can cover its fundamental.
  const bass = strings.find((s) => s.midi !== null)?.state === 'heard';
  const checked = strings.filter((s) => s.state === 'heard' || s.state === 'missing');
  const heard = checked.filter((s) => s.state === 'heard');
  const weakest = heard.length ? Math.min(...heard.map((s) => s.evidence)) : HEARD;
  const foreign: { midi: number; evidence: number }[] = [];
  for (let m = FOREIGN_LOW; m <= FOREIGN_HIGH; m++) {
    if (pcs.includes(mod12(m))) continue;
    const own = ownPartials(m, distinct, FOREIGN_PARTIALS);
    if (!own.includes(1)) continue;
    const evidence = evidenceOf(spectrum, m, own);
    if (evidence >= HEARD && evidence >= FOREIGN_SHARE * weakest) foreign.push({ midi: m, evidence });
  }
  foreign.sort((a, b) => b.evidence - a.evidence);
  const share = checked.length ? checked.reduce((s, r) => s + Math.min(1, r.evidence / HEARD), 0) / checked.length : 0;
  const foreignWeight = foreign.reduce((s, f) => s + Math.min(1, f.evidence / Math.max(weakest, HEARD)), 0);
  // Every chord tone needs a string of its own: a tone heard only as another note's partial is not heard.
  const tones = pcs.every((pc) => heard.some((s) => mod12(s.midi as number) === pc));
  const complete = bass && tones && checked.every((s) => s.state === 'heard') && foreign.length === 0;
  const purity = 1 / (1 + foreignWeight);
  return { strings, foreign, pcs, bass, complete, score: share * purity, purity };
}
