// The backup's status lines: the dashboard's, and the settings page's when it is there. The composer's
// backup, the journal and the resume button report there.
import { byId } from '../core/dom';

export function backupStatus(text: string): void {
  for (const id of ['dash21Status', 'k412BackupStatus']) {
    const line = byId(id);
    if (line) line.textContent = text;
  }
}
