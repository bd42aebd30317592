// The count-in before a playback: one bar of clicks in the tempo of what follows, accented on beat 1,
// placed by the player's own look-ahead loop on its clock. One stored setting, off by default; every
// toggle of it on the page (beside the play buttons, in the settings) shows the same value.
import { cleanFlag } from '../core/flag-cleaner';
import { readFlag, registerCleaner, writeFlag } from '../core/storage';

export const COUNT_IN_KEY = 'vonka.countin';
registerCleaner(COUNT_IN_KEY, cleanFlag);

/** Beats of the count-in bar: the players count in 4/4. */
export const COUNT_IN_BEATS = 4;

export interface CountClick {
  time: number;
  accent: boolean;
}

/** The clicks of a count-in bar whose first click sounds at `first`, `beatSec` apart. */
export function countInClicks(first: number, beatSec: number, beats = COUNT_IN_BEATS): CountClick[] {
  return Array.from({ length: beats }, (_, i) => ({ time: first + i * beatSec, accent: i === 0 }));
}

export function countInChosen(): boolean {
  return readFlag(COUNT_IN_KEY, false);
}

const TOGGLES = 'input[data-count-in]';

function showCountIn(on: boolean): void {
  for (const box of document.querySelectorAll<HTMLInputElement>(TOGGLES)) box.checked = on;
}

/** Wires every toggle; a refused write puts them back, so none shows a setting that was not kept. */
export function setupCountIn(): void {
  showCountIn(countInChosen());
  for (const box of document.querySelectorAll<HTMLInputElement>(TOGGLES)) {
    box.addEventListener('change', () => {
      writeFlag(COUNT_IN_KEY, box.checked);
      showCountIn(countInChosen());
    });
  }
}

/** One click on `ctx` at `time`, straight to the output: a short sine, higher on beat 1 (the metronome's too). */
export function clickSound(ctx: BaseAudioContext, time: number, accent: boolean): void {
  const osc = ctx.createOscillator();
  const gain = ctx.createGain();
  osc.type = 'sine';
  osc.frequency.value = accent ? 1100 : 780;
  gain.gain.setValueAtTime(0.0001, time);
  gain.gain.exponentialRampToValueAtTime(accent ? 0.15 : 0.09, time + 0.004);
  gain.gain.exponentialRampToValueAtTime(0.0001, time + 0.09);
  osc.connect(gain).connect(ctx.destination);
  osc.start(time);
  osc.stop(time + 0.1);
}
