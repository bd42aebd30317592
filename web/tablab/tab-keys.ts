// What a key pressed on the grid's selected cell asks for, and how typed digits become a fret.
// Pure: the clock is passed in, so the two-digit delay is tested without waiting.
import { TAB26_MAX_FRET, type Tech } from '../theory/tab-model';

/** A second digit typed within this many milliseconds joins the first (1 then 2 gives 12). */
export const TAB26_DIGIT_DELAY_MS = 900;

export type GridKeyAction =
  | { kind: 'move'; step: number; string: number }
  | { kind: 'digit'; digit: number }
  | { kind: 'tech'; tech: Tech }
  | { kind: 'silence' }
  | { kind: 'undo' }
  | { kind: 'redo' };

export interface KeyPress {
  key: string;
  ctrlKey?: boolean;
  metaKey?: boolean;
  shiftKey?: boolean;
  altKey?: boolean;
}

/** Tab notation's letters: both slide marks give the one slide, x takes the technique off. */
const TECH_KEYS: Record<string, Tech> = { h: 'h', p: 'p', b: 'b', '/': 's', '\\': 's', '~': 'v', x: 'none' };
const ALT_MARKS = ['/', '\\', '~'];

/** Where an arrow, Home or End key takes the selection; null for other keys. */
function tab26KeyTarget(key: string, step: number, string: number, steps: number): [number, number] | null {
  switch (key) {
    case 'ArrowLeft': return [Math.max(0, step - 1), string];
    case 'ArrowRight': return [Math.min(steps - 1, step + 1), string];
    case 'ArrowUp': return [step, Math.min(5, string + 1)];
    case 'ArrowDown': return [step, Math.max(0, string - 1)];
    case 'Home': return [0, string];
    case 'End': return [steps - 1, string];
    default: return null;
  }
}

/** The action of a key on the selected cell (step, string) of a riff of `steps` steps; null leaves the key to the browser. */
export function tab26GridKey(press: KeyPress, step: number, string: number, steps: number): GridKeyAction | null {
  const key = press.key.length === 1 ? press.key.toLowerCase() : press.key;
  // AltGr arrives as Ctrl+Alt on Windows and Option as Alt on a Mac, to type the marks ~ and \ on many layouts.
  if (press.altKey) return ALT_MARKS.includes(key) ? { kind: 'tech', tech: TECH_KEYS[key] } : null;
  if (press.ctrlKey || press.metaKey) {
    if (key === 'z') return { kind: press.shiftKey ? 'redo' : 'undo' };
    if (key === 'y') return { kind: 'redo' };
    return null;
  }
  const target = tab26KeyTarget(key, step, string, steps);
  if (target) return { kind: 'move', step: target[0], string: target[1] };
  if (/^[0-9]$/.test(key)) return { kind: 'digit', digit: Number(key) };
  if (Object.hasOwn(TECH_KEYS, key)) return { kind: 'tech', tech: TECH_KEYS[key] };
  if (key === 'Delete' || key === 'Backspace') return { kind: 'silence' };
  return null;
}

/** A digit waiting for a possible second one, on the cell where it was typed. */
export interface PendingDigit {
  step: number;
  string: number;
  digit: number;
  at: number;
}

export interface TypedFret {
  fret: number;
  /** True when this digit completed the previous one: the cell changes again as one edit. */
  joined: boolean;
  pending: PendingDigit | null;
}

/**
 * A digit typed on (step, string) at time `now` (ms). Joined to a pending first digit of the same cell typed
 * less than the delay ago when the two make a fret up to 24; a 1 or a 2 may itself wait for a second digit.
 */
export function tab26TypeDigit(
  pending: PendingDigit | null, step: number, string: number, digit: number, now: number, delay = TAB26_DIGIT_DELAY_MS,
): TypedFret {
  if (pending && pending.step === step && pending.string === string && now - pending.at < delay) {
    const fret = pending.digit * 10 + digit;
    if (fret <= TAB26_MAX_FRET) return { fret, joined: true, pending: null };
  }
  const waits = digit >= 1 && digit * 10 <= TAB26_MAX_FRET;
  return { fret: digit, joined: false, pending: waits ? { step, string, digit, at: now } : null };
}
