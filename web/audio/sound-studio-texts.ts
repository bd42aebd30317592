// The Sound Studio's value displays and export sentences.

/** Longest export, in seconds: the host's Base64 hand-over holds the whole file in memory. */
export const WAVE_MAX_BROWSER = 135;
export const WAVE_MAX_HOST = 75;

export function levelLabel(value: number): string {
  return `${value} %`;
}

export function panLabel(value: number): string {
  if (value === 0) return 'Centre';
  return value < 0 ? `G ${Math.abs(value)}` : `D ${value}`;
}

/** The refusal of a piece longer than `max` seconds, or null when it fits. */
export function waveTooLong(duration: number, max: number): string | null {
  if (duration <= max) return null;
  return `Morceau trop long (${Math.ceil(duration)} s). Maximum : ${max} s. Réduis les répétitions, le nombre d’accords ou augmente le tempo.`;
}

export function waveRenderingText(duration: number): string {
  return `Rendu WAV en cours… ${Math.ceil(duration)} secondes de musique, 22,05 kHz stéréo.`;
}
