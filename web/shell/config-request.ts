// The page's first script, in its head: asks for the configuration before the rest of the page is read,
// so that the round trip overlaps the parse. The boot takes the answer (boot.ts) and reports any failure;
// a configuration supplied by the host is never requested.
export type ConfigRequestWindow = Window & { CHORD_CONFIG?: unknown; vonkaConfigText?: Promise<string> };

const win = window as ConfigRequestWindow;
if (!win.CHORD_CONFIG) {
  const text = fetch('/config.json').then((response) => response.text());
  // Handled here only so that a failure waits for the boot instead of being reported as unhandled.
  text.catch(() => undefined);
  win.vonkaConfigText = text;
}
