// The metronome panel: fields, beat cells and the detail line around the look-ahead scheduler.
import { stop as stopAllPlayers, registerPlayerStop } from '../audio/players';
import { browserTimers } from '../audio/scheduler';
import { byId, el, fill, statusLine } from '../core/dom';
import { coachClock, metroSound, practiceAudio, releasePracticeAudio } from './click-voice';
import { beatDetail, Metronome } from '../audio/metronome';
import { practiceData, updatePractice } from './practice-store';
import { ladderNextStep, ladderTempo, readLadder, type SpeedLadder } from './speed-ladder';
import { readMeter, readTempo, stepTempo } from './tempo';

const detail = statusLine('metroDetail');
const tempoShown = statusLine('metroStatus');
const ladderShown = statusLine('metroLadderNext');
let shownBeat = -1;
/** The ladder the running metronome climbs, null when it keeps one tempo. */
let climbing: SpeedLadder | null = null;

const metro = new Metronome(
  { clock: coachClock, click: metroSound, later: (ms, fn) => void setTimeout(fn, ms), timers: browserTimers, release: releasePracticeAudio },
  (beat, countIn, bpm, bar) => {
    shownBeat = beat;
    renderMetroBeats();
    detail(beatDetail(beat, countIn, readMeter(field('metroMeter'))));
    if (climbing) {
      tempoShown(`${bpm} BPM`);
      ladderShown(ladderText(climbing, bar));
    }
  },
);

/** The current step and the next one, as the trainer shows them. */
function ladderText(ladder: SpeedLadder, bar: number): string {
  const next = ladderNextStep(ladder, bar);
  const now = ladderTempo(ladder, bar);
  if (!next) return `Tempo visé atteint\u00a0: ${now} BPM.`;
  const bars = next.inBars > 1 ? `${next.inBars} mesures` : '1 mesure';
  return `Tempo actuel\u00a0: ${now} BPM · palier suivant\u00a0: ${next.tempo} BPM dans ${bars}.`;
}

const LADDER_FIELDS: Record<keyof SpeedLadder, string> = {
  start: 'metroLadderStart',
  target: 'metroLadderTarget',
  step: 'metroLadderStep',
  bars: 'metroLadderBars',
};
const LADDER_KEYS = Object.keys(LADDER_FIELDS) as (keyof SpeedLadder)[];

function fieldLadder(): SpeedLadder {
  const [start, target, step, bars] = LADDER_KEYS.map((key) => field(LADDER_FIELDS[key]));
  return readLadder(start, target, step, bars);
}

function showLadder(ladder: SpeedLadder): void {
  for (const key of LADDER_KEYS) {
    const input = byId<HTMLInputElement>(LADDER_FIELDS[key]);
    if (input) input.value = String(ladder[key]);
  }
}

/** The fields as the trainer reads them, shown and kept for the next visit. */
function keepLadder(): void {
  const ladder = fieldLadder();
  showLadder(ladder);
  updatePractice({ ...practiceData, ladder });
}

const ladderChosen = (): boolean => byId<HTMLInputElement>('metroLadder')?.checked ?? false;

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
  climbing = null;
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
  if (ladderChosen()) {
    const ladder = fieldLadder();
    climbing = ladder;
    tempoShown(`${ladder.start} BPM`);
    ladderShown(ladderText(ladder, 0));
    metro.start(ladder.start, fieldMeter(), countInChosen(), (bar) => ladderTempo(ladder, bar));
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
  showLadder(practiceData.ladder);
  // A ladder changed while it climbs starts again from its new start.
  for (const id of ['metroLadder', ...Object.values(LADDER_FIELDS)]) {
    byId(id)?.addEventListener('change', () => {
      if (id !== 'metroLadder') keepLadder();
      if (metro.active) metroStart();
    });
  }
  // Quitting and any other player's start end the metronome too.
  registerPlayerStop(() => {
    if (metro.active) metroStop();
  });
  renderMetroBeats();
}
