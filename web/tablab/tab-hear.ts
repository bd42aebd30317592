// Hearing the selected column: each sounding cell through the guitar voice, on a context of its own.
import { vonkaNewAudioContext } from '../audio/context';
import { guitarSampleNote } from '../audio/guitar';
import { registerPlayerStop } from '../audio/players';
import { capo } from '../theory/capo';
import { tab26NoteMidi, type TabStep } from './tab-model';

let ctx: AudioContext | null = null;

function context(): AudioContext | null {
  if (!ctx || ctx.state === 'closed') {
    try {
      ctx = vonkaNewAudioContext();
    } catch {
      return null;
    }
  }
  if (ctx.state === 'suspended') void ctx.resume().catch(() => undefined);
  return ctx;
}

registerPlayerStop(() => {
  const closing = ctx;
  ctx = null;
  if (closing && closing.state !== 'closed') void closing.close().catch(() => undefined);
});

/** Plays the step's notes, low string first and slightly spread; the number played, null without audio. */
export function tab26HearStep(step: TabStep): number | null {
  const sounding = step.notes.flatMap((fret, string) => (fret === null ? [] : [{ fret, string }]));
  if (sounding.length === 0) return 0;
  const audio = context();
  if (!audio) return null;
  const volume = 0.11 / Math.sqrt(sounding.length);
  for (const { fret, string } of sounding) {
    guitarSampleNote(audio, tab26NoteMidi(string, fret, capo), audio.currentTime + 0.035 + 0.012 * string, volume);
  }
  return sounding.length;
}
