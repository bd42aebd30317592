// The tap test panel of the practice center: settings, the tap pad and Space key, counters and the
// stored record. Clicks and taps share the coach's audio clock.
import './rhythm-trainer.css';
import { registerPlayerStop, stop as stopAllPlayers } from '../audio/players';
import { playbackSettings } from '../audio/playback-settings';
import { browserTimers } from '../audio/scheduler';
import { composerLinks } from '../composer/public';
import { byId, statusLine } from '../core/dom';
import { scrollToLater, workspaceShown } from '../core/navigation';
import { readStored, registerCleaner, writeStored } from '../core/storage';
import { registerStop } from '../core/workspace-hooks';
import { coachClock, metroSound, practiceAudio, releasePracticeAudio } from './click-voice';
import { metroActive, metroStop } from './metronome-view';
import { showCoach } from './practice-view';
import {
  cleanRhythmRecord, k23Recorded, k23Score, k23Tempo, K23_BEATS, K23_IDLE_STAGE, K23_OFFSETS, K23_RHYTHM_KEY,
  rhythmZero, RhythmTest, type RhythmRecord,
} from './rhythm-trainer';
import { readMeter } from './tempo';

registerCleaner(K23_RHYTHM_KEY, cleanRhythmRecord);
// The scale run's panel lives with the Guitar Lab; its record is still cleaned when a backup restores it.

let record: RhythmRecord = rhythmZero();
/** The running test, null when idle. */
export let k23RhythmSession: RhythmTest | null = null;

const stage = statusLine('k23RhythmStage');
const feedback = statusLine('k23RhythmFeedback');
const SETTINGS = ['k23RhythmBpm', 'k23RhythmMeter', 'k23RhythmOffset'];

function value(id: string): string {
  return byId<HTMLInputElement | HTMLSelectElement>(id)?.value ?? '';
}

function showControls(running: boolean): void {
  for (const id of ['k23RhythmTap', 'k23RhythmStop']) {
    const button = byId<HTMLButtonElement>(id);
    if (button) button.disabled = !running;
  }
  for (const id of ['k23RhythmStart', ...SETTINGS]) {
    const control = byId<HTMLButtonElement | HTMLInputElement | HTMLSelectElement>(id);
    if (control) control.disabled = running;
  }
}

function showCounters(): void {
  const test = k23RhythmSession;
  const hits = test ? test.good : record.lastHits;
  statusLine('k23RhythmHits')(`${hits} / ${K23_BEATS}`);
  statusLine('k23RhythmScore')(`${test ? k23Score(test.good) : record.last} %`);
  statusLine('k23RhythmBest')(record.sessions > 0 ? `${record.best} %` : '—');
}

/** Ends the running test; with `save`, a test with at least one counted tap is scored and stored. */
export function k23RhythmStop(save: boolean): void {
  const test = k23RhythmSession;
  if (!test) return;
  test.cancel();
  k23RhythmSession = null;
  releasePracticeAudio();
  stage(K23_IDLE_STAGE);
  showControls(false);
  if (!save) feedback('Exercice arrêté.');
  else if (!test.tappedAny) feedback('Séance terminée, aucun appui enregistré.');
  else {
    record = k23Recorded(record, test.good);
    let text = `Séance terminée : ${test.good} appuis dans le temps sur ${K23_BEATS} battements (${record.last} %).`;
    if (!writeStored(K23_RHYTHM_KEY, record)) {
      console.warn('Vonka 2.3 : stockage local indisponible');
      text += ' Stockage local indisponible : ce score n’est pas enregistré.';
    }
    feedback(text);
  }
  showCounters();
}

export function k23RhythmStart(): void {
  k23RhythmStop(false);
  if (metroActive()) metroStop();
  // The test plays alone: the transport and the other players stop first.
  stopAllPlayers();
  if (!practiceAudio()) {
    feedback('Audio indisponible.');
    return;
  }
  const bpm = k23Tempo(value('k23RhythmBpm'));
  const input = byId<HTMLInputElement>('k23RhythmBpm');
  if (input) input.value = String(bpm);
  const offset = Number(value('k23RhythmOffset'));
  feedback('Écoute les quatre clics de préparation, puis tape une fois sur chaque battement.');
  showControls(true);
  k23RhythmSession = new RhythmTest(
    { now: () => coachClock().currentTime, click: metroSound, timers: browserTimers },
    bpm,
    readMeter(value('k23RhythmMeter')),
    (K23_OFFSETS as readonly number[]).includes(offset) ? offset : 0,
    { stage, over: () => k23RhythmStop(true) },
  );
  showCounters();
  // The start button is now disabled: the pad takes the focus, ready for Space.
  byId('k23RhythmTap')?.focus();
}

export function k23RhythmTap(): void {
  const test = k23RhythmSession;
  if (!test) return;
  feedback(test.tap());
  showCounters();
}

/** Space taps only while a test runs in the visible practice center, and never from a form control. */
function spaceTap(event: KeyboardEvent): void {
  if (event.code !== 'Space' && event.key !== ' ') return;
  if (!k23RhythmSession || event.repeat || !workspaceShown('coach')) return;
  if (byId('quick22Overlay')?.hidden === false) return;
  const focus = document.activeElement;
  // The pad itself taps on key down, not on the button's own key-up click, which comes late.
  const onPad = focus === byId('k23RhythmTap');
  if (!onPad && (focus instanceof HTMLInputElement || focus instanceof HTMLSelectElement
    || focus instanceof HTMLTextAreaElement || focus instanceof HTMLButtonElement)) return;
  event.preventDefault();
  k23RhythmTap();
}

/** The composer's shortcut: its tempo in 4/4, on the practice center's tap test. */
function k23FromStudioRhythm(): void {
  showCoach();
  const bpm = playbackSettings().tempo;
  const input = byId<HTMLInputElement>('k23RhythmBpm');
  if (input) input.value = String(Number.isFinite(bpm) && bpm > 0 ? k23Tempo(String(bpm)) : 80);
  const meter = byId<HTMLSelectElement>('k23RhythmMeter');
  if (meter) meter.value = '4';
  scrollToLater('k23RhythmPanel', 70);
}

export function k23Setup(): void {
  record = readStored(K23_RHYTHM_KEY, cleanRhythmRecord, rhythmZero());
  byId('k23RhythmStart')?.addEventListener('click', k23RhythmStart);
  byId('k23RhythmStop')?.addEventListener('click', () => k23RhythmStop(true));
  byId('k23RhythmTap')?.addEventListener('click', k23RhythmTap);
  composerLinks.toRhythmTest = k23FromStudioRhythm;
  document.addEventListener('keydown', spaceTap);
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) k23RhythmStop(false);
  });
  window.addEventListener('pagehide', () => k23RhythmStop(false));
  registerStop('rhythmTrainer', () => k23RhythmStop(false));
  // Any other player starting (the metronome included) ends the test.
  registerPlayerStop(() => k23RhythmStop(false));
  stage(K23_IDLE_STAGE);
  showControls(false);
  showCounters();
}
