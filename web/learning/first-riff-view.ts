// "Mon premier riff": the tablature of seven notes, each shown and heard, or the whole riff slowly.
import { nameStartingWith } from '../core/accessible-name';
import './first-songs.css';
import { registerPlayerStop } from '../audio/players';
import { audio } from '../audio/context';
import { browserTimers, type Loop } from '../audio/scheduler';
import { playTimeline } from '../audio/timeline';
import { playFreq, toneAt } from '../audio/voices';
import { byId, el, fill, inEnglish, statusLine } from '../core/dom';
import { registerEnter, registerStop, runStop } from '../core/workspace-hooks';
import {
  K499_RIFF_EXERCISE, nextRiffNote, RIFF_SONG, RIFF_STEP_MS, riffFrequency, riffNoteLabel, riffNoteSay,
} from './first-riff-model';
import { workspaceShown } from '../core/navigation';

const say = statusLine('k499RiffStatus');
const STRING_ROWS = ['e', 'B', 'G', 'D', 'A', 'E'];

const RIFF_NOTE_SECONDS = 0.5;

let current = -1;
let slow: Loop | null = null;

const pageShown = (): boolean => workspaceShown('firstriff') && document.visibilityState !== 'hidden';

export function k499RiffStop(): void {
  slow?.cancel();
  slow = null;
}

function markNote(i: number): void {
  current = i;
  byId('k499RiffNotes')?.querySelectorAll('.k499-riff-note').forEach((button, n) => button.setAttribute('aria-pressed', String(n === i)));
  say(riffNoteSay(i));
}

function showNote(i: number): void {
  markNote(i);
  playFreq(riffFrequency(K499_RIFF_EXERCISE[i]!), 0, RIFF_NOTE_SECONDS);
}

export function k499RiffRender(): void {
  const rows = STRING_ROWS.map((name) => el('div', { class: 'k499-tab-row' }, [
    el('span', { text: name, attrs: { 'aria-hidden': 'true' } }),
    ...K499_RIFF_EXERCISE.map((fret, i) => (name === 'A'
      ? el('button', {
        class: 'k499-riff-note',
        text: String(fret),
        attrs: { type: 'button', 'aria-label': nameStartingWith(String(fret), riffNoteLabel(i)), 'aria-pressed': String(i === current) },
        on: { click: () => { k499RiffStop(); showNote(i); } },
      })
      : el('span', { class: 'k499-tab-cell', attrs: { 'aria-hidden': 'true' } }))),
  ]));
  fill(byId('k499RiffNotes')!, rows);
  const summary = byId('k499RiffSummary');
  if (summary) fill(summary, [inEnglish(RIFF_SONG.name), ` · ${RIFF_SONG.artist} · corde de La`]);
}

/** The riff one note per step on the shared context's clock; each note is shown as it sounds. */
function playSlowly(): void {
  k499RiffStop();
  runStop('firstSongsPlayback');
  const ctx = audio();
  if (!ctx) {
    say('Audio indisponible sur cet appareil.');
    return;
  }
  const step = RIFF_STEP_MS / 1000;
  const cues = K499_RIFF_EXERCISE.map((fret, i) => ({ time: i * step, fret, i }));
  slow = playTimeline({
    clock: ctx,
    cues,
    length: cues.length * step,
    sound: ({ fret }, when) => toneAt(ctx, riffFrequency(fret), when, RIFF_NOTE_SECONDS),
    reached: ({ i }) => markNote(i),
    check: () => {
      if (pageShown()) return true;
      k499RiffStop();
      return false;
    },
    timers: browserTimers,
  });
}

export function k499RiffSetup(): void {
  byId('k499RiffNext')?.addEventListener('click', () => {
    k499RiffStop();
    showNote(nextRiffNote(current));
  });
  byId('k499RiffSlow')?.addEventListener('click', playSlowly);
  byId('k499RiffReset')?.addEventListener('click', () => {
    k499RiffStop();
    current = -1;
    k499RiffRender();
    say('Repartons du début : joue la 5e corde (La), case 7, sans capodastre.');
  });
  registerStop('firstRiffPlayback', k499RiffStop);
  registerPlayerStop(k499RiffStop);
  registerEnter('firstriff', () => {
    const panel = byId<HTMLDetailsElement>('k499RiffPanel');
    if (panel) panel.open = true;
    k499RiffRender();
  });
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') k499RiffStop();
  });
  window.addEventListener('pagehide', k499RiffStop);
  // Drawn on every entry.
}
