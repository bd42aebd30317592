// Reading the tempo and bar fields, and the clock display of the drill.
import { clamp } from '../core/numbers';
export const TEMPO_MIN = 40;
export const TEMPO_MAX = 240;
export const TEMPO_DEFAULT = 80;
export const METERS = [4, 3, 6] as const;

/** Empty, zero or non-numeric reads as 80; fractions are kept. */
export function readTempo(text: string): number {
  const value = Number(text);
  return clamp(text.trim() === '' || !Number.isFinite(value) || value === 0 ? TEMPO_DEFAULT : value, TEMPO_MIN, TEMPO_MAX);
}

export const stepTempo = (text: string, delta: number): number => clamp(readTempo(text) + delta, TEMPO_MIN, TEMPO_MAX);

export function readMeter(text: string): number {
  const value = Number(text);
  return (METERS as readonly number[]).includes(value) ? value : 4;
}

/** Seconds rounded up, never negative, as mm:ss. */
export function formatPracticeTime(seconds: number): string {
  const total = Math.max(0, Math.ceil(seconds));
  const pad = (n: number): string => String(n).padStart(2, '0');
  return `${pad(Math.floor(total / 60))}:${pad(total % 60)}`;
}
