// The mix panel: presets, and how much room the rhythm guitar leaves to the solo.
import { byId, el, fill } from '../core/dom';
import { tab30Save, tab30Settings } from './solo-expression';
import { isMixPreset, TAB30_PRESETS, tab30MixHint, tab30PresetPrefs } from './tab-mix';
import { tab29ApplyPrefs, tab29Prefs } from './tab-player-view';

const text = (id: string, value: string) => {
  const node = byId(id);
  if (node) node.textContent = value;
};

function showMix(): void {
  const { duck, preset } = tab30Settings();
  const choice = byId<HTMLSelectElement>('tab30MixPreset');
  if (choice) choice.value = preset;
  const ducking = byId<HTMLInputElement>('tab30Ducking');
  if (ducking) ducking.value = String(duck);
  text('tab30DuckingValue', duck + ' %');
  text('tab30MixHint', tab30MixHint(duck));
}

function choosePreset(): void {
  const preset = byId<HTMLSelectElement>('tab30MixPreset')?.value;
  if (!isMixPreset(preset)) return;
  tab29ApplyPrefs(tab30PresetPrefs(tab29Prefs(), preset));
  tab30Save({ ...tab30Settings(), preset, duck: TAB30_PRESETS[preset].duck });
  showMix();
}

function setDuck(): void {
  tab30Save({ ...tab30Settings(), duck: Number(byId<HTMLInputElement>('tab30Ducking')?.value) });
  showMix();
}

/** Wires the mix panel; the expression settings must already be read. */
export function tab30MixSetup(): void {
  const choice = byId<HTMLSelectElement>('tab30MixPreset');
  if (choice) {
    fill(choice, Object.entries(TAB30_PRESETS).map(([value, { label }]) => el('option', { text: label, attrs: { value } })));
  }
  choice?.addEventListener('change', choosePreset);
  byId('tab30Ducking')?.addEventListener('input', setDuck);
  showMix();
}
