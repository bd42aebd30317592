// The quick-access catalogue and its search. Pure.
import type { EntryName } from '../core/workspace-hooks';
import type { K46Target } from '../core/workspace-table';

export type QuickGo =
  | { target: K46Target }
  | { entry: EntryName; option?: string; scrollTo?: string };

export interface QuickEntry {
  name: string;
  hint: string;
  go: QuickGo;
}

export const QUICK22_ENTRIES: readonly QuickEntry[] = [
  { name: 'Accueil et tableau de bord', hint: 'reprise · carnet · sauvegarde', go: { target: 'home' } },
  { name: 'Accordeur', hint: 'microphone · Drop D · accordage', go: { target: 'tuner' } },
  { name: 'Apprendre', hint: 'accords · leçons · gammes', go: { target: 'learn' } },
  { name: 'Composer', hint: 'progressions · transposition · harmonie', go: { target: 'studio' } },
  { name: 'Sound Studio', hint: 'guitares · mixage · WAV', go: { target: 'sound' } },
  { name: 'Guitar Master', hint: 'fingerpicking · arpèges · barrés · dextérité', go: { entry: 'master' } },
  { name: 'Tab Lab', hint: 'tablatures · riffs · solo · lecteur · boucle', go: { entry: 'tab' } },
  { name: 'Coach', hint: 'métronome · exercices · suivi', go: { entry: 'coach' } },
  { name: 'Oreille musicale', hint: 'quiz d’intervalles · entraînement', go: { entry: 'coach', scrollTo: 'ear22Panel' } },
  { name: 'Précision rythmique', hint: 'battements · tempo · taper le temps', go: { entry: 'coach', scrollTo: 'k23RhythmPanel' } },
  { name: 'Parcours de gammes', hint: 'gammes guidées · guitare · notes', go: { entry: 'lab', option: 'neck', scrollTo: 'k23ScalePanel' } },
  { name: 'Song Arranger', hint: 'timeline · solo · mixage · WAV', go: { target: 'arranger' } },
  { name: 'Songwriter', hint: 'paroles · sections · PDF', go: { target: 'writer' } },
  { name: 'Guitar Lab', hint: 'manche · accords · inspiration', go: { target: 'lab' } },
  { name: 'Bibliothèque', hint: 'accords · gammes · positions · favoris', go: { target: 'reference' } },
  { name: 'Bibliothèque Guitar Lab', hint: 'mes chansons · projets', go: { entry: 'lab', option: 'library' } },
];

const lower = (text: string) => text.toLocaleLowerCase('fr');

/** Entries whose name and hint contain the query, lowered by French rules; a blank query keeps all. */
export function quick22Filter(entries: readonly QuickEntry[], query: string): QuickEntry[] {
  const wanted = lower(query.trim());
  return entries.filter((entry) => lower(`${entry.name} ${entry.hint}`).includes(wanted));
}
