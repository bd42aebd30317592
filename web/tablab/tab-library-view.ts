// "Mes riffs": saving to the local library, its list, opening and removing entries; the starters.
import { drawWhenShown } from '../core/shown-draws';
import { byId, el, fill, fillKeepingFocus, statusLine, confirmAction } from '../core/dom';
import { writeStored } from '../core/storage';
import { tab26ApplyRiff } from './tab-editor';
import {
  TAB26_LIBRARY_FULL, tab26EntrySummary, tab26LibraryOrder, tab26NewEntry, tab26RiffCount, tab26SavedLabel,
} from './tab-library';
import { TAB26_PRESETS, tab26HasNotes, tab26PresetRiff } from './tab-library-starters';
import { tab26Stop } from './tab-player';
import type { LibraryEntry } from '../theory/tab-model';
import {
  TAB26_LIBRARY_KEY, tab26ConfirmReplace, tab26Library, tab26MarkKept, tab26ReplaceRiff, tab26Riff, tab26Status, tab26Store,
} from './tab-state';

export const tab26LibStatus = statusLine('tab26LibStatus');
const TOO_BIG = 'Bibliothèque trop volumineuse. Exporte puis libère de la place.';

/** Writes the library; on refusal puts the list back as it was stored and says so. */
function storeLibrary(before: typeof tab26Library): boolean {
  if (writeStored(TAB26_LIBRARY_KEY, tab26Library)) return true;
  tab26Library.splice(0, tab26Library.length, ...before);
  tab26LibStatus(TOO_BIG);
  return false;
}

export function tab26Save(): void {
  tab26Stop();
  const title = byId<HTMLInputElement>('tab26Title');
  const entry = tab26NewEntry(tab26Library, tab26Riff, title?.value ?? tab26Riff.name, new Date());
  if (!entry) return tab26LibStatus(TAB26_LIBRARY_FULL);
  tab26Riff.name = entry.riff.name;
  if (title) title.value = entry.riff.name;
  const before = [...tab26Library];
  tab26Library.unshift(entry);
  const kept = storeLibrary(before) && tab26Store();
  tab26DrawLibrary();
  if (!kept) return;
  tab26MarkKept();
  tab26LibStatus('★ Riff enregistré sur cet appareil.');
}

function open(entry: LibraryEntry): void {
  if (!tab26ConfirmReplace()) return;
  tab26Stop();
  tab26ReplaceRiff(entry.riff);
  tab26ApplyRiff();
  tab26LibStatus('✓ « ' + entry.riff.name + ' » ouvert.');
}

function remove(entry: LibraryEntry): void {
  const index = tab26Library.indexOf(entry);
  if (index < 0 || !confirmAction('Supprimer ce riff de la bibliothèque locale ?')) return;
  const before = [...tab26Library];
  tab26Library.splice(index, 1);
  storeLibrary(before);
  tab26DrawLibrary();
}

export function tab26DrawLibrary(): void {
  const list = byId('tab26Library');
  const count = byId('tab26LibraryCount');
  if (count) count.textContent = tab26RiffCount(tab26Library.length);
  if (!list) return;
  const button = (text: string, entry: LibraryEntry, run: (entry: LibraryEntry) => void) => el('button', {
    text,
    attrs: { type: 'button', 'data-focus-key': text + entry.id, 'aria-label': text + ' « ' + entry.riff.name + ' »' },
    on: { click: () => run(entry) },
  });
  const rows = tab26LibraryOrder(tab26Library).map((entry) => el('li', { class: 'tab26-lib-row' }, [
    el('span', { class: 'tab26-lib-name', text: entry.riff.name }),
    el('span', { class: 'muted tab26-lib-meta' }, [
      tab26EntrySummary(entry.riff) + ' · ',
      el('time', { text: tab26SavedLabel(entry.saved), attrs: { datetime: entry.saved || undefined } }),
    ]),
    button('Ouvrir', entry, open),
    button('Supprimer', entry, remove),
  ]));
  // After a removal the focus goes to the first row left, else back to the fold-out.
  fillKeepingFocus(list, rows.length ? rows : [el('li', { class: 'muted', text: 'Aucun riff enregistré. Essaie le modèle rock puis sauvegarde-le.' })],
    () => list.querySelector('button') ?? list.closest('details')?.querySelector('summary') ?? null);
}

export function tab26PresetApply(key: string): void {
  if (tab26HasNotes(tab26Riff)
    && !confirmAction('Remplacer la tablature actuelle par ce modèle ? Pense à enregistrer ton riff.')) return;
  tab26Stop();
  tab26ReplaceRiff(tab26PresetRiff(key));
  tab26ApplyRiff();
  const a = byId<HTMLSelectElement>('tab26LoopA');
  const b = byId<HTMLSelectElement>('tab26LoopB');
  if (a && b) {
    a.value = '1';
    b.value = String(tab26Riff.steps.length);
  }
  tab26Status('Modèle chargé. Modifie-le, écoute-le et sauvegarde ta version.');
}

export function tab26PresetLoad(): void {
  tab26PresetApply(byId<HTMLSelectElement>('tab26Preset')?.value ?? 'blank');
}

export function tab26LibrarySetup(): void {
  const preset = byId<HTMLSelectElement>('tab26Preset');
  if (preset) {
    fill(preset, Object.entries(TAB26_PRESETS).map(([key, starter]) => el('option', { text: starter.label, attrs: { value: key } })));
    preset.value = 'rock';
  }
  byId('tab26PresetLoad')?.addEventListener('click', tab26PresetLoad);
  byId('tab26Save')?.addEventListener('click', tab26Save);
  drawWhenShown('tab', tab26DrawLibrary);
}
