// Solo Creator: reads the controls, generates or varies a solo in the riff being edited, and shows
// its arc, statistics and the frets it uses.
import './solo-creator.css';
import { playbackSettings } from '../audio/playback-settings';
import { composerProgression } from '../composer/public';
import { byId, confirmAction, el, fill, statusLine } from '../core/dom';
import { capo } from '../theory/capo';
import { k33IsRest } from '../theory/chords';
import { mode, tonic } from '../theory/key-state';
import { chordName } from '../theory/names';
import { type TimedEntry } from '../theory/timed';
import { tab28ParseChords, TAB28_CHORDS_MAX } from './solo-chords';
import { tab30Init, tab30Save, tab30Settings } from './solo-expression';
import { tab27BuildSolo, tab28RebuildBar, type MotifPlan, type SoloSettings } from './solo-generator';
import { tab28StatsLine, tab302FretMap } from './solo-stats';
import {
  TAB27_KEY_LABELS, TAB27_SCALES, TAB28_KEY_NAMES, TAB28_LEVELS, TAB28_STYLES, TAB30_ARCS, TAB30_ZONES, isFretZone, isSoloArc,
  isSoloScale, isSoloStyle, type SoloLevel,
} from './solo-tables';
import { tab26ApplyRiff } from './tab-editor';
import { tab26Stop } from './tab-player';
import { tab29SetGeneratedChords, tab29UpdateSource } from './tab-player-view';
import { tab26MarkEdited, tab26GridRedrawn, tab26ReplaceRiff, tab26Riff, tab26Selection } from './tab-state';
import type { Riff, TabStep } from '../theory/tab-model';

export interface SoloMeta {
  settings: SoloSettings;
  riff: Riff;
  plan: MotifPlan;
}

/** The last generated solo; valid only while the riff being edited is that very object. */
export let tab28Meta: SoloMeta | null = null;
let plan: MotifPlan | null = null;
/** The page's uniform source; tests of the view may swap it. */
export const soloRandom = { next: Math.random };

const status = statusLine('tab27SoloStatus');
const select = (id: string) => byId<HTMLSelectElement>(id);
const input = (id: string) => byId<HTMLInputElement>(id);
const text = (id: string, value: string) => {
  const node = byId(id);
  if (node) node.textContent = value;
};
const options = (entries: [string, string][]) => entries.map(([value, label]) => el('option', { text: label, attrs: { value } }));

function composerTiming(): boolean {
  return select('tab29ChordSource')?.value === 'composer' && composerProgression().length > 0;
}

export function tab28Settings(): SoloSettings | null {
  const scale = select('tab27Scale')?.value;
  const style = select('tab27Mood')?.value;
  const bars = Number(select('tab27Length')?.value);
  if (!isSoloScale(scale) || !isSoloStyle(style) || ![4, 8, 16].includes(bars)) return null;
  const useComposerTiming = composerTiming();
  let chords: TimedEntry[] | null = useComposerTiming ? composerProgression().map((entry) => ({ ...entry })) : tab28ParseChords(input('tab28Chords')?.value ?? '');
  if (!chords) {
    status('Accords non reconnus. Exemple valide : Lam – Fa – Do – Sol, ou utilise « Depuis Composer ».');
    return null;
  }
  chords = chords.slice(0, 24);
  const level = select('tab28Level')?.value as SoloLevel;
  return {
    key: Number(select('tab27Key')?.value) || 0,
    scale, style, bars, chords, useComposerTiming,
    level: Object.hasOwn(TAB28_LEVELS, level) ? level : 'intermediate',
    variation: Math.min(100, Math.max(20, Number(input('tab28Variation')?.value) || 75)),
    position: tab30Settings().position,
    capo,
  };
}

export const expression = () => ({ arc: tab30Settings().arc, emotion: tab30Settings().emotion });
const composerTempo = () => Math.min(200, Math.max(40, Math.round(playbackSettings().tempo || 90)));
/** Where the selection goes after a rewrite: the step's lowest sounding string, string 3 when silent. */
export const lowestString = (step: TabStep | undefined) => {
  const string = step?.notes.findIndex((fret) => fret !== null) ?? -1;
  return string < 0 ? 3 : string;
};

/** Lists one bar per bar of the solo; the chosen bar stays when the solo still has it, else bar 1. */
function fillBars(count: number): void {
  const bar = select('tab28Bar');
  if (!bar) return;
  const kept = bar.selectedIndex;
  fill(bar, options(Array.from({ length: count }, (_, i) => [String(i), 'Mesure ' + (i + 1)])));
  bar.selectedIndex = kept >= 0 && kept < count ? kept : 0;
}

function setLoop(last: number): void {
  const a = select('tab26LoopA');
  const b = select('tab26LoopB');
  if (a) a.value = '1';
  if (b) b.value = String(last);
}

export function tab302RenderFretMap(): void {
  const box = byId('tab302FretMap');
  if (!box) return;
  const map = tab302FretMap(tab26Riff.steps);
  const heading = el('h3', { text: '🎸 Cases réellement jouées · solo actuel' });
  if (!map) {
    fill(box, [heading, el('p', { text: 'Crée un nouveau solo pour afficher les cases utilisées.', class: 'muted' })]);
    return;
  }
  fill(box, [
    heading,
    el('p', { text: 'Étendue : cases ' + map.low + ' à ' + map.high + ' · ' + map.distinct
      + ' cases différentes. Les cases dorées sont réellement présentes dans ta tablature.', class: 'muted' }),
    el('div', { class: 'tab302-row', attrs: { role: 'list', 'aria-label': 'Cases 0 à 14' } },
      map.hits.map((hit, fret) => el('span', {
        text: String(fret), class: hit ? 'hit' : '',
        attrs: { role: 'listitem', 'aria-label': 'Case ' + fret + (hit ? ' jouée' : ' non jouée') },
      }))),
    el('ul', { class: 'tab302-groups' }, map.groups.map((group) => el('li', { text: group }))),
  ]);
}

export function tab28Stats(): void {
  text('tab28VarietyStatus', tab28StatsLine(tab26Riff.steps));
  tab302RenderFretMap();
}

function applyGenerated(riff: Riff, first: number): void {
  tab26Selection.step = first;
  tab26Selection.string = lowestString(riff.steps[first]);
  tab26MarkEdited();
  tab26ApplyRiff();
}

export function tab27GenerateSolo(): void {
  const settings = tab28Settings();
  if (!settings) return;
  const hasNotes = tab26Riff.steps.some((step) => step.notes.some((fret) => fret !== null));
  if (hasNotes && !confirmAction('Remplacer la tablature actuelle par ce solo ? Enregistre ton riff avant de continuer.')) return;
  tab26Stop(false);
  const solo = tab27BuildSolo(settings, expression(), soloRandom.next);
  if (!solo) {
    status('Pas de notes jouables avec cette gamme et ce capodastre.');
    return;
  }
  plan = solo.plan;
  const bpm = composerTiming() ? composerTempo() : TAB28_STYLES[settings.style].bpm;
  tab26ReplaceRiff({ name: 'Solo ' + TAB28_STYLES[settings.style].name + ' en ' + TAB28_KEY_NAMES[settings.key], bpm, steps: solo.steps });
  tab28Meta = { settings, riff: tab26Riff, plan };
  applyGenerated(tab26Riff, 0);
  setLoop(tab26Riff.steps.length);
  fillBars(settings.bars);
  tab28Stats();
  const B = settings.bars;
  text('tab30ArcStatus', '✓ ' + B + ' mesures : ' + ['thème', 'développement', 'montée', 'résolution'].join(' → ')
    + '. Expressivité appliquée aux attaques et aux tenues.');
  status('✓ ' + B + ' mesures structurées : motif, réponse, contraste et résolution sur '
    + settings.chords.map((chord) => chordName(chord)).join(' – ') + '. Écoute « Solo + accompagnement » !');
  tab29UpdateSource();
}

export function tab28RegenerateBar(): void {
  const bar = Number(select('tab28Bar')?.value);
  const meta = tab28Meta;
  if (!meta || !plan || meta.riff !== tab26Riff || !(bar >= 0 && bar < meta.settings.bars)
    || tab26Riff.steps.length !== 4 * meta.settings.bars) {
    status('Génère d’abord un solo avec ces paramètres. Cette fonction modifie une seule mesure de ce solo.');
    return;
  }
  if (!confirmAction('Regénérer seulement la mesure ' + (bar + 1) + ' ? Les autres mesures seront conservées.')) return;
  tab26Stop(false);
  const steps = tab28RebuildBar(meta.settings, tab26Riff.steps, bar, plan, expression(), soloRandom.next);
  if (!steps) return;
  tab26Riff.steps.splice(4 * bar, 4, ...steps);
  applyGenerated(tab26Riff, 4 * bar);
  tab28Stats();
  status('✓ Mesure ' + (bar + 1) + ' renouvelée. Le reste du solo est intact.');
}

/** Brings the composer's chords, key and mode into the generator; `say` is the status line of the button used. */
export function tab28ImportStudio(say = status): void {
  const chords = composerProgression().filter((entry) => !k33IsRest(entry));
  if (!chords.length) {
    say('Aucun accord dans Composer. Crée une progression avant de l’importer.');
    return;
  }
  const field = input('tab28Chords');
  if (field) field.value = composerProgression().map((entry) => (k33IsRest(entry) ? 'Silence' : chordName(entry))).join(' – ').slice(0, TAB28_CHORDS_MAX);
  const key = select('tab27Key');
  if (key) key.value = String(tonic);
  const scale = select('tab27Scale');
  if (scale) scale.value = mode === 'major' ? 'major' : 'minor';
  setChordSource('composer');
  say('✓ Accords de Composer importés. Génère un solo puis lance « Solo + accompagnement ».');
}

const backingStatus = statusLine('tab29Status');

/** The accompaniment panel's import: the generator's import, told on the panel's own line. */
export function tab29SendComposer(): void {
  if (composerProgression().length === 0) {
    backingStatus('Composer ne contient pas encore de progression.');
    return;
  }
  tab28ImportStudio(backingStatus);
}

/** The accompaniment's chord source lives with the player; its own change handler saves it. */
function setChordSource(value: 'composer' | 'solo'): void {
  const source = select('tab29ChordSource');
  if (!source || source.value === value) return;
  source.value = value;
  source.dispatchEvent(new Event('change'));
}

function showExpression(): void {
  const settings = tab30Settings();
  const arc = select('tab30Arc');
  if (arc) arc.value = settings.arc;
  const zone = select('tab30FretZone');
  if (zone) zone.value = settings.position;
  for (const [id, value] of [['tab30Emotion', settings.emotion], ['tab30Vibrato', settings.vibrato]] as const) {
    const range = input(id);
    if (range) range.value = String(value);
    text(id + 'Value', value + ' %');
  }
}

function readExpression(): void {
  const arc = select('tab30Arc')?.value;
  const zone = select('tab30FretZone')?.value;
  const current = tab30Settings();
  tab30Save({
    ...current,
    arc: isSoloArc(arc) ? arc : current.arc,
    position: isFretZone(zone) ? zone : current.position,
    emotion: Number(input('tab30Emotion')?.value ?? current.emotion),
    vibrato: Number(input('tab30Vibrato')?.value ?? current.vibrato),
  });
  showExpression();
}

function fillControls(): void {
  const put = (id: string, entries: [string, string][], value: string) => {
    const control = select(id);
    if (!control) return;
    fill(control, options(entries));
    control.value = value;
  };
  put('tab27Key', TAB27_KEY_LABELS.map((label, pc) => [String(pc), label]), '9');
  put('tab27Scale', Object.entries(TAB27_SCALES).map(([value, scale]) => [value, scale.label]), 'minorPent');
  put('tab27Mood', Object.entries(TAB28_STYLES).map(([value, style]) => [value, style.label]), 'rock');
  put('tab28Level', Object.entries(TAB28_LEVELS), 'intermediate');
  put('tab30Arc', Object.entries(TAB30_ARCS), 'story');
  put('tab30FretZone', Object.entries(TAB30_ZONES), 'travel');
}

/** Wires Solo Creator; called by the Tab Lab's setup. */
export function tab27Setup(): void {
  const on = (id: string, type: string, run: () => void) => byId(id)?.addEventListener(type, run);
  fillControls();
  tab30Init();
  showExpression();
  fillBars(8);
  on('tab27Generate', 'click', tab27GenerateSolo);
  on('tab28Regenerate', 'click', tab28RegenerateBar);
  on('tab28UseStudio', 'click', () => tab28ImportStudio());
  on('tab29SendComposer', 'click', tab29SendComposer);
  on('tab28Chords', 'input', () => {
    setChordSource('solo');
    tab29UpdateSource();
  });
  on('tab28Variation', 'input', () => text('tab28VariationValue', (input('tab28Variation')?.value ?? '75') + ' %'));
  for (const id of ['tab30Arc', 'tab30FretZone', 'tab30Emotion', 'tab30Vibrato']) on(id, 'input', readExpression);
  tab26GridRedrawn.add(tab302RenderFretMap);
  tab29SetGeneratedChords(() => tab28Meta?.settings.chords ?? null);
  tab29UpdateSource();
}
