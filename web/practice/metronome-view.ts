// The metronome panel: fields, beat cells and the detail line around the look-ahead scheduler.
import { stop as stopAllPlayers, registerPlayerStop } from '../audio/players';
import { browserTimers } from '../audio/scheduler';
import { byId, el, fill, statusLine } from '../shell/dom';
import { coachClock, metroSound, practiceAudio } from './click-voice';
import { beatDetail, Metronome } from '../audio/metronome';
import { readMeter, readTempo, stepTempo } from './tempo';

const detail = statusLine('metroDetail');
const tempoShown = statusLine('metroStatus');
let shownBeat = -1;

const metro = new Metronome(
  { now: coachClock, click: metroSound, later: (ms, fn) => void setTimeout(fn, ms), timers: browserTimers },
  (beat, countIn) => {
    shownBeat = beat;
    renderMetroBeats();
    detail(beatDetail(beat, countIn, readMeter(field('metroMeter'))));
  },
);

function field(id: string): string {
  return byId<HTMLInputElement | HTMLSelectElement>(id)?.value ?? '';
}

export const metroActive = (): boolean => metro.active;
export const fieldTempo = (): number => readTempo(field('metroBpm'));
export const fieldMeter = (): number => readMeter(field('metroMeter'));
export const countInChosen = (): boolean => field('metroCountin') === '1';

export function renderMetroBeats(): void {
  const cells = byId('metroBeats');
  if (!cells) return;
  const count = fieldMeter();
  fill(cells, Array.from({ length: count }, (_, i) =>
    el('span', { class: i === shownBeat ? 'practice-beat now' : 'practice-beat', text: String(i + 1), attrs: { 'aria-label': `Temps ${i + 1}` } })));
}

function writeTempo(bpm: number): void {
  const input = byId<HTMLInputElement>('metroBpm');
  if (input) input.value = String(bpm);
}

export function metroStop(): void {
  metro.stop();
  shownBeat = -1;
  tempoShown(`${fieldTempo()} BPM`);
  detail('Métronome arrêté');
  renderMetroBeats();
}

export function metroStart(): void {
  metroStop();
  // The metronome plays alone: the transport and the other players stop first.
  stopAllPlayers();
  if (!practiceAudio()) {
    detail('Audio indisponible sur cet appareil.');
    return;
  }
  const bpm = fieldTempo();
  writeTempo(bpm);
  tempoShown(`${bpm} BPM`);
  metro.start(bpm, fieldMeter(), countInChosen());
}

export function metroTempoChange(delta: number): void {
  const bpm = stepTempo(field('metroBpm'), delta);
  writeTempo(bpm);
  if (metro.active) {
    metroStart();
    return;
  }
  tempoShown(`${bpm} BPM`);
  renderMetroBeats();
}

export function wireMetronome(): void {
  byId('metroStart')?.addEventListener('click', metroStart);
  byId('metroStop')?.addEventListener('click', metroStop);
  byId('metroMinus')?.addEventListener('click', () => metroTempoChange(-5));
  byId('metroPlus')?.addEventListener('click', () => metroTempoChange(5));
  byId('metroBpm')?.addEventListener('change', () => metroTempoChange(0));
  byId('metroMeter')?.addEventListener('change', metroStop);
  // Quitting and any other player's start end the metronome too.
  registerPlayerStop(() => {
    if (metro.active) metroStop();
  });
  renderMetroBeats();
}
