// Three alternative phrases for a selection of whole bars, each written by the generator in its own
// style over the notes before the selection; the rest of the riff is never touched.
import type { Rng } from './solo-arc';
import { playedNotes, tab28BuildBar, tab29NewMotif, type SoloExpression, type SoloSettings } from './solo-generator';
import type { SoloStyle } from './solo-tables';
import type { TabStep } from '../theory/tab-model';

/** Bar indexes from 0, both included. */
export interface BarSelection {
  first: number;
  last: number;
}

export const TAB31_VARIANTS = [
  { letter: 'A', name: 'Mélodique' },
  { letter: 'B', name: 'Rock-blues' },
  { letter: 'C', name: 'Expressive' },
] as const;

const ATTEMPTS = 12;

export const tab31BarCount = (stepCount: number): number => Math.floor(stepCount / 4);

export function tab31ValidSelection(selection: BarSelection | null, stepCount: number): selection is BarSelection {
  if (!selection) return false;
  const { first, last } = selection;
  return Number.isInteger(first) && Number.isInteger(last) && first >= 0 && first <= last && last < tab31BarCount(stepCount);
}

/** Why variants cannot be made for this selection; null when they can. */
export function tab31VariantRefusal(selection: BarSelection | null, stepCount: number): string | null {
  if (!tab31ValidSelection(selection, stepCount)) return 'Sélectionne au moins une mesure complète.';
  if (stepCount % 4 !== 0) return 'Les variantes nécessitent un solo de 4 colonnes par mesure. Génère un solo depuis Solo Creator.';
  return null;
}

export const tab31SelectedSteps = (steps: readonly TabStep[], { first, last }: BarSelection): TabStep[] =>
  steps.slice(4 * first, 4 * (last + 1));

/** A copy of the steps with the selected bars replaced by `variant`. */
export function tab31WithVariant(steps: readonly TabStep[], { first, last }: BarSelection, variant: readonly TabStep[]): TabStep[] {
  const copy = structuredClone([...steps]);
  copy.splice(4 * first, 4 * (last - first + 1), ...structuredClone([...variant]));
  return copy;
}

/** The generator's bars over the selection in one style, or null when a bar has no playable note. */
function attempt(
  settings: SoloSettings, style: SoloStyle, steps: readonly TabStep[], selection: BarSelection, expression: SoloExpression, rng: Rng,
): TabStep[] | null {
  const own = { ...settings, style, bars: Math.max(4, tab31BarCount(steps.length)) };
  const plan = tab29NewMotif(own, rng);
  const history = playedNotes(steps.slice(0, 4 * selection.first), settings.capo);
  const written: TabStep[] = [];
  for (let bar = selection.first; bar <= selection.last; bar++) {
    const built = tab28BuildBar(own, bar, history, plan, expression, rng);
    if (!built) return null;
    written.push(...built.steps);
    history.push(...built.notes);
  }
  return written;
}

/** The expressive variant plays louder and with vibrato throughout. */
function intensify(steps: TabStep[]): TabStep[] {
  for (const step of steps) {
    step.dyn = Math.min(1.25, step.dyn * 1.16);
    step.vib = true;
  }
  return steps;
}

/**
 * Variants A (melodic), B (blues) and C (the chosen style, intensified), each different from the
 * original and from the others; null when one of them cannot be found in twelve attempts.
 */
export function tab31BuildVariants(
  settings: SoloSettings, steps: readonly TabStep[], selection: BarSelection, expression: SoloExpression, rng: Rng,
): TabStep[][] | null {
  const seen = [JSON.stringify(tab31SelectedSteps(steps, selection))];
  const styles: SoloStyle[] = ['melodic', 'blues', settings.style];
  const variants: TabStep[][] = [];
  for (const [index, style] of styles.entries()) {
    let found: TabStep[] | null = null;
    for (let i = 0; i < ATTEMPTS && !found; i++) {
      const written = attempt(settings, style, steps, selection, expression, rng);
      if (!written) continue;
      const candidate = index === 2 ? intensify(written) : written;
      if (!seen.includes(JSON.stringify(candidate))) found = candidate;
    }
    if (!found) return null;
    seen.push(JSON.stringify(found));
    variants.push(found);
  }
  return variants;
}
