// The chord inspector: is the asked voicing sounding, string by string? Self-contained and
// stateless, so that it can be loaded and exercised on its own; the page publishes it as
// `VonkaChordCoach`. A chord tone counts only when partials of its own sound: a harmonic of another
// heard note never stands in for it, and the bass must be heard.
import { chordFrame, type ChordSpectrum } from './chord-spectrum';
import { TUNER_NOTES } from '../theory/note-tables';
import { readVoicing, type StringReading, type Voicing, type VoicingReading } from './voicing-check';

export type ChordKey = 'Em' | 'Am' | 'D';

export interface ChordEntry {
  key: ChordKey;
  name: string;
  pcs: readonly [number, number, number];
  /** The open-position fingering the course teaches. */
  voicing: Voicing;
}

export const CHORDS: readonly ChordEntry[] = [
  { key: 'Em', name: 'Mim', pcs: [4, 7, 11], voicing: { shape: [0, 2, 2, 0, 0, 0], capo: 0 } },
  { key: 'Am', name: 'Lam', pcs: [9, 0, 4], voicing: { shape: [null, 0, 2, 2, 1, 0], capo: 0 } },
  { key: 'D', name: 'Ré', pcs: [2, 6, 9], voicing: { shape: [null, null, 0, 2, 3, 2], capo: 0 } },
];

export interface ChordVerdict {
  state: 'detected' | 'uncertain' | 'silence';
  reason: string;
  rms?: number;
  candidate?: ChordKey;
  score?: number;
  margin?: number;
  purity?: number;
  noteEvidence?: number[];
  ranking?: { key: ChordKey; score: number }[];
}

export const CHORD_TEXTS = {
  unusable: 'Signal indisponible',
  silence: 'Aucun accord suffisamment audible',
  saturated: 'Son saturé : baisse le volume d’entrée',
  noPeak: 'Spectre non exploitable',
  indistinct: 'Notes insuffisamment distinctes',
  detected: 'Trois notes harmonisées semblent présentes',
  ambiguous: 'Signal ambigu : rejoue lentement ou vérifie les cordes séparément',
} as const;

/** Evidence shown as 100 from this share of the strongest peak on. */
const FULL_EVIDENCE = 0.25;
const mod12 = (n: number): number => ((n % 12) + 12) % 12;

/** Evidence of each chord tone: its strongest string of its own, 0 … 100. */
function toneEvidence(reading: VoicingReading, pcs: readonly number[]): number[] {
  return pcs.map((pc) => {
    const own = reading.strings.filter((s) => s.midi !== null && mod12(s.midi) === pc && s.state !== 'covered');
    const best = Math.max(0, ...own.map((s) => s.evidence));
    return Math.round(100 * Math.min(1, best / FULL_EVIDENCE));
  });
}

type Level = ReturnType<typeof chordFrame>;

function levelVerdict(level: Exclude<Level, { kind: 'ok' }>): ChordVerdict {
  if (level.kind === 'unusable') return { state: 'uncertain', reason: CHORD_TEXTS.unusable };
  if (level.kind === 'silence') return { state: 'silence', reason: CHORD_TEXTS.silence, rms: level.rms };
  return { state: 'uncertain', reason: CHORD_TEXTS.saturated, rms: level.rms };
}

/** The course's check of Mim, Lam and Ré in their open fingerings. Never null. */
export function analyse(samples: ArrayLike<number> | null | undefined, sampleRate: number): ChordVerdict {
  const level = chordFrame(samples, sampleRate);
  if (level.kind !== 'ok') return levelVerdict(level);
  const { rms, spectrum } = level;
  if (spectrum.strongest <= 0) return { state: 'uncertain', reason: CHORD_TEXTS.noPeak, rms };
  const read = CHORDS.map((chord) => ({ chord, reading: readVoicing(spectrum, chord.voicing) }));
  if (read.every(({ reading }) => reading.strings.every((s) => s.state !== 'heard'))) {
    return { state: 'uncertain', reason: CHORD_TEXTS.indistinct, rms };
  }
  // Complete readings first; equal scores keep the table order (the sort is stable).
  const ranked = [...read].sort((a, b) => Number(b.reading.complete) - Number(a.reading.complete) || b.reading.score - a.reading.score);
  const best = ranked[0];
  const detected = best.reading.complete;
  return {
    state: detected ? 'detected' : 'uncertain',
    reason: detected ? CHORD_TEXTS.detected : CHORD_TEXTS.ambiguous,
    rms,
    candidate: best.chord.key,
    score: best.reading.score,
    margin: best.reading.score - ranked[1].reading.score,
    purity: best.reading.purity,
    noteEvidence: toneEvidence(best.reading, best.chord.pcs),
    ranking: ranked.map(({ chord, reading }) => ({ key: chord.key, score: reading.score })),
  };
}

/** A voicing of the chord library, with the name the page shows. */
export interface NamedVoicing {
  name: string;
  voicing: Voicing;
}

export type VoicingState = 'detected' | 'missing' | 'wrong' | 'uncertain' | 'silence' | 'saturated';

export interface VoicingVerdict {
  state: VoicingState;
  /** A French sentence for the user. */
  reason: string;
  rms?: number;
  /** Six readings, low Mi first (absent when the frame was not analysed). */
  strings?: StringReading[];
  /**
   * The string to fix first (`missing`): the bass, else the lowest silent string; or (`uncertain`)
   * the string whose tone cannot be told from the partials of lower strings in this voicing.
   */
  missing?: StringReading;
  /** The library chord that sounds instead (`wrong`), when one does. */
  found?: string;
  /** The strongest note that does not belong to the voicing (`wrong` without `found`), as MIDI. */
  foreign?: number;
}

const noteText = (midi: number): string => TUNER_NOTES[mod12(midi)];

export const VOICING_TEXTS = {
  detected: 'Accord reconnu : toutes ses notes sonnent.',
  missing: (s: StringReading) => `Il manque le ${noteText(s.midi as number)} de la corde ${s.string} : vérifie cette corde.`,
  hidden: (s: StringReading) =>
    `Le ${noteText(s.midi as number)} de la corde ${s.string} se confond avec les harmoniques des cordes graves : choisis une autre position pour le vérifier.`,
  found: (name: string) => `J’entends plutôt ${name}.`,
  foreign: (midi: number) => `Une note étrangère à l’accord sonne : ${noteText(midi)}.`,
} as const;

function judge(spectrum: ChordSpectrum, target: NamedVoicing, library: readonly NamedVoicing[], rms: number): VoicingVerdict {
  const reading = readVoicing(spectrum, target.voicing);
  const { strings } = reading;
  if (reading.complete) return { state: 'detected', reason: VOICING_TEXTS.detected, rms, strings };
  const silent = strings.filter((s) => s.state === 'missing');
  if (reading.bass && !reading.foreign.length) {
    // With its bass and nothing foreign, the voicing is only missing strings: name the one to fix.
    if (silent.length) return missingVerdict(silent[0], rms, strings);
    // Or a tone that sounds only on strings lying on the partials of lower ones: it cannot be proved.
    const hidden = toneless(reading);
    if (hidden) return { state: 'uncertain', reason: VOICING_TEXTS.hidden(hidden), rms, strings, missing: hidden };
  }
  // Otherwise another chord may sound whole instead, the best first.
  const other = library
    .filter((entry) => entry.name !== target.name)
    .map((entry) => ({ entry, reading: readVoicing(spectrum, entry.voicing) }))
    .filter(({ reading: r }) => r.complete)
    .sort((a, b) => b.reading.score - a.reading.score)[0];
  if (other) return { state: 'wrong', reason: VOICING_TEXTS.found(other.entry.name), rms, strings, found: other.entry.name };
  const missing = silent[0] ?? toneless(reading);
  if (missing) return missingVerdict(missing, rms, strings);
  const foreign = reading.foreign[0].midi;
  return { state: 'wrong', reason: VOICING_TEXTS.foreign(foreign), rms, strings, foreign };
}

function missingVerdict(missing: StringReading, rms: number, strings: StringReading[]): VoicingVerdict {
  return { state: 'missing', reason: VOICING_TEXTS.missing(missing), rms, strings, missing };
}

/** A played string whose tone sounds nowhere on its own (every string of it is covered). */
function toneless(reading: VoicingReading): StringReading | undefined {
  return reading.strings.find((s) => s.midi !== null && !reading.strings.some((o) => o.state === 'heard' && mod12(o.midi as number) === mod12(s.midi as number)));
}

/**
 * Checks one frame against a voicing of the chord library (any shape and capo). When the voicing
 * does not sound, `library` names the chord that does, if any.
 */
export function check(
  samples: ArrayLike<number> | null | undefined,
  sampleRate: number,
  target: NamedVoicing,
  library: readonly NamedVoicing[] = [],
): VoicingVerdict {
  const level = chordFrame(samples, sampleRate);
  if (level.kind === 'unusable') return { state: 'uncertain', reason: CHORD_TEXTS.unusable };
  if (level.kind === 'silence') return { state: 'silence', reason: CHORD_TEXTS.silence, rms: level.rms };
  if (level.kind === 'saturated') return { state: 'saturated', reason: CHORD_TEXTS.saturated, rms: level.rms };
  if (level.spectrum.strongest <= 0) return { state: 'uncertain', reason: CHORD_TEXTS.noPeak, rms: level.rms };
  return judge(level.spectrum, target, library, level.rms);
}

/** The object the page publishes as the global `VonkaChordCoach`. */
export const VonkaChordCoach = { analyse, check, CHORDS };
