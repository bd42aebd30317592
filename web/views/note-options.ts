// Note selectors: twelve options valued "0" to "11", optionally after an "all" option, named in the
// current notation from the start and relabelled when it changes.
import { byId, el } from '../core/dom';
import { notationRelabel } from '../core/hooks';
import { names } from '../theory/names';

/** The selectors already following the notation, so that a second filling does not plug in twice. */
const following = new Set<string>();

/**
 * Fills the selector with the twelve notes after any leading options; keeps nothing of its old content.
 * From then on the selector follows the notation.
 */
export function fillNoteOptions(id: string, leading: [string, string][] = []): void {
  const select = byId<HTMLSelectElement>(id);
  if (!select) return;
  if (!following.has(id)) {
    following.add(id);
    notationRelabel.add(() => relabelNoteOptions(id));
  }
  select.replaceChildren(
    ...leading.map(([value, text]) => el('option', { text, attrs: { value } })),
    ...Array.from({ length: 12 }, (_, pc) => el('option', { text: names(pc), attrs: { value: String(pc) } })),
  );
}

/** Only the options valued with a whole number 0-11 are renamed ("Toutes les notes" stays). */
function relabelNoteOptions(id: string): void {
  const select = byId<HTMLSelectElement>(id);
  if (!select) return;
  for (const option of select.options) {
    if (/^(\d|1[01])$/.test(option.value)) option.textContent = names(Number(option.value));
  }
}

/** Every option of a list of [value, label] pairs. */
export function fillOptions(id: string, options: readonly (readonly [string, string])[]): void {
  byId<HTMLSelectElement>(id)?.replaceChildren(...options.map(([value, text]) => el('option', { text, attrs: { value } })));
}
