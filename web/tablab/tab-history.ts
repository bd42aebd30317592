// Undo and redo lists of riff snapshots; together they never hold more than the limit.
import { tab26Clean, type Riff } from '../theory/tab-model';

export const TAB31_UNDO_LIMIT = 24;

const copy = (riff: Riff): Riff => tab26Clean(structuredClone(riff));

export class TabHistory {
  private undos: Riff[] = [];
  private redos: Riff[] = [];

  get canUndo(): boolean {
    return this.undos.length > 0;
  }

  get canRedo(): boolean {
    return this.redos.length > 0;
  }

  /** Before a change: keeps a copy and forgets what could be redone. */
  push(riff: Riff): void {
    this.undos.push(copy(riff));
    if (this.undos.length > TAB31_UNDO_LIMIT) this.undos.shift();
    this.redos = [];
  }

  /** The snapshot to restore, the current riff going to the redo list; null when there is none. */
  undo(current: Riff): Riff | null {
    const snapshot = this.undos.pop();
    if (!snapshot) return null;
    this.redos.push(copy(current));
    return snapshot;
  }

  redo(current: Riff): Riff | null {
    const snapshot = this.redos.pop();
    if (!snapshot) return null;
    this.undos.push(copy(current));
    return snapshot;
  }
}
