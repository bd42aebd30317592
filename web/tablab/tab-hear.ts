// Hearing the selected column: each sounding cell through the guitar voice, on a context of its own.
import { contextSlot } from '../audio/contexts';
import type { Riff } from '../theory/tab-model';
import { tab30Settings } from './solo-expression';
import { tab27PlayNote } from './tab-note-voice';

// The global stop and leaving the Tab Lab close it.
const slot = contextSlot({ workspace: 'tab' });

function context(): AudioContext | null {
  try {
    return slot.get();
  } catch {
    return null;
  }
}

/** Plays the step's notes, low string first and slightly spread; the number played, null without audio. */
export function tab26HearStep(riff: Riff, index: number): number | null {
  const step = riff.steps[index];
  const sounding = step.notes.flatMap((fret, string) => (fret === null ? [] : [{ fret, string }]));
  if (sounding.length === 0) return 0;
  const audio = context();
  if (!audio) return null;
  const volume = 0.11 / Math.sqrt(sounding.length);
  const seconds = (step.beats * 60) / riff.bpm;
  for (const { string } of sounding) {
    tab27PlayNote(audio, riff.steps, index, string, audio.currentTime + 0.035 + 0.012 * string, seconds, volume, tab30Settings());
  }
  return sounding.length;
}
