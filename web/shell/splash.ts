// The splash's own script runs before the page script: it records when the splash appeared and
// exposes the close so the boot can reach it. A watchdog frees the page if the boot never ends. Until the
// boot asks for the close, the page under the splash is not rendered (the root's `booting` class).

const WATCHDOG_MS = 8000;

// Browser tests that turn the test hooks on skip the hold and the fade; the page is the same otherwise.
const testing = (() => {
  try {
    return localStorage.getItem('vonka.test.hooks') === '1';
  } catch {
    return false;
  }
})();
const HOLD_MS = testing ? 0 : 1900;
const FADE_MS = testing ? 0 : 650;

const started = performance.now();
let closing = false;

function k462FinishSplash(force?: boolean): void {
  if (closing) return;
  closing = true;
  // The page under the splash is rendered from now on, during the hold rather than at the fade.
  document.documentElement.classList.remove('booting');
  const delay = force ? 0 : Math.max(0, HOLD_MS - (performance.now() - started));
  setTimeout(() => {
    const splash = document.getElementById('start-splash');
    if (!splash) return;
    splash.classList.add('dismiss');
    setTimeout(() => splash.remove(), FADE_MS);
  }, delay);
}

(window as unknown as { k462FinishSplash: typeof k462FinishSplash }).k462FinishSplash = k462FinishSplash;
setTimeout(() => k462FinishSplash(true), WATCHDOG_MS);
