// Editing operations on the riff being edited and its selection. Each returns what happened so the
// view can record a snapshot first (`undo`), save, redraw and say it; none touches the page.
import {
  TAB26_ALLOWED_BEATS, TAB26_MAX_FRET, TAB26_MAX_STEPS, TAB27_TECHS, tab26EmptyStep, tab26StepClean,
  tab27ValidTech, type Riff, type Tech,
} from '../theory/tab-model';

export interface TabSelection {
  riff: Riff;
  step: number;
  string: number;
}

export interface EditResult {
  /** False: the riff is unchanged and nothing may be recorded. */
  changed: boolean;
  message?: string;
}

const unchanged = (message?: string): EditResult => ({ changed: false, message });
const done = (message?: string): EditResult => ({ changed: true, message });

/** A value of 0 or more becomes that fret (rounded, at most 24); a negative one a silence. */
export function tab26SetCell(sel: TabSelection, value: number): EditResult {
  const step = sel.riff.steps[sel.step];
  if (!step || !Number.isFinite(value)) return unchanged();
  step.notes[sel.string] = value >= 0 ? Math.min(TAB26_MAX_FRET, Math.round(value)) : null;
  step.tech[sel.string] = 'none';
  return done();
}

export function tab26SetBeats(sel: TabSelection, beats: number): EditResult {
  const step = sel.riff.steps[sel.step];
  if (!step || !(TAB26_ALLOWED_BEATS as readonly number[]).includes(beats) || step.beats === beats) return unchanged();
  step.beats = beats;
  return done();
}

export function tab27TechRefusal(tech: Tech): string {
  const tail = tech === 'h' ? ' plus grave.' : tech === 'p' ? ' plus aiguë.' : '.';
  return 'Cette technique nécessite une note précédente sur la même corde' + tail;
}

export function tab27SetTechnique(sel: TabSelection, tech: Tech): EditResult & { refused: boolean } {
  const step = sel.riff.steps[sel.step];
  if (!step) return { ...unchanged(), refused: true };
  if (!tab27ValidTech(sel.riff.steps, sel.step, sel.string, tech, step.notes[sel.string])) {
    return { ...unchanged(tab27TechRefusal(tech)), refused: true };
  }
  const hint = tech === 'none' ? 'Attaque normale sur cette note.' : 'Technique enregistrée : ' + TAB27_TECHS[tech].name + '.';
  if (step.tech[sel.string] === tech) return { ...unchanged(hint), refused: false };
  step.tech[sel.string] = tech;
  return { ...done(hint), refused: false };
}

export function tab26SilenceStep(sel: TabSelection): EditResult {
  const step = sel.riff.steps[sel.step];
  if (!step) return unchanged();
  step.notes.fill(null);
  step.tech.fill('none');
  return done();
}

function insertAfter(sel: TabSelection, make: () => ReturnType<typeof tab26EmptyStep>, full: string): EditResult {
  if (sel.riff.steps.length >= TAB26_MAX_STEPS) return unchanged(full);
  sel.riff.steps.splice(sel.step + 1, 0, make());
  sel.step += 1;
  return done();
}

export function tab26AddStep(sel: TabSelection): EditResult {
  return insertAfter(sel, () => tab26EmptyStep(), 'Maximum : 64 colonnes par riff.');
}

export function tab26CopyStep(sel: TabSelection): EditResult {
  return insertAfter(sel, () => tab26StepClean(structuredClone(sel.riff.steps[sel.step])), 'Maximum : 64 colonnes.');
}

export function tab26RemoveStep(sel: TabSelection): EditResult {
  if (sel.riff.steps.length <= 1) return unchanged('La tablature doit garder au moins une colonne.');
  sel.riff.steps.splice(sel.step, 1);
  sel.step = Math.min(sel.step, sel.riff.steps.length - 1);
  return done();
}

/** Workshop neck: puts the selected note on (string, fret); the selected string's note leaves it. */
export function tab31MoveNote(sel: TabSelection, string: number, fret: number): EditResult {
  const step = sel.riff.steps[sel.step];
  if (!step || (string === sel.string && step.notes[string] === fret)) return unchanged();
  if (string !== sel.string && step.notes[sel.string] !== null) {
    step.notes[sel.string] = null;
    step.tech[sel.string] = 'none';
  }
  step.notes[string] = fret;
  step.tech[string] = 'none';
  sel.string = string;
  return done('✓ Note placée sur la corde ' + (6 - string) + ', case ' + fret + '. Annuler reste possible.');
}

export function tab31ShiftFret(sel: TabSelection, delta: number): EditResult {
  const current = sel.riff.steps[sel.step]?.notes[sel.string] ?? 0;
  return tab31MoveNote(sel, sel.string, Math.min(TAB26_MAX_FRET, Math.max(0, current + delta)));
}
