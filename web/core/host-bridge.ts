// The optional embedding host: a global `AndroidFiles` object whose methods are looked up at every
// call (the host may add or drop them at any time), with the browser's own way as the fallback.
// The host calls back through a few page globals; each forwards to the feature that plugged in.

export interface AndroidFiles {
  saveBinary?: (name: string, mime: string, base64: string) => void;
  printSong?: (title: string) => void;
  openTab?: () => void;
  tunerStart?: () => void;
  tunerStop?: () => void;
}

type HostMethod = keyof AndroidFiles;

/** The host's method bound to the host, or null when the host or the method is missing. */
export function hostMethod<K extends HostMethod>(name: K): NonNullable<AndroidFiles[K]> | null {
  try {
    const host = (globalThis as { AndroidFiles?: unknown }).AndroidFiles;
    if (host === null || typeof host !== 'object') return null;
    const method = (host as Record<string, unknown>)[name];
    return typeof method === 'function' ? (method.bind(host) as NonNullable<AndroidFiles[K]>) : null;
  } catch {
    return null;
  }
}

export function hostPresent(): boolean {
  const host = (globalThis as { AndroidFiles?: unknown }).AndroidFiles;
  return host !== null && typeof host === 'object';
}

const SLICE = 8192;

/** Base64 of raw bytes, built in slices so large files never overflow the argument list. */
export function bytesToBase64(bytes: Uint8Array): string {
  let binary = '';
  for (let i = 0; i < bytes.length; i += SLICE) {
    binary += String.fromCharCode(...bytes.subarray(i, i + SLICE));
  }
  return btoa(binary);
}

/** The MIME type without its parameters, as the host expects it. */
export function bareMime(mime: string): string {
  return mime.split(';')[0].trim();
}

/** Hands a file to the host; false when the host cannot save, so the caller downloads it instead. */
export function hostSaveBinary(name: string, mime: string, bytes: Uint8Array): boolean {
  const save = hostMethod('saveBinary');
  if (!save) return false;
  save(name, bareMime(mime), bytesToBase64(bytes));
  return true;
}

/** Prints the page's filled print sheet, through the host when it can. */
export function hostPrint(title: string): void {
  const print = hostMethod('printSong');
  if (print) print(title);
  else window.print();
}

/** Asks the host for a tab file (answered through `tab26ReceiveNativeFile`), else runs the fallback. */
export function hostOpenTab(fallback: () => void): void {
  const open = hostMethod('openTab');
  if (open) open();
  else fallback();
}

/** The globals the host calls; a feature plugs its receiver in, an unplugged call is ignored. */
export interface HostReceivers {
  tunerNativeStatus(message: unknown, success: unknown): void;
  tunerReceiveNativeSamples(base64: unknown, rate: unknown): void;
  tab26ReceiveNativeFile(text: unknown): void;
}

type ReceiverName = keyof HostReceivers;
const receivers: Partial<HostReceivers> = {};

export function setHostReceiver<K extends ReceiverName>(name: K, receiver: HostReceivers[K]): void {
  receivers[name] = receiver;
}

const RECEIVER_NAMES: readonly ReceiverName[] = ['tunerNativeStatus', 'tunerReceiveNativeSamples', 'tab26ReceiveNativeFile'];

/** Installs the host's entry points once; an error inside a receiver never reaches the host. */
export function installHostGlobals(target: Record<string, unknown> = globalThis as unknown as Record<string, unknown>): void {
  for (const name of RECEIVER_NAMES) {
    target[name] = (...args: unknown[]) => {
      const receiver = receivers[name] as ((...a: unknown[]) => void) | undefined;
      try {
        receiver?.(...args);
      } catch (error) {
        console.error(error);
      }
    };
  }
}
