// The reference's chord catalogue: every root × quality, filtered, with its positions at the current capo.
import { C } from '../core/config';
import { qualityOrder, type Chord } from './chords';
import { voicingOptions } from './voicings';

/** The reference lists the everyday chords first, then the others in the quality order. */
export const K496_QUALITY_PRIORITY: readonly string[] = ['maj', 'min', '7', 'm7', 'maj7', 'sus2', 'sus4', 'add9', '5'];

export function referenceQualityOrder(): string[] {
  const known = qualityOrder();
  return [
    ...K496_QUALITY_PRIORITY.filter((q) => known.includes(q)),
    ...known.filter((q) => !K496_QUALITY_PRIORITY.includes(q)),
  ];
}

const FAMILY_LABELS: Record<string, string> = {
  maj: 'Majeur', min: 'Mineur', 7: 'Septième', m7: 'Mineur 7', maj7: 'Majeur 7',
  sus2: 'Suspendu 2', sus4: 'Suspendu 4', add9: 'Ajout de neuvième', 5: 'Power chord',
};

/** The family filter's label: a plain word for the everyday chords, "m7b5 · m7♭5" for the others. */
export function familyLabel(quality: string): string {
  return Object.hasOwn(FAMILY_LABELS, quality) ? FAMILY_LABELS[quality] : `${quality} · ${C.suffix[quality] ?? ''}`;
}

export const ALL = 'all';

export interface CatalogueFilters {
  /** "all" or a pitch class as text. */
  root: string;
  /** "all" or a quality. */
  quality: string;
  onlyPlayable: boolean;
}

export interface CatalogueItem {
  chord: Chord;
  positions: number;
}

export interface Catalogue {
  items: CatalogueItem[];
  /** How many items have at least one position. */
  playable: number;
}

function rootsOf(filter: string): number[] {
  const root = Number(filter);
  return filter !== ALL && Number.isInteger(root) && root >= 0 && root <= 11 ? [root] : [...Array(12).keys()];
}

function qualitiesOf(filter: string): string[] {
  const all = referenceQualityOrder();
  return all.includes(filter) ? [filter] : all;
}

/** Root by root, and within a root in the reference order. */
export function catalogue(filters: CatalogueFilters): Catalogue {
  const qualities = qualitiesOf(filters.quality);
  const every = rootsOf(filters.root).flatMap((root) =>
    qualities.map((quality) => ({ chord: { root, quality }, positions: voicingOptions({ root, quality }).length })),
  );
  const items = filters.onlyPlayable ? every.filter((item) => item.positions > 0) : every;
  return { items, playable: items.filter((item) => item.positions > 0).length };
}

export function countLine(list: Catalogue): string {
  return `${list.items.length} accords pour les filtres choisis · ${list.playable} avec au moins un doigté vérifié.`;
}

export function positionCountText(n: number): string {
  if (n < 1) return 'Position non disponible';
  const s = n > 1 ? 's' : '';
  return `${n} position${s} vérifiée${s}`;
}

export const sameChord = (a: Chord | null, b: Chord | null): boolean =>
  !!a && !!b && a.root === b.root && a.quality === b.quality;
