// "Mon premier riff": the tablature of seven notes, each shown and heard, or the whole riff slowly.
import { nameStartingWith } from '../core/accessible-name';
import './first-songs.css';
import { registerPlayerStop } from '../audio/players';
import { playFreq } from '../audio/voices';
import { byId, el, fill, inEnglish, statusLine } from '../core/dom';
import { registerEnter, registerStop, runStop } from '../core/workspace-hooks';
import {
  K499_RIFF_EXERCISE, nextRiffNote, RIFF_SONG, RIFF_STEP_MS, riffFrequency, riffNoteLabel, riffNoteSay,
} from './first-riff-model';

const say = statusLine('k499RiffStatus');
const STRING_ROWS = ['e', 'B', 'G', 'D', 'A', 'E'];

let current = -1;
let slowTimers: ReturnType<typeof setTimeout>[] = [];

const pageShown = (): boolean => byId('k499RiffWorkspace')?.hidden === false && document.visibilityState !== 'hidden';

export function k499RiffStop(): void {
  for (const id of slowTimers) clearTimeout(id);
  slowTimers = [];
}

function showNote(i: number): void {
  current = i;
  byId('k499RiffNotes')?.querySelectorAll('.k499-riff-note').forEach((button, n) => button.setAttribute('aria-pressed', String(n === i)));
  say(riffNoteSay(i));
  playFreq(riffFrequency(K499_RIFF_EXERCISE[i]!), 0, 0.5);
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

function playSlowly(): void {
  k499RiffStop();
  runStop('firstSongsPlayback');
  slowTimers = K499_RIFF_EXERCISE.map((_, i) => setTimeout(() => {
    if (!pageShown()) {
      k499RiffStop();
      return;
    }
    showNote(i);
  }, i * RIFF_STEP_MS));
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
  k499RiffRender();
}
