// The first riff: seven notes on the A string, standard tuning, no capo.
export const K499_RIFF_EXERCISE: readonly number[] = [7, 7, 10, 7, 5, 3, 2];

export const K499_RIFF_PITCH_NAMES: Readonly<Record<number, string>> = {
  7: 'Mi (E3)', 10: 'Sol (G3)', 5: 'Ré (D3)', 3: 'Do (C3)', 2: 'Si (B2)',
};

export const RIFF_SONG = { name: 'Seven Nation Army', artist: 'The White Stripes' };
export const RIFF_STEP_MS = 650;

/** The open A string is 110 Hz. */
export const riffFrequency = (fret: number): number => 110 * 2 ** (fret / 12);

export function riffNoteLabel(i: number): string {
  const fret = K499_RIFF_EXERCISE[i]!;
  return `Note ${i + 1} sur ${K499_RIFF_EXERCISE.length} : ${K499_RIFF_PITCH_NAMES[fret]}, corde de La, case ${fret}`;
}

export function riffNoteSay(i: number): string {
  const fret = K499_RIFF_EXERCISE[i]!;
  return `Note ${i + 1} / ${K499_RIFF_EXERCISE.length} · ${K499_RIFF_PITCH_NAMES[fret]} · 5e corde (La), case ${fret}. Écoute puis rejoue cette note.`;
}

/** "Note suivante": the first when none is shown, round after the last. */
export const nextRiffNote = (current: number): number => (current < 0 ? 0 : (current + 1) % K499_RIFF_EXERCISE.length);
