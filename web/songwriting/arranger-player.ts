// Playing the arrangement on a context of its own, and rendering the same events into a WAV file.
// Playback is one look-ahead loop over the event list; the export goes through the offline renderer.
import { audioContextClass, closeContext, vonkaNewAudioContext } from '../audio/contexts';
import { clickSound, countInChosen, countInClicks, COUNT_IN_BEATS, type CountClick } from '../audio/count-in';
import { cancellableExport, EXPORT_CANCELLED } from '../audio/export-cancel';
import { MIDI_TYPE } from '../audio/midi-export';
import { midiFileBytes } from '../audio/midi-song';
import { mixerState } from '../audio/mixer';
import { offlineContextClass, RenderCancelled, renderOffline } from '../audio/offline-render';
import { registerPlayerStop, stop as stopAllPlayers } from '../audio/players';
import { rhythmSettings } from '../audio/rhythm-settings';
import { browserTimers, scheduleAhead, SCHEDULE_HORIZON, SCHEDULE_TICK_MS, START_LEAD, startOnClock, type Loop } from '../audio/scheduler';
import { plannedStrokes, prepareVoices, type PlannedNote } from '../audio/voice-prep';
import { pcm16Wave } from '../audio/wav';
import { fileDownload } from '../core/file-download';
import { hostPresent } from '../core/host-bridge';
import { exposeForTests } from '../core/test-hooks';
import { arr32BuildEvents, type Arr32Event, type Arr32Plan } from './arranger-events';
import { arr32Midi } from './arranger-midi';
import { arr32FileName, ARR32_MAX_BARS } from './arranger-model';
import { arr32Project } from './arranger-state';
import { arr32Schedule, arr32SoloNote } from './arranger-voice';
import { frenchError } from '../core/error-words';

const RENDER_LEAD = 0.12;
const END_TAIL = 0.45;
const RENDER_TAIL = 1.6;
const WAVE_MAX = 140;
const WAVE_MAX_HOST = 75;

export interface Arr32PlayerView {
  status(text: string): void;
  /** Playback started or stopped: the play button follows. */
  playing(on: boolean): void;
  exporting(on: boolean): void;
  /** Share of the song played or rendered, 0 to 1; null empties the bar. */
  progress(fraction: number | null): void;
  /** The section being played, −1 when none. */
  section(index: number): void;
}

export const arr32State = {
  playing: false,
  ctx: null as AudioContext | null,
  timer: null as Loop | null,
  /** The notes still being made ahead of their time. */
  preparing: null as Loop | null,
  events: [] as Arr32Event[],
  cursor: 0,
  /** The count-in's clicks, before `start`; none without a count-in. */
  clicks: [] as CountClick[],
  clickCursor: 0,
  /** The first real beat, after any count-in. */
  start: 0,
  beatSec: 0.6,
  bars: 0,
  beats: 0,
  sections: [] as Arr32Plan['sections'],
  exporting: false,
};

let view: Arr32PlayerView | null = null;

export function arr32SetPlayerView(next: Arr32PlayerView): void {
  view = next;
}


function buildPlan(): Arr32Plan {
  return arr32BuildEvents(arr32Project, rhythmSettings());
}

/** Ends playback at once: the context closes, silencing everything already scheduled. */
export function arr32Stop(): void {
  const { ctx, timer, preparing } = arr32State;
  arr32State.playing = false;
  arr32State.timer = null;
  arr32State.preparing = null;
  arr32State.ctx = null;
  timer?.cancel();
  preparing?.cancel();
  closeContext(ctx);
  view?.playing(false);
  view?.section(-1);
  if (!arr32State.exporting) view?.progress(null);
}

/** Stops a running arrangement from outside (another player, navigation, an edit) and says so. */
export function arr32Halt(): void {
  const was = arr32State.playing;
  arr32Stop();
  if (was) view?.status('■ Lecture arrêtée.');
}

registerPlayerStop(arr32Halt);

function tick(): void {
  const s = arr32State;
  const ctx = s.ctx;
  if (!s.playing || !ctx) return;
  const now = ctx.currentTime;
  try {
    s.clickCursor = scheduleAhead(s.clicks, s.clickCursor, (click) => click.time, now + SCHEDULE_HORIZON, (click, time) => clickSound(ctx, time, click.accent));
    s.cursor = scheduleAhead(s.events, s.cursor, (event) => s.start + event.beat * s.beatSec, now + SCHEDULE_HORIZON, (event, time) =>
      arr32Schedule(ctx, event, time, s.beatSec, arr32Project));
  } catch (error) {
    arr32Stop();
    view?.status(`Erreur audio : ${frenchError(error)}`);
    return;
  }
  // The displays start counting at the first real beat.
  if (now < s.start) return view?.status('▶ Décompte avant la lecture…');
  const elapsed = (now - s.start) / s.beatSec;
  const bars = Math.ceil(s.bars);
  const bar = Math.min(bars - 1, Math.max(0, Math.floor(elapsed / 4)));
  view?.progress(Math.min(1, elapsed / s.beats));
  view?.section(s.sections.findIndex((span) => elapsed >= span.start && elapsed < span.end));
  view?.status(`▶ Lecture en cours · mesure ${bar + 1} / ${bars} · ${arr32Project.bpm} BPM`);
  if (now > s.start + s.beats * s.beatSec + END_TAIL) {
    arr32Stop();
    view?.status('✓ Morceau terminé.');
  }
}

/** The guitar notes of the arrangement, strums and lead, in seconds from its first beat. */
export function arr32GuitarNotes(events: readonly Arr32Event[], beatSec: number): PlannedNote[] {
  const lead = events.flatMap((event) => {
    const note = event.kind === 'solo' ? arr32SoloNote(event, beatSec, 100) : null;
    return note ? [{ time: event.beat * beatSec + note.offset, midi: note.midi }] : [];
  });
  return [...plannedStrokes(events, (event) => event.beat * beatSec), ...lead];
}

export function arr32Play(): void {
  stopAllPlayers();
  const plan = buildPlan();
  if (plan.bars <= 0) return view?.status('Ajoute des sections avec des accords.');
  if (plan.bars > ARR32_MAX_BARS) return view?.status(`Maximum ${ARR32_MAX_BARS} mesures. Réduis les répétitions.`);
  if (!audioContextClass()) return view?.status('Audio Web indisponible.');
  try {
    const ctx = vonkaNewAudioContext({ workspace: 'arranger' });
    const beatSec = 60 / arr32Project.bpm;
    const countIn = countInChosen();
    // The notes first, then the start time: their synthesis takes time.
    const preparing = prepareVoices(ctx, arr32GuitarNotes(plan.events, beatSec), browserTimers);
    Object.assign(arr32State, {
      playing: true, ctx, preparing, events: plan.events, cursor: 0, clicks: [], clickCursor: 0, start: Infinity,
      beatSec, bars: plan.bars, beats: plan.totalBeats, sections: plan.sections,
    });
    view?.playing(true);
    if (ctx.state === 'suspended') void ctx.resume().catch(() => undefined);
    const begin = (now: number) => {
      const first = now + START_LEAD;
      arr32State.clicks = countIn ? countInClicks(first, beatSec) : [];
      arr32State.start = first + (countIn ? COUNT_IN_BEATS * beatSec : 0);
    };
    const loop = startOnClock(ctx, begin, tick, () => arr32State.playing && arr32State.ctx === ctx, SCHEDULE_TICK_MS, browserTimers);
    if (arr32State.ctx === ctx) arr32State.timer = loop;
  } catch (error) {
    arr32Stop();
    view?.status(`Lecture impossible : ${frenchError(error)}`);
  }
}

export async function arr32Export(): Promise<void> {
  if (arr32State.exporting) return;
  const plan = buildPlan();
  if (plan.bars <= 0) return view?.status('Ajoute des accords avant l’export.');
  const beatSec = 60 / arr32Project.bpm;
  const duration = plan.totalBeats * beatSec + RENDER_TAIL;
  const limit = hostPresent() ? WAVE_MAX_HOST : WAVE_MAX;
  if (duration > limit) {
    return view?.status(`Morceau trop long pour le rendu WAV sur cet appareil (${Math.ceil(duration)} secondes, maximum ${limit}). Réduis la durée ou exporte par sections.`);
  }
  if (!offlineContextClass()) return view?.status('Export hors ligne indisponible sur cet appareil.');
  arr32Halt();
  arr32State.exporting = true;
  view?.exporting(true);
  view?.status('Préparation du rendu WAV stéréo…');
  view?.progress(0);
  // The render keeps the volumes it started with.
  const levels = { lead: arr32Project.lead, back: arr32Project.back };
  const title = arr32Project.title;
  const run = cancellableExport('arr32ExportCancel');
  try {
    const rendered = await renderOffline({
      duration,
      events: plan.events,
      timeOf: (event) => RENDER_LEAD + event.beat * beatSec,
      schedule: (ctx, event, time) => arr32Schedule(ctx, event, time, beatSec, levels),
    }, { progress: (fraction) => view?.progress(fraction), signal: run.signal });
    fileDownload(arr32FileName(title), pcm16Wave(rendered), 'audio/wav');
    view?.status(`✓ Fichier WAV rendu (${Math.round(duration)} s) : accords, solo, basse et batterie selon les sections.`);
  } catch (error) {
    if (error instanceof RenderCancelled) view?.status(EXPORT_CANCELLED);
    else view?.status(`Export impossible : ${frenchError(error)}`);
  } finally {
    run.done();
    arr32State.exporting = false;
    view?.exporting(false);
    view?.progress(null);
  }
}

/** The arrangement as a MIDI file: no rendering, so no length limit beyond the arrangement's own. */
export function arr32ExportMidi(): void {
  const song = arr32Midi(arr32Project, rhythmSettings(), mixerState.instrument);
  if (!song.parts.length) return view?.status('Ajoute des accords avant l’export.');
  const name = arr32FileName(arr32Project.title, 'mid');
  fileDownload(name, midiFileBytes(song), MIDI_TYPE);
  view?.status(`↓ Export MIDI demandé\u00a0: ${name}`);
}

exposeForTests('arr32State', arr32State);
