// The reference's scales tab: a scale drawn over twelve frets, every note playable from the keyboard.
import { nameStartingWith } from '../core/accessible-name';
import { midiHz } from '../audio/midi';
import { playFreq } from '../audio/voices';
import type { Mode } from '../core/config';
import { byId, statusLine } from '../core/dom';
import { openEntry, showWorkspace } from '../core/navigation';
import { capo } from '../theory/capo';
import { setMode, setTonic } from '../theory/key-state';
import { k482English } from '../theory/names';
import { k482Notation } from '../theory/notation';
import { k481NeckVisual, NECK_12, svg } from '../views/neck-visual';
import { mod } from '../theory/pitch';
import { referenceLinks } from '../theory/reference-links';
import { fromLetterName, plainestScale, spelledName, type Spelling } from '../theory/tone-spelling';
import {
  K47_SCALE_STEPS, labScaleType, learnableScale, SCALE_FRETS, scaleNeckNotes, scaleRun, scaleType, type ScaleNote,
} from '../theory/scale-types';

const STEP_GAP = 0.32;
const STEP_LENGTH = 0.28;
const OCTAVE_LENGTH = 0.48;
const NOTE_LENGTH = 0.42;
const ROOT_FILL = '#f3d27a';
const TONE_FILL = '#b0793f';
const FRENCH_STRINGS = ['Mi', 'Si', 'Sol', 'Ré', 'La', 'Mi'];
const LETTER_STRINGS = ['E', 'B', 'G', 'D', 'A', 'E'];

const writeStatus = statusLine('k47ScaleStatus');

function chosen(): { root: number; type: ReturnType<typeof scaleType> } {
  const root = mod(Number(byId<HTMLSelectElement>('k47ScaleRoot')?.value) || 0);
  return { root, type: scaleType(byId<HTMLSelectElement>('k47ScaleType')?.value ?? '') };
}

/** The chosen scale's notes as written, one letter per degree. */
function spelled(): Spelling[] {
  const { root, type } = chosen();
  return plainestScale(root, type.steps);
}

function spellingOf(pc: number): Spelling {
  return spelled().find((note) => note.pc === mod(pc)) ?? fromLetterName(k482English(pc));
}

function summary(): string {
  const { type } = chosen();
  return `${spelledName(spelled()[0])} · ${type.label} · ${type.steps.length} notes.`;
}

function noteText(note: ScaleNote, separator: string): string {
  return `${spelledName(spellingOf(note.pc))} · corde ${note.string}${separator}case ${note.fret}`;
}

function playScaleNote(note: ScaleNote): void {
  playFreq(midiHz(note.midi), 0, NOTE_LENGTH);
  writeStatus(`${noteText(note, ', ')}${capo ? ` (capo ${capo})` : ''}`);
}

function noteButton(note: ScaleNote): SVGGElement {
  const group = svg('g', { class: 'k47-scale-note', role: 'button', tabindex: 0, 'aria-label': nameStartingWith(k482English(note.pc), noteText(note, ' · ')) });
  group.append(
    svg('circle', { cx: note.x, cy: note.y, r: 15, fill: note.isRoot ? ROOT_FILL : TONE_FILL, class: note.isRoot ? 'k47-root' : 'k47-tone' }),
    svg('text', { x: note.x, y: note.y + 4, 'text-anchor': 'middle', 'font-size': 12, 'font-weight': 700, fill: '#1d140c' }, spelledName(spellingOf(note.pc), 'en')),
  );
  group.addEventListener('click', () => playScaleNote(note));
  group.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' && event.key !== ' ') return;
    event.preventDefault();
    playScaleNote(note);
  });
  return group;
}

function drawNeck(root: number, type: ReturnType<typeof scaleType>): void {
  const neck = byId('k47ScaleNeck') as unknown as SVGSVGElement | null;
  if (!neck) return;
  neck.replaceChildren();
  k481NeckVisual(neck, 'k47ScaleNeck', NECK_12);
  for (let fret = 1; fret <= SCALE_FRETS; fret++) {
    neck.append(svg('text', { x: NECK_12.nut + (fret - 0.5) * NECK_12.spacing, y: 240, 'text-anchor': 'middle', class: 'k47-fret-number' }, fret));
  }
  const strings = k482Notation === 'en' ? LETTER_STRINGS : FRENCH_STRINGS;
  strings.forEach((name, row) => {
    neck.append(svg('text', { x: 30, y: NECK_12.firstY + row * NECK_12.stringSpacing + 4, 'text-anchor': 'middle', class: 'k47-string-name' }, name));
  });
  for (const note of scaleNeckNotes(root, type, capo)) neck.append(noteButton(note));
}

export function k47RenderScales(): void {
  const { root, type } = chosen();
  const list = byId('k47ScaleNotes');
  if (list) list.textContent = spelled().map((note) => spelledName(note)).join(' · ');
  writeStatus(summary());
  drawNeck(root, type);
  const learn = byId<HTMLButtonElement>('k47ScaleToLearn');
  if (learn) {
    learn.disabled = !learnableScale(type.value);
    learn.title = learn.disabled ? 'Cette gamme peut être étudiée ici ou dans Guitar Lab' : 'Travailler cette gamme dans Apprendre';
  }
}

function playScale(): void {
  const { root, type } = chosen();
  const run = scaleRun(root, type);
  run.forEach((midi, i) => playFreq(midiHz(midi), i * STEP_GAP, i === run.length - 1 ? OCTAVE_LENGTH : STEP_LENGTH));
}

function toLab(): void {
  const { root, type } = chosen();
  if (referenceLinks.scaleToLab) referenceLinks.scaleToLab(root, labScaleType(type.value));
  else openEntry('lab', 'neck');
}

function toLearn(): void {
  const { root, type } = chosen();
  if (!learnableScale(type.value)) return;
  const mode: Mode = type.value;
  if (referenceLinks.scaleToLearn) referenceLinks.scaleToLearn(root, mode);
  else {
    setTonic(root);
    setMode(mode);
    showWorkspace('learn');
  }
}

export function scaleTypeOptions(): [string, string][] {
  return K47_SCALE_STEPS.map((type) => [type.value, type.label]);
}

export function wireScales(): void {
  for (const id of ['k47ScaleRoot', 'k47ScaleType']) byId(id)?.addEventListener('change', k47RenderScales);
  byId('k47ScalePlay')?.addEventListener('click', playScale);
  byId('k47ScaleToLab')?.addEventListener('click', toLab);
  byId('k47ScaleToLearn')?.addEventListener('click', toLearn);
}
