// The chord-change drill panel: two lesson chords, a count-in, the chord to play each bar and the
// successes the user declares.
import { LESSONS } from '../theory/lessons';
import { byId, el, fill, statusLine } from '../core/dom';
import { capoRedraw, notationRedraw } from '../core/hooks';
import { drawWhenShown } from '../core/shown-draws';
import { diagram } from '../theory/diagram';
import { chordName } from '../theory/names';
import { canMark, countInMs, drillHint, drillLength, drillMoment, drillResult, type DrillRun } from './drills';
import { countInChosen, fieldMeter, fieldTempo, metroStart, metroStop } from './metronome-view';
import { practiceData, updatePractice } from './practice-store';
import { withDrill } from './practice-log';
import { renderPracticeStats } from './stats-view';
import { formatPracticeTime } from './tempo';

const DRILL_UPDATE_MS = 100;
const hint = statusLine('drillHint');
const clock = statusLine('drillClock');

export let drillRun: DrillRun | null = null;
let updateTimer: ReturnType<typeof setInterval> | null = null;

function chordIndex(id: string, fallback: number): number {
  const value = Number(byId<HTMLSelectElement>(id)?.value);
  return Number.isInteger(value) && value >= 0 && value < LESSONS.length ? value : fallback;
}

function setMarkable(on: boolean): void {
  const mark = byId<HTMLButtonElement>('drillMark');
  if (mark) mark.disabled = !on;
}

function showActive(chord: 0 | 1 | null): void {
  byId('drillCardA')?.classList.toggle('active', chord === 0);
  byId('drillCardB')?.classList.toggle('active', chord === 1);
}

function drawNames(): void {
  for (const [side, fallback] of [['A', 0], ['B', 1]] as const) {
    const lesson = LESSONS[chordIndex(`drillChord${side}`, fallback)];
    statusLine(`drillName${side}`)(chordName(lesson));
    const box = byId(`drillDiagram${side}`);
    if (box) box.innerHTML = diagram(lesson).html;
  }
}

/** Redraws both names and diagrams from the selectors; other workspaces call it after presetting them. */
export function drillNames(): void {
  drawWhenShown('coach', drawNames);
}

function fillChordSelectors(): void {
  for (const [side, selected] of [['A', 0], ['B', 1]] as const) {
    const select = byId<HTMLSelectElement>(`drillChord${side}`);
    if (!select) continue;
    const keep = select.options.length ? chordIndex(select.id, selected) : selected;
    fill(select, LESSONS.map((lesson, i) => el('option', { text: chordName(lesson), attrs: { value: i } })));
    select.value = String(keep);
  }
}

export function drillUpdate(): void {
  const run = drillRun;
  if (!run) return;
  const moment = drillMoment(run, Date.now());
  if (moment.phase === 'countIn') {
    setMarkable(false);
    clock(formatPracticeTime(run.duration));
    hint(`Décompte avant le départ : ${moment.wait} s`);
    return;
  }
  setMarkable(true);
  if (moment.phase === 'over') {
    finishDrill(true);
    return;
  }
  showActive(moment.chord);
  clock(formatPracticeTime(moment.remaining));
  hint(drillHint(moment.chord, run.success));
}

export function finishDrill(record: boolean): void {
  if (updateTimer !== null) clearInterval(updateTimer);
  updateTimer = null;
  const run = drillRun;
  const result = record && run ? drillResult(run, Date.now()) : null;
  const saved = result ? updatePractice(withDrill(practiceData, result)) : true;
  drillRun = null;
  setMarkable(false);
  showActive(null);
  hint(saved
    ? 'Exercice arrêté. Relance-le quand tu veux.'
    : 'Exercice arrêté, mais son résultat n’a pas pu être enregistré sur cet appareil.');
  metroStop();
  renderPracticeStats();
}

export function startDrill(): void {
  finishDrill(false);
  const duration = drillLength(byId<HTMLSelectElement>('drillDuration')?.value);
  const bpm = fieldTempo();
  const meter = fieldMeter();
  drillRun = {
    startedAt: Date.now() + countInMs(countInChosen(), meter, bpm),
    duration, bpm, meter,
    success: 0,
    a: chordIndex('drillChordA', 0),
    b: chordIndex('drillChordB', 1),
  };
  statusLine('drillSuccess')('0');
  metroStart();
  drillUpdate();
  updateTimer = setInterval(drillUpdate, DRILL_UPDATE_MS);
}

export function drillMark(): void {
  const run = drillRun;
  if (!canMark(run, Date.now())) return;
  run.success++;
  statusLine('drillSuccess')(String(run.success));
}

export function wireDrill(): void {
  fillChordSelectors();
  byId('drillChordA')?.addEventListener('change', drillNames);
  byId('drillChordB')?.addEventListener('change', drillNames);
  byId('drillStart')?.addEventListener('click', startDrill);
  byId('drillMark')?.addEventListener('click', drillMark);
  byId('drillStop')?.addEventListener('click', () => finishDrill(true));
  setMarkable(false);
  drillNames();
  notationRedraw.add(() => {
    fillChordSelectors();
    drillNames();
  });
  capoRedraw.add(drillNames);
}
