// The white noise behind every snare and hat hit, made once per sample rate.

const NOISE_SECONDS = 0.23;
const noiseBuffers = new Map<number, AudioBuffer>();

export function rhythmNoise(ctx: BaseAudioContext): AudioBuffer {
  let buffer = noiseBuffers.get(ctx.sampleRate);
  if (!buffer) {
    buffer = ctx.createBuffer(1, Math.round(NOISE_SECONDS * ctx.sampleRate), ctx.sampleRate);
    const data = buffer.getChannelData(0);
    for (let i = 0; i < data.length; i++) data[i] = Math.random() * 2 - 1;
    noiseBuffers.set(ctx.sampleRate, buffer);
  }
  return buffer;
}
