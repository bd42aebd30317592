// "Mes 5 minutes de guitare": three steps on the selected first song, with a hand-counted challenge.
import './first-songs.css';
import { browserTimers } from '../audio/scheduler';
import { byId, el, fill, inEnglish, statusLine } from '../core/dom';
import { setMarkup } from '../core/markup';
import { showWorkspace, workspaceShown } from '../core/navigation';
import { readStored, registerCleaner, writeStored } from '../core/storage';
import { registerEnter, registerStop } from '../core/workspace-hooks';
import { WORKSPACE_IDS } from '../core/workspace-table';
import { setCapo } from '../theory/capo';
import { k482MiniNeck } from '../theory/mini-neck';
import { K499_CHORDS, songChord, type ChordKey } from './first-songs-data';
import { k499CurrentSong, k499PlaySongChord } from './first-songs-view';
import {
  Challenge, chordPairs, cleanPracticeRecord, clockText, newBest, plural, PRACTICE_KEY, SESSIONS_MAX, type PracticeRecord,
} from './quick-session-model';

registerCleaner(PRACTICE_KEY, cleanPracticeRecord);

const say = statusLine('k410Status');
const STEPS = [
  { label: '1 MINUTE', title: 'Révise tes accords', help: 'Une minute pour regarder les positions et faire sonner chaque accord.' },
  { label: '2 MINUTES', title: 'Le défi des changements', help: 'Pendant 60 secondes, alterne deux accords. Compte toi-même tes changements réussis.' },
  { label: '2 MINUTES', title: 'Joue ta chanson', help: 'Tu connais les accords. Essaie maintenant ta chanson à ton rythme.' },
] as const;

let record: PracticeRecord = cleanPracticeRecord(null);
let step = 0;
let shownChord: ChordKey = 'G';
let pairIndex = 0;

const panelOpen = (): boolean => byId<HTMLDetailsElement>('k410QuickPanel')?.open === true;
const pageShown = (): boolean => workspaceShown('practice5') && document.visibilityState !== 'hidden';

const challenge = new Challenge(browserTimers, {
  canRun: () => pageShown() && panelOpen(),
  changed: () => renderChallenge(),
  finished: (count) => {
    if (count > record.best) {
      record.best = newBest(record, count);
      writeStored(PRACTICE_KEY, record);
    }
    say(`★ Défi terminé ! ${plural(count, 'changement')} en une minute. Bravo !`);
  },
});

export function k410StopTimer(): void {
  challenge.stop();
  renderChallenge();
}

function chordName(key: ChordKey): string {
  return K499_CHORDS[key].name;
}

function renderChallenge(): void {
  const clock = byId('k410Clock');
  if (!clock) return;
  clock.textContent = clockText(challenge.left);
  const pair = chordPairs(k499CurrentSong())[pairIndex];
  const countLine = byId('k410Count');
  if (countLine) countLine.textContent = `${plural(challenge.count, 'changement')} · record : ${record.best}`;
  byId('k410PairNow')?.querySelectorAll('span').forEach((span, i) => span.classList.toggle('k410-now', i === challenge.count % 2));
  if (pair) byId('k410PairNow')?.setAttribute('aria-label', `À jouer maintenant : ${chordName(pair[challenge.count % 2]!)}`);
  const press = byId<HTMLButtonElement>('k410Press');
  if (press) press.disabled = !challenge.running;
}

function chordsStep(): HTMLElement[] {
  const song = k499CurrentSong();
  if (!song.chords.includes(shownChord)) shownChord = song.chords[0]!;
  const diagram = el('div', { class: 'k499-diagram' });
  const chord = songChord(song, shownChord);
  setMarkup(diagram, k482MiniNeck(chord.frets, { fingers: [...chord.fingers], barre: null }, { label: chord.name, capo: song.capo }));
  const buttons = song.chords.map((key) => el('button', {
    text: key,
    attrs: { type: 'button', 'aria-pressed': String(key === shownChord) },
    on: { click: () => { shownChord = key; k410Render(); k499PlaySongChord(key); } },
  }));
  return [
    el('div', { class: 'k410-chords', attrs: { role: 'group', 'aria-label': 'Accords de la chanson' } }, buttons),
    el('div', { class: 'k499-diagram-wrap' }, [
      diagram,
      el('p', { class: 'k499-hint', text: chord.hint + (song.capo > 0 ? ` · Capodastre réel case ${song.capo}.` : '') }),
    ]),
    el('p', { class: 'k410-note', text: 'Touche un accord pour écouter son son. L’objectif est d’apprendre les positions, pas de jouer vite.' }),
  ];
}

function challengeStep(): HTMLElement[] {
  const pairs = chordPairs(k499CurrentSong());
  if (pairIndex >= pairs.length) pairIndex = 0;
  const select = el('select', {
    attrs: { id: 'k410Pair' },
    on: { change: (event) => { pairIndex = Number((event.target as HTMLSelectElement).value); challenge.reset(); k410Render(); } },
  }, pairs.map(([a, b], i) => el('option', { text: `${chordName(a)} ↔ ${chordName(b)}`, attrs: { value: i, selected: i === pairIndex } })));
  const pair = pairs[pairIndex]!;
  return [
    el('label', { attrs: { for: 'k410Pair' }, text: 'Deux accords à travailler ' }),
    select,
    el('p', { class: 'k410-clock', attrs: { id: 'k410Clock', role: 'timer', 'aria-live': 'off' } }),
    el('p', { attrs: { id: 'k410Count', 'aria-live': 'polite' } }),
    el('div', { class: 'k410-pair', attrs: { id: 'k410PairNow' } }, pair.map((key) => el('span', { text: chordName(key) }))),
    el('div', { class: 'k410-buttons' }, [
      el('button', {
        class: 'primary', text: '▶ Démarrer 60 s', attrs: { type: 'button' },
        on: { click: () => { challenge.start(); say('C’est parti ! Change d’accord et touche ✓ après chaque changement réussi.'); } },
      }),
      el('button', { text: '✓ Changement réussi', attrs: { type: 'button', id: 'k410Press' }, on: { click: () => challenge.press() } }),
      el('button', {
        text: '↺ Réinitialiser', attrs: { type: 'button' },
        on: { click: () => { challenge.reset(); say('Défi réinitialisé. Tu peux réessayer quand tu veux.'); } },
      }),
    ]),
    el('p', { class: 'k410-note', text: 'Tu appuies à chaque accord changé correctement. Pas de micro, pas de score automatique.' }),
  ];
}

function songStep(): HTMLElement[] {
  const song = k499CurrentSong();
  return [
    el('p', { class: 'k499-song-name' }, [inEnglish(song.name), ` · ${song.artist}`]),
    el('p', { text: song.chords.map(chordName).join(' · ') }),
    el('button', {
      class: 'primary', text: '♫ Ouvrir ma chanson', attrs: { type: 'button' },
      on: { click: () => { showWorkspace('firstsongs'); say('Quand tu as joué, reviens ici pour terminer ta séance.'); } },
    }),
    el('p', { class: 'k410-note', text: 'Retrouve les diagrammes, le tempo et l’accompagnement dans « Mes premières chansons ». Les arrangements sont simplifiés.' }),
  ];
}

export function k410Render(): void {
  const song = k499CurrentSong();
  if (pageShown()) setCapo(song.capo);
  const info = STEPS[step]!;
  fill(byId('k410Summary')!, [inEnglish(song.name), ` · ${song.capo > 0 ? `capo case ${song.capo}` : 'sans capo'}`]);
  byId('k410Head')!.textContent = `ÉTAPE ${step + 1} SUR 3 · ${info.label}`;
  const badge = byId('k410Badge')!;
  badge.textContent = record.sessions > 0 ? `${plural(record.sessions, 'séance')} ✓` : 'À découvrir';
  badge.classList.toggle('k499-done', record.sessions > 0);
  byId('k410Steps')?.querySelectorAll('button').forEach((button, i) => button.setAttribute('aria-pressed', String(i === step)));
  byId('k410StepTitle')!.textContent = info.title;
  byId('k410StepHelp')!.textContent = info.help;
  fill(byId('k410Body')!, step === 0 ? chordsStep() : step === 1 ? challengeStep() : songStep());
  byId<HTMLButtonElement>('k410Prev')!.disabled = step === 0;
  byId('k410Next')!.textContent = step === 2 ? '✓ J’ai terminé ma séance' : 'J’ai pratiqué · suite →';
  renderChallenge();
}

function goToStep(next: number): void {
  step = Math.max(0, Math.min(2, next));
  challenge.reset();
  k410Render();
  say('Avance à ton rythme. Tu peux revenir à une étape quand tu veux.');
}

function finishSession(): void {
  record.sessions = Math.min(SESSIONS_MAX, record.sessions + 1);
  const saved = writeStored(PRACTICE_KEY, record);
  step = 0;
  challenge.reset();
  k410Render();
  say(saved
    ? '★ Bravo ! Ta séance est terminée. Reviens quand tu veux pour rejouer !'
    : 'Stockage indisponible : tu peux continuer sans sauvegarder ce score.');
}

export function k410Setup(): void {
  record = readStored(PRACTICE_KEY, cleanPracticeRecord, cleanPracticeRecord(null));
  byId('k410Steps')?.querySelectorAll<HTMLButtonElement>('button').forEach((button) => {
    button.addEventListener('click', () => goToStep(Number(button.dataset.k410Step)));
  });
  byId('k410Prev')?.addEventListener('click', () => goToStep(step - 1));
  byId('k410Next')?.addEventListener('click', () => (step === 2 ? finishSession() : goToStep(step + 1)));
  const panel = byId<HTMLDetailsElement>('k410QuickPanel');
  panel?.addEventListener('toggle', () => {
    if (panel.open) k410Render();
    else k410StopTimer();
  });
  // The page is hidden by navigation; the registered stop covers a switch, the observer any other hiding.
  const page = byId(WORKSPACE_IDS.practice5);
  if (page) {
    new MutationObserver(() => {
      if (page.hidden) k410StopTimer();
    }).observe(page, { attributes: true, attributeFilter: ['hidden'] });
  }
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') k410StopTimer();
  });
  window.addEventListener('pagehide', k410StopTimer);
  registerStop('fiveMinuteSession', k410StopTimer);
  registerEnter('practice5', () => {
    if (panel) panel.open = true;
    k410Render();
  });
  // Drawn on every entry.
}
