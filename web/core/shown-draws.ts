// Drawing that only matters on screen waits for its workspace: while a workspace is hidden, its draws
// wait and run once when it is next shown, however many were asked meanwhile. The workspace switch runs
// what waits (navigation.ts), so the boot draws only the first screen and a workspace never opened is
// never drawn. A view that its workspace redraws on every entry needs no waiting at all: `drawIfShown`.
import { byId } from './dom';
import { guarded } from './workspace-hooks';
import { WORKSPACE_IDS, type WorkspaceName } from './workspace-table';

export interface ShownDraws {
  /** Draws at once while `workspace` is shown, else keeps `draw` for its next showing. */
  drawWhenShown(workspace: WorkspaceName, draw: () => void): void;
  /** Runs what waits for `workspace`, in the order first asked; a failing draw does not stop the others. */
  runWaiting(workspace: string): void;
}

export function shownDraws(isShown: (workspace: WorkspaceName) => boolean): ShownDraws {
  const waiting = new Map<string, Set<() => void>>();
  return {
    drawWhenShown(workspace, draw) {
      if (isShown(workspace)) {
        draw();
        return;
      }
      const draws = waiting.get(workspace) ?? new Set();
      waiting.set(workspace, draws.add(draw));
    },
    runWaiting(workspace) {
      const draws = waiting.get(workspace);
      waiting.delete(workspace);
      for (const draw of draws ?? []) guarded(draw);
    },
  };
}

/** A workspace missing from the page counts as shown, so that nothing waits for it forever. */
export function isShown(workspace: WorkspaceName): boolean {
  return byId(WORKSPACE_IDS[workspace])?.hidden !== true;
}

export const { drawWhenShown, runWaiting } = shownDraws(isShown);

/**
 * For a view that its workspace redraws on every entry: draws at once while the workspace is shown; while
 * it is hidden the entry will draw, so nothing needs to wait (a waiting draw would run twice on entering).
 */
export function drawIfShown(workspace: WorkspaceName, draw: () => void): void {
  if (isShown(workspace)) draw();
}
