// The arranger workspace: the song's fields, the timeline and its instrument lanes, the statistics
// and the section cards, redrawn from the project after every change.
import './arranger.css';
import { rhythmSettingsChanged } from '../audio/rhythm-panel';
import { playbackSettings } from '../audio/playback-settings';
import { composerProgression, composerSong, onComposerKeyChange } from '../composer/public';
import { byId, confirmAction, el, fill, statusLine } from '../core/dom';
import { notationRedraw } from '../core/hooks';
import { openEntry, showWorkspace, smoothBehavior } from '../core/navigation';
import { drawIfShown } from '../core/shown-draws';
import { registerEnter, registerStop } from '../core/workspace-hooks';
import { mode, tonic } from '../theory/key-state';
import { tabLibrary, tabRiff } from '../tablab/public';
import { arr32Card, arr32CardHeading, type Arr32CardActions, type Arr32RiffChoice } from './arranger-cards';
import { arr32ParseChords, arr32RetypeChords } from './arranger-chord-field';
import {
  arr32ApplyImport, arr32FromProgression, arr32FromSong, arr32FromSongwriter, ARR32_IMPORT_TEXTS, type Arr32Imported,
  type Arr32Source,
} from './arranger-imports';
import {
  arr32BarsText, arr32CleanSolo, arr32DurationText, arr32Number, arr32SectionBars, arr32SectionBeats, arr32TotalBars,
  ARR32_NAME_MAX, ARR32_TITLE_MAX, type Arr32Section,
} from './arranger-model';
import { arr32Export, arr32ExportMidi, arr32Halt, arr32Play, arr32SetPlayerView, arr32Stop } from './arranger-player';
import {
  arr32Load, arr32Project, arr32Save, arr32Select, arr32Selected, arr32SetProject, connectArrangerView,
} from './arranger-state';
import {
  arr32AddSection, arr32DuplicateSection, arr32MoveSection, arr32RemoveSection, arr32StarterChords, ARR32_FULL,
} from './arranger-timeline';
import { songwriter } from './songwriter-state';

const status = statusLine('arr32Status');

const LANES: [string, (section: Arr32Section) => boolean][] = [
  ['Guitare rythmique', (s) => s.tracks.guitar],
  ['Basse', (s) => s.tracks.bass],
  ['Batterie', (s) => s.tracks.drums],
  ['Guitare solo', (s) => s.tracks.solo && s.solo !== null],
];

const input = (id: string) => byId<HTMLInputElement>(id);

function renderFields(): void {
  const p = arr32Project;
  const set = (id: string, value: string | number) => {
    const field = input(id);
    if (field && document.activeElement !== field) field.value = String(value);
  };
  set('arr32Title', p.title);
  set('arr32Bpm', p.bpm);
  set('arr32Lead', p.lead);
  set('arr32Back', p.back);
  for (const [id, value] of [['arr32LeadValue', p.lead], ['arr32BackValue', p.back]] as const) {
    const shown = byId(id);
    if (shown) shown.textContent = `${value} %`;
  }
}

function blockText(section: Arr32Section): string {
  return `${arr32BarsText(arr32SectionBars(section))} mes. · ${section.tracks.solo && section.solo ? '🎸 Solo' : ''}`;
}

/** The timeline, the lanes and the statistics: everything a rename or a selection changes. */
function renderOverview(): void {
  const { sections } = arr32Project;
  // Past the lane names: at least 240 px, 113 px per section.
  const width = `calc(var(--arr32-names) + ${Math.max(240, 113 * sections.length)}px)`;
  const timeline = byId('arr32Timeline');
  if (timeline) {
    timeline.style.minWidth = width;
    fill(timeline, sections.map((section, index) =>
      el('button', {
        class: `arr32-block arr32-type-${section.type}${index === arr32Selected ? ' selected' : ''}`,
        attrs: { type: 'button', 'aria-pressed': index === arr32Selected ? 'true' : 'false', 'data-index': index },
        on: { click: () => selectSection(index, true) },
      }, [el('strong', { text: section.name }), el('span', { text: blockText(section) })])));
  }
  const lanes = byId('arr32Lanes');
  if (lanes) {
    lanes.style.minWidth = width;
    fill(lanes, LANES.map(([lane, on]) =>
      el('div', { class: 'arr32-lane', attrs: { role: 'row' } }, [
        el('span', { class: 'arr32-lane-name', text: lane, attrs: { role: 'rowheader' } }),
        ...sections.map((section) => {
          const lit = section.chords.length > 0 && on(section);
          const tip = `${section.name} · ${lane}${lit ? ' actif' : ' silencieux'}`;
          return el('span', { class: lit ? 'arr32-cell lit' : 'arr32-cell', attrs: { role: 'cell', title: tip, 'aria-label': tip } });
        }),
      ])));
  }
  const bars = arr32TotalBars(arr32Project);
  const stats = byId('arr32Stats');
  if (stats) {
    fill(stats, [
      el('span', { text: `${sections.length} section(s)` }),
      el('span', { text: `${arr32BarsText(bars)} mesure(s)` }),
      el('span', { text: arr32DurationText(bars, arr32Project.bpm) }),
    ]);
  }
}

function riffChoices(): Arr32RiffChoice[] {
  return [
    { value: 'current', label: 'Solo actuel de Tab Lab' },
    ...tabLibrary().map((entry, i) => ({ value: String(i), label: (entry.riff.name ? `★ ${entry.riff.name}` : `Riff ${i + 1}`).slice(0, 45) })),
  ];
}

const FOCUSABLE = 'button, input, select';

/** The place of the focused control among its card's controls, or −1 outside the cards. */
function focusedControl(): number {
  const active = document.activeElement;
  const card = active?.closest('.arr32-card');
  return card ? [...card.querySelectorAll(FOCUSABLE)].indexOf(active as Element) : -1;
}

/** After a redraw the keyboard carries on from the same control of the selected card (or its heading). */
function refocus(position: number): void {
  const card = byId(`arr32Section${arr32Selected}`);
  const target = card?.querySelectorAll<HTMLInputElement>(FOCUSABLE)[position];
  if (target && !target.disabled) target.focus();
  else card?.querySelector('h3')?.focus();
}

export function arr32Render(): void {
  const focused = focusedControl();
  renderFields();
  renderOverview();
  const cards = byId('arr32Sections');
  if (!cards) return;
  const { sections } = arr32Project;
  if (!sections.length) {
    fill(cards, [el('p', { class: 'muted', text: 'La timeline est vide. Ajoute une section pour commencer.' })]);
    return;
  }
  const riffs = riffChoices();
  fill(cards, sections.map((section, index) => arr32Card(section, index, sections.length, index === arr32Selected, riffs, cardActions)));
  if (focused >= 0) refocus(focused);
}

function selectSection(index: number, scroll: boolean): void {
  if (index === arr32Selected && !scroll) return;
  arr32Select(index);
  renderOverview();
  document.querySelectorAll('.arr32-card').forEach((card, i) => card.classList.toggle('selected', i === arr32Selected));
  if (!scroll) return;
  document.querySelector<HTMLElement>(`.arr32-block[data-index="${index}"]`)?.focus({ preventScroll: true });
  byId(`arr32Section${index}`)?.scrollIntoView({ behavior: smoothBehavior(), block: 'nearest' });
}

/** Stores the project and redraws, with `select` as the selected section; false when storage refused it. */
function changed(select?: number): boolean {
  if (select !== undefined) arr32Select(select);
  const saved = arr32Save();
  arr32Render();
  return saved;
}

const cardActions: Arr32CardActions = {
  edit(index, change, music = true) {
    const section = arr32Project.sections[index];
    if (!section) return;
    if (music) arr32Halt();
    change(section);
    changed(index);
  },
  rename(index, name) {
    const section = arr32Project.sections[index];
    if (!section) return;
    section.name = name.slice(0, ARR32_NAME_MAX);
    arr32Save();
    renderOverview();
    const heading = byId(`arr32Card${index}`);
    if (heading) heading.textContent = arr32CardHeading(section, index);
  },
  move(index, step) {
    arr32Halt();
    changed(arr32MoveSection(arr32Project, index, step));
  },
  duplicate(index) {
    arr32Halt();
    const copy = arr32DuplicateSection(arr32Project, index);
    if (copy === null) return status(ARR32_FULL);
    changed(copy);
  },
  remove(index) {
    if (!confirmAction('Supprimer cette section de la timeline ?')) return;
    arr32Halt();
    changed(arr32RemoveSection(arr32Project, index, arr32Selected));
  },
  retype(index, text) {
    const section = arr32Project.sections[index];
    const typed = arr32ParseChords(text);
    if (!section || !typed) return status('Accords non reconnus ou plus de 24 accords : utilise Lam – Fa – Do – Sol.');
    cardActions.edit(index, (s) => { s.chords = arr32RetypeChords(s.chords, typed); });
  },
  insertSolo(index, source) {
    const section = arr32Project.sections[index];
    const riff = source === 'current' ? tabRiff() : tabLibrary()[Number(source)]?.riff;
    const solo = riff ? arr32CleanSolo(riff) : null;
    if (!section || !solo) return status('La tablature sélectionnée est vide : crée ou ouvre un riff contenant des notes dans Tab Lab.');
    arr32Halt();
    section.solo = solo;
    section.tracks.solo = true;
    if (changed(index)) status(`✓ Copie de « ${solo.name} » insérée dans ${section.name}.`);
  },
  select: (index) => selectSection(index, false),
};

function addSection(): void {
  arr32Halt();
  const added = arr32AddSection(arr32Project, arr32StarterChords(composerProgression(), tonic, mode));
  if (added === null) return status(ARR32_FULL);
  changed(added);
}

const SOURCES: Record<Arr32Source, () => Arr32Imported> = {
  composer: () => arr32FromProgression(composerProgression(), composerSong().title),
  song: () => {
    const { sections, plan, title } = composerSong();
    return arr32FromSong(sections, plan, title);
  },
  songwriter: () => arr32FromSongwriter(songwriter),
};

function importFrom(source: Arr32Source): void {
  const texts = ARR32_IMPORT_TEXTS[source];
  const imported = SOURCES[source]();
  if (!imported.sections.length) return status(texts.refusal);
  const holdsMusic = arr32Project.sections.some((section) => arr32SectionBeats(section) > 0);
  if (holdsMusic && !confirmAction(texts.question)) return;
  if (arr32SetProject(arr32ApplyImport(arr32Project, imported, playbackSettings().tempo))) status(texts.done(imported.sections.length));
}

function wireFields(): void {
  const title = input('arr32Title');
  title?.addEventListener('input', () => {
    arr32Project.title = title.value.slice(0, ARR32_TITLE_MAX);
    arr32Save();
  });
  const bpm = input('arr32Bpm');
  bpm?.addEventListener('change', () => {
    arr32Halt();
    arr32Project.bpm = arr32Number(bpm.value, 'bpm');
    bpm.value = String(arr32Project.bpm);
    changed();
  });
  for (const [id, key] of [['arr32Lead', 'lead'], ['arr32Back', 'back']] as const) {
    const slider = input(id);
    slider?.addEventListener('input', () => {
      arr32Project[key] = arr32Number(slider.value, key);
      arr32Save();
      renderFields();
    });
  }
}

function wirePlayer(): void {
  const play = byId<HTMLButtonElement>('arr32Play');
  const exporter = byId<HTMLButtonElement>('arr32Export');
  const progress = byId<HTMLProgressElement>('arr32Progress');
  arr32SetPlayerView({
    status,
    playing: (on) => play && (play.disabled = on),
    exporting: (on) => exporter && (exporter.disabled = on),
    progress: (fraction) => progress && (progress.value = fraction === null ? 0 : Math.round(fraction * 1000) / 10),
    section(index) {
      document.querySelectorAll('.arr32-block').forEach((block, i) => block.classList.toggle('playing', i === index));
    },
  });
  play?.addEventListener('click', arr32Play);
  byId('arr32Stop')?.addEventListener('click', () => {
    arr32Stop();
    status('■ Lecture arrêtée.');
  });
  exporter?.addEventListener('click', () => void arr32Export());
  byId('arr32ExportMidi')?.addEventListener('click', arr32ExportMidi);
}

/** The arranger redraws on every entry: a change made while it is hidden waits for that. */
const redrawShown = () => drawIfShown('arranger', arr32Render);

export function arr32Setup(): void {
  connectArrangerView({ status, render: redrawShown, stop: arr32Halt });
  arr32Load();
  wireFields();
  wirePlayer();
  byId('arr32FromComposer')?.addEventListener('click', () => importFrom('composer'));
  byId('arr32FromSong')?.addEventListener('click', () => importFrom('song'));
  byId('arr32FromSongwriter')?.addEventListener('click', () => importFrom('songwriter'));
  byId('arr32New')?.addEventListener('click', addSection);
  byId('arr32Add')?.addEventListener('click', addSection);
  byId('arr32Tab')?.addEventListener('click', () => openEntry('tab'));
  byId('arr32Writer')?.addEventListener('click', () => showWorkspace('writer'));
  registerStop('arrangerPlayback', arr32Halt);
  registerEnter('arranger', arr32Render);
  rhythmSettingsChanged.add(arr32Halt);
  notationRedraw.add(redrawShown);
  // Chord names follow the key's sharps or flats.
  onComposerKeyChange(redrawShown);
  arr32Save();
}
