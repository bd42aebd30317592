// Choosing the audio output device for every context of the page. Browsers with an output chooser use
// it; Chromium browsers, which can switch a context but have no chooser, get a list of the outputs.
import './output.css';
import { byId, el, fill, statusLine } from '../core/dom';
import { removeStored, writeRaw } from '../core/storage';
import { OUTPUT_KEY, offersSink, setOutputDeviceId, sinkSupported, vonkaAudioContexts, vonkaOutputDeviceId } from './contexts';

interface OutputDevice {
  deviceId: string;
  label?: string;
}

type Devices = MediaDevices & { selectAudioOutput?: () => Promise<OutputDevice | null | undefined> };

const show = statusLine('k50OutputStatus');
const DEFAULT_TEXT = 'Sortie système par défaut';
const UNAVAILABLE = 'Sélection audio indisponible · sortie par défaut';

function devices(): Devices | null {
  return (globalThis.navigator?.mediaDevices as Devices | undefined) ?? null;
}

function hasChooser(): boolean {
  return typeof devices()?.selectAudioOutput === 'function';
}

function canList(): boolean {
  return sinkSupported() && typeof devices()?.enumerateDevices === 'function';
}

/** Switches the registered contexts one after the other; the first refusal stops and is thrown. */
async function switchContexts(id: string): Promise<void> {
  for (const ctx of [...vonkaAudioContexts]) if (offersSink(ctx)) await ctx.setSinkId(id);
}

async function applyChoice(device: OutputDevice): Promise<void> {
  try {
    setOutputDeviceId(device.deviceId);
    writeRaw(OUTPUT_KEY, device.deviceId);
    await switchContexts(device.deviceId);
    show(device.label || 'Périphérique sélectionné');
  } catch (error) {
    show((error as { name?: string } | null)?.name === 'NotAllowedError' ? 'Autorisation de sortie refusée' : UNAVAILABLE);
  }
}

/** The outputs the browser lists, without its own "default" alias (the first entry stands for it). */
async function listOutputs(): Promise<OutputDevice[]> {
  try {
    const all = await devices()!.enumerateDevices();
    // Without permission the ids are blank: nothing a context could be switched to.
    return all.filter((d) => d.kind === 'audiooutput' && d.deviceId !== '' && d.deviceId !== 'default');
  } catch {
    return [];
  }
}

let listed: OutputDevice[] = [];

/** Fills the output list; it is shown only when the browser lists at least one output. */
async function refreshOutputList(): Promise<number> {
  const select = byId<HTMLSelectElement>('k50OutputList');
  const pick = byId('k50OutputPick');
  if (!select || !pick) return 0;
  const outputs = (listed = await listOutputs());
  fill(select, [
    el('option', { text: DEFAULT_TEXT, attrs: { value: '' } }),
    ...outputs.map((d, i) => el('option', { text: d.label || `Sortie ${i + 1}`, attrs: { value: d.deviceId } })),
  ]);
  select.value = outputs.some((d) => d.deviceId === vonkaOutputDeviceId) ? vonkaOutputDeviceId : '';
  pick.hidden = outputs.length === 0;
  return outputs.length;
}

export async function vonkaChooseAudioOutput(): Promise<void> {
  const media = devices();
  if (media && hasChooser()) {
    let device: OutputDevice | null | undefined;
    try {
      device = await media.selectAudioOutput!();
    } catch (error) {
      show((error as { name?: string } | null)?.name === 'NotAllowedError' ? 'Autorisation de sortie refusée' : UNAVAILABLE);
      return;
    }
    if (device) await applyChoice(device);
    return;
  }
  if (canList()) {
    if ((await refreshOutputList()) === 0) show(UNAVAILABLE);
    else byId('k50OutputList')?.focus();
    return;
  }
  show('Non pris en charge ici · sortie par défaut Windows');
}

export async function vonkaDefaultAudioOutput(): Promise<void> {
  setOutputDeviceId('');
  removeStored(OUTPUT_KEY);
  for (const ctx of [...vonkaAudioContexts]) {
    if (offersSink(ctx)) await ctx.setSinkId('').catch(() => undefined);
  }
  const select = byId<HTMLSelectElement>('k50OutputList');
  if (select) select.value = '';
  show(DEFAULT_TEXT);
}

export function vonkaOutputSetup(): void {
  byId('k50ChooseOutput')?.addEventListener('click', () => void vonkaChooseAudioOutput());
  byId('k50DefaultOutput')?.addEventListener('click', () => void vonkaDefaultAudioOutput());
  if (vonkaOutputDeviceId) show('Sortie audio enregistrée');
  if (hasChooser()) return;
  if (canList()) {
    const select = byId<HTMLSelectElement>('k50OutputList');
    select?.addEventListener('change', () => {
      const device = listed.find((d) => d.deviceId === select.value);
      if (!device) void vonkaDefaultAudioOutput();
      else void applyChoice(device);
    });
    devices()!.addEventListener?.('devicechange', () => void refreshOutputList());
    void refreshOutputList();
    return;
  }
  byId('k50ChooseOutput')?.setAttribute('title', "Sélection indisponible dans cet environnement ; utilise la sortie par défaut de Windows.");
}
