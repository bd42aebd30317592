// Pitch and velocity layer read from sample file names and note names (E2, F#3, Bb4, Cs5).

const LETTER_SEMITONES: Record<string, number> = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };
const NOTE = '[A-G](?:#|s|b)?-?\\d';
const EXTENSION = '\\.(?:wav|ogg|flac|mp3)$';

const NOTE_NAME = /^([A-G])([#SB]?)(-?\d)$/;
// Meta Open Sound naming: …_Vel2Pick_E2.wav, …_Vel03Finger_Fs3_2.ogg
const META_NAME = new RegExp(`_Vel0?[1-3](?:Finger|Pick)?_(${NOTE})(?:_\\d+)?${EXTENSION}`, 'i');
const LONE_NOTE = new RegExp(`(?:^|[_ -])(${NOTE})(?=[_ .-]|$)`, 'i');
const NUMBERED = /(?:midi|note|key)[-_ ]?(\d{2,3})(?!\d)/i;
const VELOCITY = /Vel0?([1-3])/i;

export function realNoteNameToMidi(text: string): number | undefined {
  const match = NOTE_NAME.exec(text.trim().toUpperCase());
  if (!match) return undefined;
  const [, letter, accidental, octave] = match;
  const shift = accidental === '#' || accidental === 'S' ? 1 : accidental === 'B' ? -1 : 0;
  return (Number(octave) + 1) * 12 + LETTER_SEMITONES[letter] + shift;
}

export function realParseMidiFromName(name: string): number | undefined {
  const note = META_NAME.exec(name) ?? LONE_NOTE.exec(name);
  if (note) return realNoteNameToMidi(note[1]);
  const numbered = NUMBERED.exec(name);
  return numbered ? Number(numbered[1]) : undefined;
}

/** Velocity layer 1–3 named by "Vel", 2 when the name says nothing. */
export function realVelocityFromName(name: string): number {
  const match = VELOCITY.exec(name);
  return match ? Number(match[1]) : 2;
}
