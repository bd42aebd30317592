// The listening judge of a practice pass: which written notes were heard on time and in tune, whether the
// pass was clean, and the tempo of the next one. Pure: notes in, verdicts out.
import type { HeardNote } from './heard-notes';

export interface WrittenNote {
  /** Seconds from the pass's start. */
  time: number;
  /** The pitches struck together (MIDI); hearing any of them plays the note, a single voice being heard. */
  midis: readonly number[];
}


/** played: its pitch heard on time; wrong: another pitch heard on time; missed: nothing heard on time. */
export type NoteVerdict = 'played' | 'wrong' | 'missed';

export interface PassVerdict {
  notes: NoteVerdict[];
  played: number;
  total: number;
  /** Heard notes matching no written one: late, early, doubled or extra. */
  extra: number;
  /** Seconds the recording lags the written times (speakers, microphone and reaction). */
  lag: number;
  clean: boolean;
}

/** Half-width of the window around a written time in which its note counts as on time. */
export const JUDGE_WINDOW = 0.08;
/** The lags a pass may carry as a whole, from a microphone slightly early to a slow output and reaction. */
export const JUDGE_LAG_MIN = -0.05;
export const JUDGE_LAG_MAX = 0.3;
const LAG_GRID = 0.005;
/** Share of written notes a clean pass plays (the rest may go unheard, never wrong). */
export const CLEAN_SHARE = 0.9;

/** The verdict at a given lag: each written note takes the nearest heard note of its pitch in its window. */
function judgeAt(written: readonly WrittenNote[], heard: readonly HeardNote[], lag: number, window: number): PassVerdict {
  const used = new Array<boolean>(heard.length).fill(false);
  const inWindow = (note: WrittenNote) =>
    heard.map((h, i) => ({ h, i, distance: Math.abs(h.time - lag - note.time) }))
      .filter(({ i, distance }) => !used[i] && distance <= window)
      .sort((x, y) => x.distance - y.distance);
  const notes: NoteVerdict[] = written.map((note) => {
    const near = inWindow(note);
    const right = near.find(({ h }) => note.midis.includes(h.midi));
    const taken = right ?? near[0];
    if (!taken) return 'missed';
    used[taken.i] = true;
    return right ? 'played' : 'wrong';
  });
  const played = notes.filter((v) => v === 'played').length;
  const extra = used.filter((u) => !u).length;
  const total = written.length;
  const clean = total > 0 && played >= CLEAN_SHARE * total && !notes.includes('wrong') && extra === 0;
  return { notes, played, total, extra, lag, clean };
}

const better = (a: PassVerdict, b: PassVerdict): boolean =>
  a.played !== b.played ? a.played > b.played : a.extra !== b.extra ? a.extra < b.extra : Math.abs(a.lag) < Math.abs(b.lag);

/**
 * Judges a pass. The pass's overall lag is unknown, so the lag that explains most notes is found first
 * (among those the heard notes suggest), then refined to the median of the played ones: one note off
 * the beat stays off it.
 */
export function judgePass(written: readonly WrittenNote[], heard: readonly HeardNote[], window = JUDGE_WINDOW): PassVerdict {
  // Candidate lags on a 5 ms grid: a long riff tries at most seventy of them.
  const lags = new Set<number>([0]);
  for (const note of written) {
    for (const h of heard) {
      const lag = Math.round((h.time - note.time) / LAG_GRID) * LAG_GRID;
      if (lag >= JUDGE_LAG_MIN && lag <= JUDGE_LAG_MAX && note.midis.includes(h.midi)) lags.add(lag);
    }
  }
  let best = judgeAt(written, heard, 0, window);
  for (const lag of lags) {
    const verdict = judgeAt(written, heard, lag, window);
    if (better(verdict, best)) best = verdict;
  }
  const offsets: number[] = [];
  written.forEach((note, i) => {
    if (best.notes[i] !== 'played') return;
    const h = heard.filter((x) => note.midis.includes(x.midi))
      .reduce((a, b) => (Math.abs(b.time - best.lag - note.time) < Math.abs(a.time - best.lag - note.time) ? b : a));
    offsets.push(h.time - note.time);
  });
  if (!offsets.length) return best;
  offsets.sort((a, b) => a - b);
  const centred = judgeAt(written, heard, offsets[offsets.length >> 1], window);
  return best.played > centred.played || (best.played === centred.played && best.extra < centred.extra) ? best : centred;
}

export interface TempoBounds {
  step: number;
  min: number;
  max: number;
}

/** A clean pass raises the tempo one step, any other lowers it one, within the bounds. */
export function judgedTempo(tempo: number, clean: boolean, { step, min, max }: TempoBounds): number {
  return Math.min(max, Math.max(min, tempo + (clean ? step : -step)));
}
