// One voice cache per sample rate, shared by every context at that rate: a buffer belongs to no context,
// so a note synthesized for one playback is ready for the next, and each fresh context no longer pays
// for its first chord.
import { mixerState } from './mixer';
import { pluckKey, synthesizePluck } from './pluck';

export const VOICE_CACHE_SIZE = 96;

const rateBanks = new Map<number, Map<string, AudioBuffer>>();

/** The synthesized note for the current attack, at the context's sample rate (cached). */
export function samplePluck(ctx: BaseAudioContext, midi: number, instrument: string): AudioBuffer {
  const attack = mixerState.attack || 'natural';
  const key = pluckKey(instrument, midi, attack);
  let bank = rateBanks.get(ctx.sampleRate);
  if (!bank) rateBanks.set(ctx.sampleRate, (bank = new Map()));
  const cached = bank.get(key);
  if (cached) return cached;

  const data = synthesizePluck(ctx.sampleRate, midi, instrument, attack);
  const buffer = ctx.createBuffer(1, data.length, ctx.sampleRate);
  buffer.copyToChannel(data, 0);
  // Oldest inserted first out: a hit does not refresh an entry's age.
  if (bank.size >= VOICE_CACHE_SIZE) bank.delete(bank.keys().next().value!);
  bank.set(key, buffer);
  return buffer;
}

/** Empties every rate's cache (tests start from a cold cache). */
export function clearVoiceCache(): void {
  rateBanks.clear();
}
