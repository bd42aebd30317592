// The tab player's panels: play head, loop selectors, accompaniment, mix and practice statistics.
import './tab-player.css';
import { countInChosen } from '../audio/count-in';
import { playbackSettings } from '../audio/playback-settings';
import { rhythmSettingsChanged } from '../audio/rhythm-panel';
import { rhythmSettings } from '../audio/rhythm-settings';
import { composerProgression } from '../composer/public';
import { byId, confirmAction, el, fill, statusLine } from '../core/dom';
import { writeStored } from '../core/storage';
import { registerStop } from '../core/workspace-hooks';
import { chordName } from '../theory/names';
import { k33FindChord, type TimedEntry } from '../theory/timed';
import type { ChordOrRest } from '../theory/chords';
import { tab30Settings } from './solo-expression';
import { tab29ChooseChords } from './tab-backing-chords';
import { microphoneStatus, onMicrophoneReleased, tapMicrophone, tunerStart, tunerStop } from '../tuner/public';
import { passListener, Recording, type ListenReport } from './tab-listen';
import { tab26RecordClean } from '../theory/tab-model';
import { tab26Play, tab26Playing, tab26SetPlayerView, tab26Stop, type Pass, type PassListener } from './tab-player';
import { tab26PassPlan, tab26ValidBounds, tab29BackingEvents, tab30SoloActivity, type PassMark } from './tab-player-plan';
import { tab29ReadPrefs, tab29WritePrefs, type PlaybackPrefs } from './tab-player-prefs';
import type { TabStep } from '../theory/tab-model';
import { TAB26_STATS_KEY, tab26BeforeEdit, tab26GridRedrawn, tab26Riff, tab26Selection, tab26Stats } from './tab-state';

let prefs: PlaybackPrefs = tab29ReadPrefs();
const playStatus = statusLine('tab26PlayStatus');
const input = (id: string) => byId<HTMLInputElement>(id);
const select = (id: string) => byId<HTMLSelectElement>(id);
const text = (id: string, value: string) => {
  const node = byId(id);
  if (node) node.textContent = value;
};

const clampTempo = (value: number) => Math.min(200, Math.max(40, Math.round(value)));

/** The composer's tempo; null when unreadable. */
function composerTempo(): number | null {
  const { tempo } = playbackSettings();
  return tempo ? clampTempo(tempo) : null;
}

function followsComposer(): boolean {
  return prefs.source === 'composer' && composerProgression().length > 0;
}

let generatedChords: () => readonly TimedEntry[] | null = () => null;

/** The generator tells which chords its last solo was written over. */
export function tab29SetGeneratedChords(provider: () => readonly TimedEntry[] | null): void {
  generatedChords = provider;
}

/** The accompaniment's chords: the composer's progression when chosen and not empty, else the solo's. */
export function tab29BackingChords(): readonly TimedEntry[] {
  return tab29ChooseChords({
    composer: followsComposer() ? composerProgression() : null,
    generated: generatedChords(),
    typed: byId<HTMLInputElement>('tab28Chords')?.value ?? '',
  });
}

export function tab29SourceSummary(): string {
  const chords = tab29BackingChords();
  if (!chords.length) return 'Aucun accord valide : crée une progression dans Composer ou saisis des accords dans Solo Creator.';
  return 'Accompagnement : ' + chords.map((chord) => chordName(chord) + ' (' + chord.beats + ' t)').join(' – ')
    + '. Durées libres si source Composer (4 temps par défaut sinon). '
    + (followsComposer() ? 'Tempo de Composer : ' + (composerTempo() ?? 90) + ' BPM.' : 'Tempo du solo.');
}

export function tab29UpdateSource(): void {
  text('tab29SourceSummary', tab29SourceSummary());
}

export function tab29SavePreferences(): void {
  tab29WritePrefs(prefs);
  tab29UpdateSource();
}

export function tab29Prefs(): PlaybackPrefs {
  return prefs;
}

/** Replaces the preferences (a mix preset), shows and saves them. */
export function tab29ApplyPrefs(next: PlaybackPrefs): void {
  prefs = next;
  showPrefs();
  tab29SavePreferences();
}

function showPrefs(): void {
  const check = (id: string, on: boolean) => {
    const box = input(id);
    if (box) box.checked = on;
  };
  check('tab29Backing', prefs.backing);
  check('tab29BackingGuitar', prefs.guitar);
  check('tab29BackingBass', prefs.bass);
  check('tab29BackingDrums', prefs.drums);
  const source = select('tab29ChordSource');
  if (source) source.value = prefs.source;
  const backingLevel = input('tab29BackingLevel');
  if (backingLevel) backingLevel.value = String(prefs.level);
  const soloLevel = input('tab29SoloLevel');
  if (soloLevel) soloLevel.value = String(prefs.solo);
}

function readPrefControls(): void {
  const checked = (id: string, fallback: boolean) => input(id)?.checked ?? fallback;
  prefs = {
    backing: checked('tab29Backing', prefs.backing),
    source: select('tab29ChordSource')?.value === 'composer' ? 'composer' : 'solo',
    guitar: checked('tab29BackingGuitar', prefs.guitar),
    bass: checked('tab29BackingBass', prefs.bass),
    drums: checked('tab29BackingDrums', prefs.drums),
    level: Number(input('tab29BackingLevel')?.value ?? prefs.level),
    solo: Number(input('tab29SoloLevel')?.value ?? prefs.solo),
  };
  tab29SavePreferences();
}

function showStats(): void {
  text('tab26StatLoops', String(tab26Stats.loops));
  text('tab26StatBest', tab26Stats.best ? tab26Stats.best + ' BPM' : '—');
  text('tab26StatSessions', String(tab26Stats.sessions));
  const clean = tab26Stats.clean[tab26Riff.name];
  text('tab26StatClean', clean ? clean + ' BPM' : '—');
}

function saveStats(): void {
  writeStored(TAB26_STATS_KEY, tab26Stats);
  showStats();
}

/** Both selectors list 1 to the step count; A keeps its value, B too (the last step at first), never below A. */
export function tab26RefreshLoopOptions(): void {
  const a = select('tab26LoopA');
  const b = select('tab26LoopB');
  if (!a || !b) return;
  const count = tab26Riff.steps.length;
  const first = b.options.length === 0;
  const keep = (control: HTMLSelectElement, fallback: number) => Math.min(count, Number(control.value) || fallback);
  const aValue = keep(a, 1);
  const bValue = Math.max(aValue, first ? count : keep(b, count));
  for (const control of [a, b]) {
    fill(control, Array.from({ length: count }, (_, i) => el('option', { text: String(i + 1), attrs: { value: i + 1 } })));
  }
  a.value = String(aValue);
  b.value = String(bValue);
}

function clearMarks(): void {
  for (const node of document.querySelectorAll('#tab26Grid .tab26-now')) node.classList.remove('tab26-now');
}

function setProgress(percent: number): void {
  const bar = byId('tab26Progress');
  if (bar) bar.style.width = percent + '%';
  bar?.parentElement?.setAttribute('aria-valuenow', String(percent));
}

/** Brings the playing cell to the middle when it comes within 12 pixels of an edge of the scroll area. */
function followCell(step: number): void {
  const grid = byId('tab26Grid');
  const scroller = grid?.parentElement;
  const cell = grid?.querySelector<HTMLElement>(`.tab26-cell[data-step="${step}"][data-string="${tab26Selection.string}"]`)
    ?? grid?.querySelector<HTMLElement>(`.tab26-cell[data-step="${step}"]`);
  if (!scroller || !cell) return;
  const box = scroller.getBoundingClientRect();
  const rect = cell.getBoundingClientRect();
  if (rect.left < box.left + 12 || rect.right > box.right - 12) {
    scroller.scrollLeft += rect.left + rect.width / 2 - (box.left + box.width / 2);
  }
}

function markStep(mark: PassMark, pass: Pass, tempo: number): void {
  clearMarks();
  const grid = byId('tab26Grid');
  grid?.querySelectorAll(`.tab26-cell[data-step="${mark.step}"]`).forEach((cell) => cell.classList.add('tab26-now'));
  grid?.querySelectorAll('.tab26-col')[mark.step]?.classList.add('tab26-now');
  const { marks } = pass.plan;
  const first = marks[0].step;
  const last = marks[marks.length - 1].step;
  text('tab26PlayPos', 'Colonne ' + (mark.step + 1) + ' / ' + pass.steps.length);
  setProgress(Math.round((100 * (mark.step - first + 1)) / Math.max(1, last - first + 1)));
  followCell(mark.step);
  text('tab26PlayTempo', tempo + ' BPM');
  const chords = prefs.backing ? tab29BackingChords() : [];
  const chord = chords.length ? k33FindChord(chords, mark.beat) : null;
  text('tab29ActiveChord', chord
    ? '♫ ' + chordName(chord as ChordOrRest) + ' · mesure ' + (Math.floor(mark.beat / 4) + 1)
    : '♫ Solo seul');
}

function setPlayButtons(enabled: boolean): void {
  for (const id of ['tab26Play', 'tab26Practice']) {
    const button = byId<HTMLButtonElement>(id);
    if (button) button.disabled = !enabled;
  }
}

tab26SetPlayerView({
  status: playStatus,
  started(practice) {
    setPlayButtons(false);
    playStatus(practice ? '🎯 Entraînement en cours\u00a0: appuie sur Arrêter pour finir.' : '▶ Lecture en cours.');
    if (practice) {
      tab26Stats.sessions = Math.min(100000, tab26Stats.sessions + 1);
      saveStats();
    }
  },
  mark: markStep,
  passDone(tempo, practice) {
    if (!practice) return;
    tab26Stats.loops = Math.min(100000, tab26Stats.loops + 1);
    tab26Stats.best = Math.min(200, Math.max(tab26Stats.best, tempo));
    saveStats();
  },
  stopped() {
    endListening();
    setPlayButtons(true);
    text('tab26PlayPos', 'Lecture arrêtée');
    text('tab29ActiveChord', '♬ Prêt à jouer');
    clearMarks();
  },
});

// "Au micro": the microphone is opened for the practice (or borrowed when already open) and each start
// takes a ticket, so a stop while permission is asked ends that start.
let listenTicket = 0;
let listenTap: { stop(): void } | null = null;
let openedMicrophone = false;
const listenResult = statusLine('tab26ListenResult');

function endListening(): void {
  listenTicket++;
  listenTap?.stop();
  listenTap = null;
  if (openedMicrophone && (microphoneStatus.running || microphoneStatus.starting)) tunerStop(false);
  openedMicrophone = false;
}

function clearMisses(): void {
  for (const node of document.querySelectorAll('#tab26Grid .tab26-missed')) node.classList.remove('tab26-missed');
}

function showVerdict({ verdict, steps, tempo, next }: ListenReport): void {
  clearMisses();
  const grid = byId('tab26Grid');
  verdict.notes.forEach((note, i) => {
    if (note === 'played') return;
    grid?.querySelectorAll(`.tab26-cell[data-step="${steps[i]}"]`).forEach((cell) => cell.classList.add('tab26-missed'));
    grid?.querySelectorAll('.tab26-col')[steps[i]]?.classList.add('tab26-missed');
  });
  const faults = verdict.total - verdict.played;
  const missed = faults ? ` · ${faults} ${faults > 1 ? 'notes manquées ou fausses' : 'note manquée ou fausse'}` : '';
  const extra = verdict.extra ? ` · ${verdict.extra} ${verdict.extra > 1 ? 'notes en trop ou décalées' : 'note en trop ou décalée'}` : '';
  const tempoText = next > tempo ? `tempo suivant\u00a0: ${next} BPM` : next < tempo ? `tempo ramené à ${next} BPM` : `tempo gardé à ${next} BPM`;
  listenResult(`${verdict.clean ? '✓ Passage propre' : '✗ Passage à reprendre'} à ${tempo} BPM\u00a0: ${verdict.played} / ${verdict.total} notes entendues${missed}${extra} · ${tempoText}.`);
  text('tab26PlayTempo', next + ' BPM');
  if (verdict.clean) {
    Object.assign(tab26Stats, tab26RecordClean(tab26Stats, tab26Riff.name, tempo));
    saveStats();
  }
}

/** Opens (or borrows) the microphone and taps it; the listener once its first samples came, else null. */
async function startListening(target: number): Promise<PassListener | null> {
  endListening();
  const mine = ++listenTicket;
  listenResult('Demande d’accès au microphone…');
  if (!microphoneStatus.running) {
    openedMicrophone = true;
    try {
      await tunerStart();
    } catch {
      // Told below: the microphone does not run.
    }
  }
  if (mine !== listenTicket) return null;
  if (!microphoneStatus.running) {
    openedMicrophone = false;
    listenResult('Microphone indisponible : autorise-le dans le navigateur pour jouer au micro.');
    return null;
  }
  let recording: Recording | null = null;
  let heard: () => void = () => undefined;
  const first = new Promise<void>((resolve) => {
    heard = resolve;
  });
  const tap = await tapMicrophone((block, time) => {
    recording?.push(block, time);
    heard();
  });
  if (mine !== listenTicket) {
    tap?.stop();
    return null;
  }
  if (!tap) {
    endListening();
    listenResult('Le jeu au micro n’est pas disponible avec ce microphone.');
    return null;
  }
  recording = new Recording(tap.sampleRate);
  listenTap = tap;
  await first;
  if (mine !== listenTicket) return null;
  listenResult('Micro actif : joue le passage à partir de la première colonne.');
  return passListener(tap, recording, { step: 5, min: 40, max: target }, showVerdict);
}

/** Steps to play once instead of the riff (an A/B listening), from `first` to `last`. */
export interface Preview {
  steps: readonly TabStep[];
  first: number;
  last: number;
}

/** Plays the riff between the loop selectors, or a preview once, with the accompaniment when it is on. */
export function tab26PlayRiff(practice: boolean, preview?: Preview, listen?: PassListener): void {
  const composer = prefs.backing && followsComposer() ? composerProgression() : null;
  const tempo = composer ? (composerTempo() ?? tab26Riff.bpm) : tab26Riff.bpm;
  const accelerate = practice && (input('tab26Accelerate')?.checked ?? false);
  const typedTarget = Number(input('tab26Target')?.value) || 120;
  const settings = rhythmSettings();
  tab26Play({
    practice,
    countIn: !preview && countInChosen(),
    listen,
    looping: !preview && (practice || (input('tab26LoopEnabled')?.checked ?? false)),
    accelerate,
    target: Math.max(tempo, Math.min(200, typedTarget)),
    tempo,
    pass(passTempo) {
      const riffSteps = tab26Riff.steps;
      const steps = preview?.steps ?? riffSteps;
      const first = preview ? preview.first : Number(select('tab26LoopA')?.value) - 1;
      const last = preview ? preview.last : Number(select('tab26LoopB')?.value) - 1;
      if (!tab26ValidBounds(first, last, steps.length)) return null;
      const plan = tab26PassPlan(steps, first, last, passTempo, prefs.solo, composer);
      const chords = prefs.backing ? tab29BackingChords() : [];
      const backing = tab29BackingEvents(chords, settings, prefs, plan.offset, plan.beats, prefs.level / 100, tab30Settings().duck / 100,
        (beat) => tab30SoloActivity(riffSteps, beat));
      return { steps, plan, backing };
    },
  });
}

function playWith(backing: boolean): void {
  if (backing && !tab29BackingChords().length) {
    playStatus('Commence par importer les accords depuis Composer, ou saisis une progression valide.');
    return;
  }
  prefs.backing = backing;
  showPrefs();
  tab29SavePreferences();
  tab26PlayRiff(false);
}

/** Two selectors of a range: choosing a start past the end moves the end to it, and the other way round. */
export function tab26LinkBounds(startId: string, endId: string): void {
  const a = select(startId);
  const b = select(endId);
  a?.addEventListener('change', () => {
    if (b && Number(a.value) > Number(b.value)) b.value = a.value;
  });
  b?.addEventListener('change', () => {
    if (a && Number(b.value) < Number(a.value)) a.value = b.value;
  });
}

export function tab29Setup(): void {
  const on = (id: string, type: string, run: () => void) => byId(id)?.addEventListener(type, run);
  showPrefs();
  tab29UpdateSource();
  showStats();
  tab26LinkBounds('tab26LoopA', 'tab26LoopB');
  on('tab26Play', 'click', () => tab26PlayRiff(false));
  on('tab26Practice', 'click', () => {
    if (!(input('tab26Listen')?.checked ?? false)) {
      tab26PlayRiff(true);
      return;
    }
    tab26Stop(false);
    setPlayButtons(false);
    const typed = Number(input('tab26Target')?.value) || 120;
    void startListening(Math.max(40, Math.min(200, typed))).then((listener) => {
      if (listener) tab26PlayRiff(true, undefined, listener);
      else if (!tab26Playing()) setPlayButtons(true);
    });
  });
  onMicrophoneReleased(() => {
    if (!listenTap) return;
    listenTap = null;
    openedMicrophone = false;
    tab26Stop(false);
    listenResult('Micro coupé : le jeu au micro s’arrête.');
  });
  on('tab26Stop', 'click', () => {
    // A stop while the microphone is being asked for ends that start too.
    if (!tab26Playing() && listenTicket) {
      endListening();
      setPlayButtons(true);
    }
    tab26Stop();
  });
  on('tab29PlayTogether', 'click', () => playWith(true));
  on('tab29PlaySolo', 'click', () => playWith(false));
  for (const id of ['tab29Backing', 'tab29ChordSource', 'tab29BackingGuitar', 'tab29BackingBass', 'tab29BackingDrums',
    'tab29BackingLevel', 'tab29SoloLevel']) on(id, 'change', readPrefControls);
  on('tab26ResetStats', 'click', () => {
    if (!confirmAction('Réinitialiser les statistiques Tab Lab ?')) return;
    Object.assign(tab26Stats, { loops: 0, best: 0, sessions: 0 });
    saveStats();
  });
  tab26BeforeEdit.add(() => tab26Stop(false));
  tab26GridRedrawn.add(tab26RefreshLoopOptions);
  tab26GridRedrawn.add(() => {
    if (!tab26Playing()) text('tab26PlayTempo', tab26Riff.bpm + ' BPM');
  });
  rhythmSettingsChanged.add(() => tab26Stop());
  registerStop('tabPlayback', () => tab26Stop(false));
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) tab26Stop(false);
  });
  window.addEventListener('pagehide', () => tab26Stop(false));
}
