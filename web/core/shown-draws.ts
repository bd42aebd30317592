// Drawing that only matters on screen waits for its workspace: while a workspace is hidden, its draws
// wait and run once when it is next shown, however many were asked meanwhile. The workspace switch runs
// what waits (navigation.ts); the boot draws what its setups left waiting in an idle turn after init(),
// before the splash lifts (boot.ts), so the first screen is ready sooner and every view is drawn once the
// page shows.
import { byId } from './dom';
import { guarded } from './workspace-hooks';
import { WORKSPACE_IDS, type WorkspaceName } from './workspace-table';

export interface ShownDraws {
  /** Draws at once while `workspace` is shown, else keeps `draw` for its next showing. */
  drawWhenShown(workspace: WorkspaceName, draw: () => void): void;
  /** Runs what waits for `workspace`, in the order first asked; a failing draw does not stop the others. */
  runWaiting(workspace: string): void;
  /** Runs everything waiting, workspace by workspace, until nothing waits; a failing draw throws (the boot reports it). */
  drawAllWaiting(): void;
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
    drawAllWaiting() {
      for (let next = waiting.keys().next(); !next.done; next = waiting.keys().next()) {
        const draws = waiting.get(next.value);
        waiting.delete(next.value);
        for (const draw of draws ?? []) draw();
      }
    },
  };
}

/** A workspace missing from the page counts as shown, so that nothing waits for it forever. */
export function isShown(workspace: WorkspaceName): boolean {
  return byId(WORKSPACE_IDS[workspace])?.hidden !== true;
}

/** A turn of the event loop when the page is idle, or after `timeout` ms at the latest. */
export function idleTurn(timeout = 50): Promise<void> {
  return new Promise((resolve) => {
    if (typeof requestIdleCallback === 'function') requestIdleCallback(() => resolve(), { timeout });
    else setTimeout(resolve, 0);
  });
}

export const { drawWhenShown, runWaiting, drawAllWaiting } = shownDraws(isShown);
