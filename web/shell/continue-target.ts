// Where the dashboard's "continue" button leads, from the last workspace navigation remembered.
import type { WorkspaceName } from '../core/workspace-table';

const RESUME_TEXT = 'Reprendre mon activité';

const CONTINUE_TEXTS: Partial<Record<WorkspaceName, string>> = {
  learn: 'Mes leçons',
  studio: 'Mon Studio',
  coach: 'Mon Coach',
  writer: 'Mon Songwriter',
  lab: 'Mon Guitar Lab',
  master: 'Mon Guitar Master',
  tab: 'Mon Tab Lab',
  practice5: RESUME_TEXT,
  firstsongs: RESUME_TEXT,
  firstriff: RESUME_TEXT,
};

export interface ContinueTarget {
  where: WorkspaceName;
  /** The button's whole text. */
  text: string;
}

/** Any other or missing name continues to the studio under the generic text. */
export function continueTarget(stored: string | null): ContinueTarget {
  const text = stored !== null && Object.hasOwn(CONTINUE_TEXTS, stored) ? CONTINUE_TEXTS[stored as WorkspaceName] : undefined;
  return text ? { where: stored as WorkspaceName, text: `↗ ${text}` } : { where: 'studio', text: `↗ ${RESUME_TEXT}` };
}
