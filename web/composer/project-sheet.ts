// The progression's text sheet: key, capo, tempo, rhythm, the entries, and each chord's real frets.
import { rhythmStyle } from '../audio/rhythm-styles';
import type { RhythmSettings } from '../audio/rhythm-settings';
import { capo, capoRoot } from '../theory/capo';
import { k33IsRest } from '../theory/chords';
import { mode, tonic } from '../theory/key-state';
import { chordName, names, short } from '../theory/names';
import { voicing } from '../theory/positions';
import { scaleType } from '../theory/scale-types';
import { k33DurLabel, type TimedEntry } from '../theory/timed';

export const TUNING_LINE = 'Accordage : Mi-La-Ré-Sol-Si-Mi';

export function keyLine(): string {
  return `Tonalité : ${names(tonic)} · ${scaleType(mode).label}`;
}

const yesNo = (on: boolean) => (on ? 'oui' : 'non');

/** Frets from the 6th string to the 1st as played: the shape moved up by the capo. */
export function realFrets(shape: readonly (number | null)[], capoFret: number): string {
  return shape.map((fret) => (fret === null ? 'x' : fret === 0 ? '0' : String(fret + capoFret))).join('-');
}

function fingeringLine(entry: TimedEntry, n: number): string {
  const length = k33DurLabel(entry.beats);
  if (k33IsRest(entry)) return `${n}. 𝄽 Silence · ${length}`;
  const form = capo > 0 ? `forme ${short(capoRoot(entry))} avec capo ${capo}` : 'sans capo';
  return `${n}. ${chordName(entry)} · ${length} (${form}) : ${realFrets(voicing(entry), capo)}`;
}

export function progressionSheet(entries: readonly TimedEntry[], tempo: number, rhythm: RhythmSettings): string {
  return [
    'VONK’A — MA COMPOSITION',
    keyLine(),
    `Capodastre : ${capo > 0 ? capo : 'aucun'}`,
    `Tempo : ${tempo} BPM · durées indépendantes par accord`,
    `Rythme : ${rhythmStyle(rhythm.style).name} · basse ${yesNo(rhythm.bass)} · batterie ${yesNo(rhythm.drums)} · batterie pendant les silences ${rhythm.drumsDuringRests ? 'maintenue' : 'coupée'}`,
    '',
    entries.map((entry) => `${chordName(entry)} (${k33DurLabel(entry.beats)})`).join('  |  '),
    '',
    'Doigtés :',
    ...entries.map((entry, i) => fingeringLine(entry, i + 1)),
    '',
    TUNING_LINE,
  ].join('\r\n');
}
