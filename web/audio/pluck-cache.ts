// One voice cache per sample rate, shared by every context at that rate: a buffer belongs to no context,
// so a note synthesized for one playback is ready for the next, and each fresh context no longer pays
// for its first chord.
import { biquadFiltered, lowpassBiquad } from './biquad';
import { mixerState } from './mixer';
import { pluckKey, synthesizePluck } from './pluck';

export const VOICE_CACHE_SIZE = 96;

const rateBanks = new Map<number, Map<string, AudioBuffer>>();

function cachedVoice(ctx: BaseAudioContext, key: string, make: () => Float32Array<ArrayBuffer>): AudioBuffer {
  let bank = rateBanks.get(ctx.sampleRate);
  if (!bank) rateBanks.set(ctx.sampleRate, (bank = new Map()));
  const cached = bank.get(key);
  if (cached) return cached;
  const data = make();
  const buffer = ctx.createBuffer(1, data.length, ctx.sampleRate);
  buffer.copyToChannel(data, 0);
  // Oldest inserted first out: a hit does not refresh an entry's age.
  if (bank.size >= VOICE_CACHE_SIZE) bank.delete(bank.keys().next().value!);
  bank.set(key, buffer);
  return buffer;
}

/** The synthesized note for the current attack, at the context's sample rate (cached). */
export function samplePluck(ctx: BaseAudioContext, midi: number, instrument: string): AudioBuffer {
  const attack = mixerState.attack || 'natural';
  return cachedVoice(ctx, pluckKey(instrument, midi, attack), () => synthesizePluck(ctx.sampleRate, midi, instrument, attack));
}

/**
 * The synthesized note through a fixed low-pass (`cutoff` Hz, `q` dB), cached under its filter: what a
 * BiquadFilterNode would make of it, with no node to run for every note.
 */
export function tonedPluck(ctx: BaseAudioContext, midi: number, instrument: string, cutoff: number, q: number): AudioBuffer {
  const attack = mixerState.attack || 'natural';
  const key = `${pluckKey(instrument, midi, attack)}>lowpass:${cutoff}:${q}`;
  return cachedVoice(ctx, key, () => biquadFiltered(synthesizePluck(ctx.sampleRate, midi, instrument, attack), lowpassBiquad(cutoff, q, ctx.sampleRate)));
}

/** Empties every rate's cache (tests start from a cold cache). */
export function clearVoiceCache(): void {
  rateBanks.clear();
}
