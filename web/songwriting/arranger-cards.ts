// One card per section: heading and order buttons, type, name, repeats, chords and their lengths,
// instruments, intensity and the solo block. Cards only report edits; the view applies them.
import { el } from '../core/dom';
import { k482ChordName } from '../theory/names';
import { K33_BEATS, k33Display } from '../theory/timed';
import { arr32ChordsText } from './arranger-chord-field';
import {
  arr32BarsText, arr32SectionBars, arr32SoloStartBars, ARR32_MAX_REPEATS, ARR32_NAME_MAX, ARR32_TYPES,
  type Arr32Section, type Arr32Tracks,
} from './arranger-model';

export interface Arr32CardActions {
  /** Applies `change` to the section; `music` edits stop playback first. */
  edit(index: number, change: (section: Arr32Section) => void, music?: boolean): void;
  rename(index: number, name: string): void;
  move(index: number, step: -1 | 1): void;
  duplicate(index: number): void;
  remove(index: number): void;
  retype(index: number, text: string): void;
  insertSolo(index: number, source: string): void;
  select(index: number): void;
}

export interface Arr32RiffChoice {
  value: string;
  label: string;
}

const TRACK_LABELS: [keyof Arr32Tracks, string][] = [['guitar', 'Guitare'], ['bass', 'Basse'], ['drums', 'Batterie'], ['solo', 'Solo']];

export function arr32CardHeading(section: Arr32Section, index: number): string {
  return `${String(index + 1).padStart(2, '0')} · ${section.name} · ${arr32BarsText(arr32SectionBars(section))} mesure(s)`;
}

function select(label: string, options: [string, string][], value: string, onChange: (value: string) => void, className?: string) {
  const list = el('select', { on: { change: () => onChange(list.value) } },
    options.map(([v, text]) => el('option', { text, attrs: { value: v, selected: v === value } })));
  return el('label', { class: className }, [label + ' ', list]);
}

function orderButtons(index: number, count: number, actions: Arr32CardActions) {
  const button = (text: string, label: string, run: () => void, disabled = false) =>
    el('button', { text, attrs: { type: 'button', 'aria-label': label, title: label, disabled }, on: { click: run } });
  return el('div', { class: 'arr32-card-order' }, [
    button('↑', 'Monter la section', () => actions.move(index, -1), index === 0),
    button('↓', 'Descendre la section', () => actions.move(index, 1), index === count - 1),
    button('⧉', 'Dupliquer la section', () => actions.duplicate(index)),
    button('✕', 'Supprimer la section', () => actions.remove(index)),
  ]);
}

function chordFields(section: Arr32Section, index: number, actions: Arr32CardActions) {
  const field = el('input', { attrs: { type: 'text', value: arr32ChordsText(section.chords), autocomplete: 'off', spellcheck: 'false' } });
  field.addEventListener('change', () => actions.retype(index, field.value));
  const lengths = section.chords.map((entry, i) =>
    select(`${k482ChordName(entry)} · durée`, K33_BEATS.map((b) => [String(b), `${k33Display(b)} t`]), String(entry.beats), (value) =>
      actions.edit(index, (s) => { s.chords[i] = { ...s.chords[i], beats: Number(value) }; }, true), 'arr32-length'));
  return [
    el('label', { class: 'arr32-chords' }, ['Accords ou Silence — durées modifiables (séparés par « – »)', field]),
    el('div', { class: 'arr32-lengths' }, lengths),
  ];
}

function soloBlock(section: Arr32Section, index: number, riffs: Arr32RiffChoice[], actions: Arr32CardActions) {
  const chooser = el('select', {}, riffs.map((riff) => el('option', { text: riff.label, attrs: { value: riff.value } })));
  const starts = Array.from({ length: arr32SoloStartBars(section) }, (_, bar): [string, string] => [String(bar), `Mesure ${bar + 1}`]);
  return el('div', { class: 'arr32-solo' }, [
    el('label', {}, ['Choisir un solo ', chooser]),
    el('button', { text: '↙ Insérer le solo', attrs: { type: 'button' }, on: { click: () => actions.insertSolo(index, chooser.value) } }),
    section.solo && el('button', {
      text: '✕ Retirer le solo',
      attrs: { type: 'button' },
      on: { click: () => actions.edit(index, (s) => { s.solo = null; s.tracks.solo = false; }, true) },
    }),
    el('p', {
      class: 'arr32-solo-line',
      text: section.solo ? `♫ Solo associé : ${section.solo.name} · ${section.solo.steps.length} notes/colonnes.` : 'Aucun solo lié à cette section.',
    }),
    select('Début du solo dans la section', starts, String(section.soloStart), (value) =>
      actions.edit(index, (s) => { s.soloStart = Number(value); }, true)),
  ]);
}

export function arr32Card(section: Arr32Section, index: number, count: number, selected: boolean, riffs: Arr32RiffChoice[], actions: Arr32CardActions): HTMLElement {
  const heading = el('h3', { text: arr32CardHeading(section, index), attrs: { id: `arr32Card${index}`, tabindex: -1 } });
  const name = el('input', { attrs: { type: 'text', value: section.name, maxlength: ARR32_NAME_MAX, autocomplete: 'off' } });
  name.addEventListener('input', () => actions.rename(index, name.value));
  const energyLabel = el('span', { text: `Intensité : ${section.energy} %` });
  const energy = el('input', { attrs: { type: 'range', min: 40, max: 130, step: 5, value: section.energy } });
  energy.addEventListener('input', () => (energyLabel.textContent = `Intensité : ${energy.value} %`));
  energy.addEventListener('change', () => actions.edit(index, (s) => { s.energy = Number(energy.value); }, true));
  const card = el('article', {
    class: `arr32-card arr32-type-${section.type}${selected ? ' selected' : ''}`,
    attrs: { id: `arr32Section${index}`, 'aria-labelledby': `arr32Card${index}` },
    // Focus, not click: a click on an order button must not select the card's old place afterwards.
    on: { focusin: () => actions.select(index) },
  }, [
    el('div', { class: 'arr32-card-head' }, [heading, orderButtons(index, count, actions)]),
    el('div', { class: 'arr32-card-row' }, [
      select('Type', Object.entries(ARR32_TYPES), section.type, (value) =>
        actions.edit(index, (s) => { s.type = value as Arr32Section['type']; s.name = ARR32_TYPES[s.type]; }, false)),
      el('label', { class: 'arr32-name' }, ['Nom de la section ', name]),
      select('Répéter', Array.from({ length: ARR32_MAX_REPEATS }, (_, i): [string, string] => [String(i + 1), `${i + 1} fois`]), String(section.repeats),
        (value) => actions.edit(index, (s) => { s.repeats = Number(value); }, true)),
    ]),
    ...chordFields(section, index, actions),
    el('fieldset', { class: 'arr32-tracks' }, [
      el('legend', { text: 'Instruments' }),
      ...TRACK_LABELS.map(([track, label]) => {
        const box = el('input', { attrs: { type: 'checkbox', checked: section.tracks[track] } });
        box.addEventListener('change', () => actions.edit(index, (s) => { s.tracks[track] = box.checked; }, true));
        return el('label', {}, [box, ' ' + label]);
      }),
    ]),
    el('label', { class: 'arr32-energy' }, [energyLabel, energy]),
    soloBlock(section, index, riffs, actions),
  ]);
  return card;
}
