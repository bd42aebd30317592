// The chord builder tab: six string selectors, the recognised chord, the diagram and the favourites.
import { midiHz } from '../audio/midi';
import { playFreq } from '../audio/voices';
import { addChord, composerProgression, composerStatus, MAX_PROG } from '../composer/public';
import { byId, el, fill, statusLine } from '../core/dom';
import { setMarkup } from '../core/markup';
import { capo, setCapo } from '../theory/capo';
import type { Chord } from '../theory/chords';
import { k482MiniNeck } from '../theory/mini-neck';
import { chordName } from '../theory/names';
import { showWorkspace, workspaceShown } from '../core/navigation';
import { createChordListener, openLesson, type ChordListener } from '../learning/public';
import { LESSONS } from '../theory/lessons';
import { toneLine } from '../core/tone-line';
import { voicingOptions } from '../theory/voicings';
import type { NamedVoicing } from '../audio/chord-inspector';
import { labBuilderText, labRecognize, labSounding } from './chord-recognition';
import { DEFAULT_SHAPE, favouriteId, LAB_MAX_FAVOURITES, type LabShape } from './lab-state';
import { LAB_FRETS } from './lab-tables';
import { labPersist, labState } from './lab-store';

const STRING_LABELS = ['Mi grave', 'La', 'Ré', 'Sol', 'Si', 'Mi aigu'];
const MATCHES_SHOWN = 8;
const STRUM_GAP = 0.095;
const STRUM_SECONDS = 1.05;

const builderInfo = statusLine('labBuilderInfo');
const micLine = toneLine('labMicStatus');
const MIC_INVITE = 'Gratte le doigté affiché : trois lectures concordantes le valident. Aucun son n’est enregistré.';

const shapeText = (shape: readonly (number | null)[]) => shape.map((v) => (v === null ? '×' : v)).join('–');

/** The page's select for string `s`, low Mi first. */
const stringSelect = (s: number) => byId<HTMLSelectElement>(`labString${s}`);

function firstMatch(): Chord | undefined {
  return labRecognize(labState.builder, capo)[0];
}

let listener: ChordListener | null = null;
/** The fingering and capo being listened to: any change ends the listening. */
let heardKey = '';

/** The builder's fingering as the chord check reads it; null when no string sounds. */
function builderVoicing(): NamedVoicing | null {
  if (labState.builder.every((fret) => fret === null)) return null;
  const chord = firstMatch();
  return { name: chord ? chordName(chord) : 'ce doigté', voicing: { shape: [...labState.builder], capo } };
}

/** The lesson chords at their first position, to name what sounds instead. */
function lessonLibrary(): NamedVoicing[] {
  return LESSONS.flatMap((lesson) => {
    const shape = voicingOptions(lesson)[0]?.shape;
    return shape ? [{ name: chordName(lesson), voicing: { shape, capo } }] : [];
  });
}

function renderListening(): void {
  const key = `${shapeText(labState.builder)}_${capo}`;
  if (key !== heardKey) {
    listener?.stop(false);
    micLine(MIC_INVITE);
    heardKey = key;
  }
  listener?.reset();
}

export function renderBuilder(): void {
  labState.builder.forEach((fret, s) => {
    const select = stringSelect(s);
    if (select) select.value = fret === null ? 'x' : String(fret);
  });
  builderInfo(labBuilderText(labState.builder, capo, chordName));
  const matches = labRecognize(labState.builder, capo);
  const list = byId('labMatches');
  if (list) fill(list, matches.slice(0, MATCHES_SHOWN).map((chord) => el('li', { text: chordName(chord) })));
  const diagram = byId('labBuilderDiagram');
  if (diagram) setMarkup(diagram, k482MiniNeck(labState.builder, null, { label: 'Doigté personnalisé', capo, numberMode: 'fret' }));
  const add = byId<HTMLButtonElement>('labAddStudio');
  if (add) add.disabled = matches.length === 0 || composerProgression().length >= MAX_PROG;
  renderFavourites();
  renderListening();
}

function setShape(shape: readonly (number | null)[]): void {
  labState.builder = [...shape];
  labPersist();
  renderBuilder();
}

function listen(): void {
  labSounding(labState.builder, capo).forEach((midi, i) => playFreq(midiHz(midi), i * STRUM_GAP, STRUM_SECONDS));
  const chord = firstMatch();
  builderInfo(`♫ Écoute des cordes jouées du grave vers l’aigu. ${chord ? `Accord : ${chordName(chord)}` : ''}`);
}

function saveFavourite(): void {
  const shape = labState.builder;
  if (shape.every((v) => v === null)) return builderInfo('Sélectionne au moins une corde avant de mémoriser.');
  const id = favouriteId(shape, capo);
  if (labState.favorites.some((f) => f.id === id)) return builderInfo('Ce doigté est déjà dans les favoris.');
  if (labState.favorites.length >= LAB_MAX_FAVOURITES) return builderInfo('Maximum : 60 doigtés favoris.');
  const chord = firstMatch();
  const before = labState.favorites;
  labState.favorites = [{ shape: [...shape], capo, label: chord ? chordName(chord) : 'Accord à identifier', id }, ...before];
  if (!labPersist()) {
    labState.favorites = before;
    return builderInfo('Stockage plein : ce doigté n’a pas été enregistré dans les favoris.');
  }
  renderFavourites();
  builderInfo('★ Doigté enregistré dans les favoris.');
}

function addToStudio(): void {
  const chord = firstMatch();
  if (!chord || !addChord({ root: chord.root, quality: chord.quality })) return;
  showWorkspace('studio');
  composerStatus([`${chordName(chord)} ajouté depuis le créateur d’accords.`]);
}

function removeFavourite(index: number): void {
  labState.favorites = labState.favorites.filter((_, i) => i !== index);
  labPersist();
  renderFavourites();
}

function renderFavourites(): void {
  const list = byId('labFavorites');
  if (!list) return;
  const rows = labState.favorites.map((fav, index) =>
    el('li', {}, [
      el('strong', { text: fav.label }),
      el('span', { class: 'muted', text: `${fav.capo > 0 ? `Capo ${fav.capo} · ` : ''}${shapeText(fav.shape)}` }),
      el('button', {
        text: 'Voir', attrs: { type: 'button', 'aria-label': `Voir le doigté ${fav.label}` },
        on: { click: () => showFavourite(fav.shape, fav.capo) },
      }),
      el('button', {
        text: '×', attrs: { type: 'button', title: 'Supprimer le favori', 'aria-label': `Supprimer le favori ${fav.label}` },
        on: { click: () => removeFavourite(index) },
      }),
    ]));
  fill(list, rows.length ? rows : [el('li', { class: 'muted', text: 'Aucun favori pour le moment.' })]);
}

/** Set by the lab's view: shows a tab. */
let showTab: (name: 'chord') => void = () => {};

function showFavourite(shape: LabShape, favouriteCapo: number): void {
  labState.builder = [...shape];
  labPersist();
  setCapo(favouriteCapo);
  showTab('chord');
}

function stringSelector(s: number): HTMLElement {
  const options = [
    el('option', { text: '×', attrs: { value: 'x' } }),
    el('option', { text: '○', attrs: { value: '0' } }),
    ...Array.from({ length: LAB_FRETS }, (_, i) => el('option', { text: String(i + 1), attrs: { value: String(i + 1) } })),
  ];
  const select = el('select', { attrs: { id: `labString${s}` } }, options);
  select.addEventListener('change', () => {
    const shape = [...labState.builder];
    shape[s] = select.value === 'x' ? null : Number(select.value);
    setShape(shape);
  });
  return el('label', {}, [STRING_LABELS[s], select]);
}

/** The builder's first recognised chord, opened as its lesson. */
function learnChord(): void {
  const chord = firstMatch();
  if (!chord) return builderInfo('Accord non identifié. Essaie une autre position.');
  const index = LESSONS.findIndex((lesson) => lesson.root === chord.root && lesson.quality === chord.quality);
  if (index < 0) return builderInfo(`${chordName(chord)} n’est pas dans les 32 leçons. Tu peux cependant l’ajouter au Studio.`);
  openLesson(index);
}

export function wireBuilder(show: (name: 'chord') => void): void {
  showTab = show;
  const strings = byId('labStrings');
  if (strings) fill(strings, STRING_LABELS.map((_, s) => stringSelector(s)));
  byId('labExample')?.addEventListener('click', () => setShape(DEFAULT_SHAPE));
  byId('labMuteAll')?.addEventListener('click', () => setShape([null, null, null, null, null, null]));
  byId('labListen')?.addEventListener('click', listen);
  byId('labSaveFavorite')?.addEventListener('click', saveFavourite);
  byId('labAddStudio')?.addEventListener('click', addToStudio);
  byId('dash21BuilderLearn')?.addEventListener('click', learnChord);
  const mic = (listener = createChordListener({
    slot: 'labMicrophone',
    startId: 'labMicCheck',
    stopId: 'labMicStop',
    strings: () => byId('labMicStrings'),
    say: micLine,
    target: builderVoicing,
    library: lessonLibrary,
    shown: () => workspaceShown('lab') && byId('labPageChord')?.hidden === false && document.visibilityState === 'visible',
    validated: () => undefined,
  }));
  byId('labMicCheck')?.addEventListener('click', () => {
    if (builderVoicing()) void mic.start();
    else micLine('Sélectionne au moins une corde avant que je t’écoute.', 'warn');
  });
  byId('labMicStop')?.addEventListener('click', () => mic.stop());
}
