// One voice cache per context, so a note is synthesized once per context and dropped with it.
import { mixerState } from './mixer';
import { pluckKey, synthesizePluck } from './pluck';

export const VOICE_CACHE_SIZE = 96;

const stringBanks = new WeakMap<BaseAudioContext, Map<string, AudioBuffer>>();

/** The synthesized note for the current attack, at the context's sample rate (cached). */
export function samplePluck(ctx: BaseAudioContext, midi: number, instrument: string): AudioBuffer {
  const attack = mixerState.attack || 'natural';
  const key = pluckKey(instrument, midi, attack);
  let bank = stringBanks.get(ctx);
  if (!bank) stringBanks.set(ctx, (bank = new Map()));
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
