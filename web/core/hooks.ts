// Registries that let features plug into the shell without the shell knowing them.

export interface HookList<A extends unknown[]> {
  add(fn: (...args: A) => void): void;
  run(...args: A): void;
}

export function hookList<A extends unknown[] = []>(): HookList<A> {
  const fns: ((...args: A) => void)[] = [];
  return {
    add: (fn) => void fns.push(fn),
    run: (...args) => {
      for (const fn of fns) fn(...args);
    },
  };
}

/** Views that show note or chord names redraw when the notation changes. */
export const notationRedraw = hookList();

/**
 * What names notes outside those redraws (note selectors, chord search results, favourites) is renamed
 * at boot and after every change of notation, once the redraws have run.
 */
export const notationRelabel = hookList();

/** Views that show positions redraw when the capo changes. */
export const capoRedraw = hookList();

/** Modules that keep state in memory write it out here before a backup; their errors are ignored. */
export const backupFlush = hookList();

/** Steps that follow the welcome dialog at first launch (the sample-bank offer), run in order. */
export const startupSteps: (() => Promise<void> | void)[] = [];
