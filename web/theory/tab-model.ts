// The riff: steps of six cells (string 0 = low Mi), their cleaning rules and the technique rule.
// Pure data: shared by the editor, the backup, the arranger and the players.
import { isRecord } from '../core/coerce';

export type Tech = 'none' | 'h' | 'p' | 's' | 'b' | 'v';
export type Cell = number | null;

export interface TabStep {
  notes: Cell[];
  beats: number;
  tech: Tech[];
  dyn: number;
  vib: boolean;
  feel: number;
  gate: number;
}

export interface Riff {
  name: string;
  bpm: number;
  steps: TabStep[];
}

export interface LibraryEntry {
  id: string;
  saved: string;
  riff: Riff;
}

export interface TabStats {
  loops: number;
  best: number;
  sessions: number;
  /** Best tempo of a pass heard clean at the microphone, by riff name. */
  clean: Record<string, number>;
}

/** Riffs whose best clean tempo is kept (the most recent ones when more). */
export const TAB26_CLEAN_MAX = 200;

export const TAB26_STRINGS = 6;
export const TAB26_MAX_STEPS = 64;
export const TAB26_MAX_FRET = 24;
export const TAB26_NAME_MAX = 80;
export const TAB26_LIBRARY_MAX = 40;
export const TAB26_ALLOWED_BEATS = [0.25, 0.5, 1, 2, 4] as const;
export const TAB26_OPEN_MIDI = [40, 45, 50, 55, 59, 64] as const;
export const TAB26_DEFAULT_BPM = 88;

/** Per string index (0 = low Mi): selector label, row label, long name. Users read string 6 − index. */
export const TAB26_STRING_LABELS: readonly { select: string; row: string; long: string }[] = [
  { select: 'Mi grave · 6', row: 'Mi', long: 'Mi grave' },
  { select: 'La · 5', row: 'La', long: 'La' },
  { select: 'Ré · 4', row: 'Ré', long: 'Ré' },
  { select: 'Sol · 3', row: 'Sol', long: 'Sol' },
  { select: 'Si · 2', row: 'Si', long: 'Si' },
  { select: 'Mi aigu · 1', row: 'mi', long: 'Mi aigu' },
];

export const TAB27_TECHS: Record<Tech, { select: string; workshop: string; mark: string; name: string }> = {
  none: { select: 'Attaque normale', workshop: 'Normal', mark: '', name: 'attaque normale' },
  h: { select: 'h · Hammer-on (montant)', workshop: 'Hammer-on', mark: 'h', name: 'hammer-on' },
  p: { select: 'p · Pull-off (descendant)', workshop: 'Pull-off', mark: 'p', name: 'pull-off' },
  s: { select: '/ · Slide (glissé)', workshop: 'Slide', mark: '/', name: 'slide' },
  b: { select: 'b · Bend (+1 ton)', workshop: 'Bend', mark: 'b', name: 'bend d’un ton' },
  v: { select: '~ · Vibrato sur note tenue', workshop: 'Vibrato', mark: '~', name: 'vibrato expressif' },
};
export const TAB27_TECH_CODES = Object.keys(TAB27_TECHS) as Tech[];

export function isTech(value: unknown): value is Tech {
  return typeof value === 'string' && (TAB27_TECH_CODES as string[]).includes(value);
}

function clampNumber(raw: unknown, low: number, high: number, fallback: number): number {
  return typeof raw === 'number' && Number.isFinite(raw) ? Math.min(high, Math.max(low, raw)) : fallback;
}

function cleanCell(raw: unknown): Cell {
  return Number.isInteger(raw) && (raw as number) >= 0 && (raw as number) <= TAB26_MAX_FRET ? (raw as number) : null;
}

export function tab26EmptyStep(beats = 0.5): TabStep {
  return {
    notes: Array<Cell>(TAB26_STRINGS).fill(null),
    beats,
    tech: Array<Tech>(TAB26_STRINGS).fill('none'),
    dyn: 0.87,
    vib: false,
    feel: 0,
    gate: 0.94,
  };
}

export function tab26StepClean(raw: unknown): TabStep {
  const step = isRecord(raw) ? raw : {};
  const notesIn = Array.isArray(step.notes) ? step.notes : [];
  const techIn = Array.isArray(step.tech) ? step.tech : [];
  const notes = Array.from({ length: TAB26_STRINGS }, (_, s) => cleanCell(notesIn[s]));
  return {
    notes,
    beats: (TAB26_ALLOWED_BEATS as readonly unknown[]).includes(step.beats) ? (step.beats as number) : 0.5,
    tech: notes.map((fret, s) => (fret !== null && isTech(techIn[s]) ? techIn[s] : 'none')),
    dyn: clampNumber(step.dyn, 0.25, 1.25, 0.87),
    vib: step.vib === true,
    feel: clampNumber(step.feel, -0.045, 0.045, 0),
    gate: clampNumber(step.gate, 0.6, 1, 0.94),
  };
}

export function tab26Blank(): Riff {
  return { name: 'Mon premier riff', bpm: TAB26_DEFAULT_BPM, steps: Array.from({ length: 16 }, () => tab26EmptyStep()) };
}

export function tab26Clean(raw: unknown): Riff {
  if (!isRecord(raw)) return tab26Blank();
  const steps = Array.isArray(raw.steps) && raw.steps.length > 0
    ? raw.steps.slice(0, TAB26_MAX_STEPS).map(tab26StepClean)
    : tab26Blank().steps;
  return {
    name: typeof raw.name === 'string' ? raw.name.slice(0, TAB26_NAME_MAX) : 'Riff sans titre',
    bpm: Number.isInteger(raw.bpm) && (raw.bpm as number) >= 40 && (raw.bpm as number) <= 200 ? (raw.bpm as number) : TAB26_DEFAULT_BPM,
    steps,
  };
}

export function tab26LibraryClean(raw: unknown): LibraryEntry[] {
  if (!Array.isArray(raw)) return [];
  return raw.slice(0, TAB26_LIBRARY_MAX).filter(isRecord).map((entry) => ({
    id: typeof entry.id === 'string' && entry.id.length <= 60 ? entry.id : String(Date.now()),
    saved: typeof entry.saved === 'string' && entry.saved.length <= 32 ? entry.saved : '',
    riff: tab26Clean(entry.riff),
  }));
}

export function tab26StatsClean(raw: unknown): TabStats {
  const stats = isRecord(raw) ? raw : {};
  const count = (value: unknown, high: number): number =>
    Number.isInteger(value) ? Math.min(high, Math.max(0, value as number)) : 0;
  const clean: Record<string, number> = {};
  const entries = isRecord(stats.clean) ? Object.entries(stats.clean) : [];
  for (const [name, tempo] of entries.slice(-TAB26_CLEAN_MAX)) {
    const bpm = count(tempo, 200);
    if (bpm >= 40 && name.length <= TAB26_NAME_MAX) clean[name] = bpm;
  }
  return { loops: count(stats.loops, 100000), best: count(stats.best, 200), sessions: count(stats.sessions, 100000), clean };
}

/** The stats after a clean pass of `riff` at `tempo`: its best kept, the most recent riffs last. */
export function tab26RecordClean(stats: TabStats, riff: string, tempo: number): TabStats {
  const { [riff]: before = 0, ...others } = stats.clean;
  const kept = Object.entries(others).slice(-(TAB26_CLEAN_MAX - 1));
  return { ...stats, clean: { ...Object.fromEntries(kept), [riff]: Math.max(before, Math.min(200, Math.round(tempo))) } };
}

/** Sounding MIDI note of a fret counted from the capo. */
export function tab26NoteMidi(string: number, fret: number, capo: number): number {
  return TAB26_OPEN_MIDI[string] + fret + capo;
}

/** The nearest earlier sounding fret on that string, however far back; null when there is none. */
export function tab27PriorFret(steps: readonly TabStep[], index: number, string: number): number | null {
  for (let i = Math.min(index, steps.length) - 1; i >= 0; i--) {
    const fret = steps[i].notes[string];
    if (fret !== null && fret !== undefined) return fret;
  }
  return null;
}

export function tab27ValidTech(steps: readonly TabStep[], index: number, string: number, tech: Tech, fret: Cell): boolean {
  if (fret === null) return tech === 'none';
  if (tech === 'none' || tech === 'v') return true;
  if (tech === 'b') return fret > 0;
  const prior = tab27PriorFret(steps, index, string);
  if (prior === null || prior === fret) return false;
  return tech === 'h' ? fret > prior : tech === 'p' ? fret < prior : true;
}

/** What a cell shows: "—" for a silence, else the technique mark before the fret (h7, /5, b8, ~12). */
export function tab27CellMark(step: TabStep, string: number): string {
  const fret = step.notes[string];
  return fret === null ? '—' : TAB27_TECHS[step.tech[string]].mark + fret;
}

export function tab27TechLabel(tech: Tech): string {
  return TAB27_TECHS[tech].select;
}

/** French decimal comma, no trailing zeros (7,5). */
export function frenchNumber(value: number): string {
  return String(Math.round(value * 1000) / 1000).replace('.', ',');
}

export function tab26TotalBeats(riff: Riff): number {
  return riff.steps.reduce((sum, step) => sum + step.beats, 0);
}
