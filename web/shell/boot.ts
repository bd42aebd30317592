// Page start: load the theory data, run the setups that the first screen needs (init), run the post-init
// setups, close the splash, then the first-launch sequence. The setups draw only what is on screen; a
// hidden workspace is drawn when it is first shown (core/shown-draws.ts). Any failure before the splash
// closes replaces the page by the error heading.
import { setConfig, type Config } from '../core/config';
import { BOOT_SETUPS, POST_INIT_SETUPS } from './boot-table';
import { el } from '../core/dom';
import { k49Startup } from './first-launch';
import { installHostGlobals } from '../core/host-bridge';
import { askPersistentStorage } from '../core/persistent-storage';
import { frenchError } from '../core/error-words';
import type { ConfigRequestWindow } from './config-request';

type BootWindow = ConfigRequestWindow & { CHORD_CONFIG?: Config; k462FinishSplash?: (force?: boolean) => void };
const win = window as BootWindow;

async function loadConfig(): Promise<Config> {
  if (win.CHORD_CONFIG) return win.CHORD_CONFIG;
  // The status is not checked: an error page fails at the parse, with the parser's message.
  // The head's script has usually asked already (config-request.ts).
  const text = win.vonkaConfigText ?? fetch('/config.json').then((response) => response.text());
  return JSON.parse(await text) as Config;
}

export async function init(): Promise<void> {
  setConfig(await loadConfig());
  for (const [, run] of BOOT_SETUPS) run();
}

function finishSplash(force: boolean): void {
  win.k462FinishSplash?.(force);
}

export async function boot(): Promise<void> {
  // Outside the setup order: neither can fail, and the host may call in before the setups end.
  askPersistentStorage();
  installHostGlobals();
  try {
    await init();
    performance.mark('vonka:init-done');
    for (const [, run] of POST_INIT_SETUPS) run();
    performance.mark('vonka:boot-done');
    finishSplash(false);
  } catch (error) {
    finishSplash(true);
    const message = frenchError(error);
    document.body.replaceChildren(el('h1', { class: 'boot-error', text: `Erreur de chargement : ${message}` }));
    return;
  }
  void k49Startup();
}
