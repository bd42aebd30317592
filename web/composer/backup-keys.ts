// The stored keys a full backup carries, in file order, and what each must hold to be restored.
import { LAST_WORKSPACE_NAMES } from '../core/workspace-table';

/** The JSON shape a record has when its owner is not there to clean it. */
export type RecordShape = 'object' | 'list' | 'boolean';

export type KeyCheck =
  | { kind: 'capo' }
  | { kind: 'workspace' }
  | { kind: 'choice'; values: readonly string[] }
  | { kind: 'json'; shape: RecordShape };

const json = (shape: RecordShape): KeyCheck => ({ kind: 'json', shape });
const choice = (...values: string[]): KeyCheck => ({ kind: 'choice', values });

export const DASH21_CHECKS = {
  'vonka.capo': { kind: 'capo' },
  'vonka.capoLastActive': { kind: 'capo' },
  'vonka482.notation': choice('fr', 'en', 'both'),
  'vonka484.leftHanded': choice('0', '1'),
  'vonka484.showAll': choice('0', '1'),
  'vonka25.comfort': choice('true', 'false'),
  'vonka46.sidebarCollapsed': choice('true', 'false'),
  'vonka.learn.progress': json('list'),
  'vonka.academy.v1': json('object'),
  'vonka.academy485.progress.v1': json('object'),
  'vonka.academy.penta486.v1': json('object'),
  'vonka.academy.jam487.v1': json('object'),
  'vonka.practice.v1': json('object'),
  'vonka.songwriter.1.7': json('object'),
  'vonka.mixer.1.8': json('object'),
  'vonka.tuner.1.9': json('object'),
  'vonka.guitarlab.2.0': json('object'),
  'vonka.library.2.0': json('list'),
  'vonka21.journal': json('object'),
  'vonka21.lastWorkspace': { kind: 'workspace' },
  'vonka22.ear.v1': json('object'),
  'vonka23.scale.v1': json('object'),
  'vonka23.rhythm.v1': json('object'),
  'vonka24.master.v1': json('object'),
  'vonka26.tab.current': json('object'),
  'vonka26.tab.library': json('list'),
  'vonka26.tab.stats': json('object'),
  'vonka29.solo.playback.v1': json('object'),
  'vonka30.emotion.v1': json('object'),
  'vonka31.phrases.v1': json('list'),
  'vonka32.arranger.v1': json('object'),
  'vonka49.chordFavorites.v1': json('list'),
  'vonka49.notationConfirmed.v1': choice('1'),
  'vonka.academy.songs.v1': json('object'),
  'vonka.academy.practice.v1': json('object'),
  'vonka.realGuitar.hideStartupOffer.v1': choice('1'),
  'vonka.rhythm.drumsDuringRests.v1': json('boolean'),
} as const satisfies Record<string, KeyCheck>;

export type BackupKey = keyof typeof DASH21_CHECKS;

export const DASH21_KEYS = Object.keys(DASH21_CHECKS) as BackupKey[];

export const DASH21_RAW_CHOICES = DASH21_KEYS.filter((key) => DASH21_CHECKS[key].kind === 'choice');

export const LAST_WORKSPACE_VALUES: readonly string[] = LAST_WORKSPACE_NAMES;

export const RESTORE_PROJECT_KEY = 'vonka21.restoreProject';

export function matchesShape(value: unknown, shape: RecordShape): boolean {
  switch (shape) {
    case 'object':
      return typeof value === 'object' && value !== null && !Array.isArray(value);
    case 'list':
      return Array.isArray(value);
    case 'boolean':
      return typeof value === 'boolean';
  }
}
