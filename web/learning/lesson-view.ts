// The chords topic: catalogue, lesson detail with its positions and neck, the quiz and the progress.
import { playChord } from '../audio/chord-preview';
import { addChord, composerStatus } from '../composer/public';
import { byId, el, fill, statusLine } from '../core/dom';
import { setMarkup } from '../core/markup';
import { showWorkspace, smoothBehavior, workspaceShown } from '../core/navigation';
import { capo } from '../theory/capo';
import type { Chord } from '../theory/chords';
import { diagram } from '../theory/diagram';
import { renderFretboard } from '../views/fretboard';
import { chordName } from '../theory/names';
import { k49NotationText } from '../theory/notation-text';
import { positionDescription } from '../theory/position-description';
import { noteOfChord } from '../theory/tone-spelling';
import { changePosition, currentPosition, getPositionIndex } from '../theory/positions';
import { voicingOptions } from '../theory/voicings';
import type { NamedVoicing } from '../audio/chord-inspector';
import { createChordListener, type ChordListener, type ChordListenerParts } from './chord-listening';
import { lessonDone, lessonMicVerified, markMastered, markMicVerified, masteredCount } from './lesson-progress';
import { toneLine } from '../core/tone-line';
import {
  catalogCountText, filterLessons, GROUP_FILTERS, GROUP_NAMES, LESSON_COUNT, LESSONS, quizChoices, quizInfo, scoreText,
  stringsText,
} from '../theory/lessons';
import { currentLesson, learn, setLessonIndex } from './learn-state';

/** Where the drill and the songwriter plug in; each button stays hidden until its link is there. */
export const lessonLinks: {
  /** The chord-change drill on these two lessons (indices into the catalogue). */
  toCoach?: (a: number, b: number) => void;
  /** Appends the chord to the song's last section; says why not when it could not, for the lesson's feedback line. */
  toSong?: (chord: Chord) => string | undefined;
} = {};

const feedback = statusLine('quizFeedback');
const micLine = toneLine('lessonMicStatus');
const MIC_INVITE = 'Gratte l’accord du diagramme : trois lectures concordantes le valident. Aucun son n’est enregistré.';
const MIC_MARK = 'Vérifiée au micro';
const NO_POSITION_FINGERS = 'Aucune position complète vérifiée.';
const FINGERS =
  'Doigtés indicatifs : 1 index · 2 majeur · 3 annulaire · 4 auriculaire. Ligne dorée = barré.';
const CAPO_NOTE =
  ' Avec le capo, suis les cases et les doigts du diagramme : ce conseil initial est formulé pour la guitare sans capo.';

const label = (index: number) => k49NotationText(LESSONS[index].label);
const setText = (id: string, text: string) => {
  const node = byId(id);
  if (node) node.textContent = text;
};

function catalogButton(index: number): HTMLButtonElement {
  const item = LESSONS[index];
  const chord = { root: item.root, quality: item.quality };
  const current = index === learn.lessonIndex;
  const picture = el('span', { class: 'learn-card-diagram', attrs: { 'aria-hidden': 'true' } });
  setMarkup(picture, diagram(chord));
  return el(
    'button',
    {
      class: `learn-card${current ? ' selected' : ''}${lessonDone(index) ? ' done' : ''}`,
      attrs: { type: 'button', title: `Étudier ${item.label}`, 'aria-pressed': String(current) },
      on: { click: () => openFromCatalog(index) },
    },
    [
      el('strong', { class: 'learn-card-name', text: chordName(chord) }),
      lessonDone(index) && el('span', { class: 'learn-card-done', text: '✓', attrs: { role: 'img', 'aria-label': 'maîtrisé' } }),
      picture,
      el('span', { class: 'learn-card-label', text: label(index) }),
      el('span', { class: 'learn-card-group muted', text: GROUP_NAMES[item.group] }),
    ],
  );
}

export function updateLearnCatalog(): void {
  const shown = filterLessons(learn.learnGroup, learn.learnQuery, (item) => chordName(item));
  setText('catalogCount', catalogCountText(shown.length));
  for (const button of document.querySelectorAll<HTMLButtonElement>('#lessonGroupFilters [data-group]')) {
    const active = button.dataset.group === learn.learnGroup;
    button.classList.toggle('primary', active);
    button.setAttribute('aria-pressed', String(active));
  }
  const catalog = byId('lessonCatalog');
  if (!catalog) return;
  fill(
    catalog,
    shown.length
      ? shown.map(catalogButton)
      : [el('p', { class: 'muted', text: 'Aucun accord trouvé. Essaie un autre nom ou un autre parcours.' })],
  );
}

function openFromCatalog(index: number): void {
  setLessonIndex(index);
  renderLesson();
  byId('lessonDetail')?.scrollIntoView({ behavior: smoothBehavior(), block: 'start' });
}

function renderPositions(chord: Chord): void {
  const count = voicingOptions(chord).length;
  setText('lessonPositionLabel', `Position ${count ? getPositionIndex(chord) + 1 : 0} / ${count}`);
  setText('lessonPositionInfo', positionDescription(chord));
  for (const id of ['lessonPositionPrev', 'lessonPositionNext']) {
    const arrow = byId<HTMLButtonElement>(id);
    if (arrow) arrow.disabled = count < 2;
  }
  setText('lessonFingerInfo', count ? FINGERS : NO_POSITION_FINGERS);
  const shape = currentPosition(chord)?.shape ?? [null, null, null, null, null, null];
  setText(
    'lessonStrings',
    `Cordes (Mi grave → Mi aigu), cases réelles : ${stringsText(shape, capo)}   (○ = à vide / sur capo, × = ne pas jouer)`,
  );
}

function renderQuiz(index: number): void {
  const { word } = quizInfo(LESSONS[index]);
  const done = lessonDone(index);
  setText('quizQuestion', k49NotationText(`Quelle note est la ${word} de ${LESSONS[index].label} ?`));
  const answers = byId('quizAnswers');
  if (answers) {
    fill(
      answers,
      quizChoices(index).map((pc) =>
        el('button', {
          class: 'learn-answer',
          text: noteOfChord(LESSONS[index], pc),
          attrs: { type: 'button', disabled: done, 'data-pc': pc },
          on: { click: (event) => answerLesson(pc, event.currentTarget as HTMLButtonElement) },
        }),
      ),
    );
  }
  feedback(done ? '✓ Leçon réussie. Tu peux passer à la suivante.' : 'Écoute l’accord et repère la note demandée.');
}

/** The lesson's voicing as it is drawn (position and capo), and the first position of every lesson. */
function lessonVoicing(index: number): NamedVoicing | null {
  const chord = LESSONS[index];
  const shape = (index === learn.lessonIndex ? currentPosition(chord) : voicingOptions(chord)[0])?.shape;
  return shape ? { name: chordName(chord), voicing: { shape, capo } } : null;
}

let listener: ChordListener | null = null;

const listenerParts = (): ChordListenerParts => ({
  slot: 'lessonMicrophone',
  startId: 'lessonMicCheck',
  stopId: 'lessonMicStop',
  strings: () => byId('lessonMicStrings'),
  say: micLine,
  target: () => lessonVoicing(learn.lessonIndex),
  library: () => LESSONS.flatMap((_, i) => lessonVoicing(i) ?? []),
  shown: () => workspaceShown('learn') && learn.learnTopic === 'chords' && document.visibilityState === 'visible',
  validated: () => {
    const saved = markMicVerified(learn.lessonIndex);
    renderProgress();
    if (!saved) micLine('✓ Accord vérifié au micro, mais ta progression n’a pas pu être enregistrée : elle sera perdue au rechargement de la page.', 'warn');
  },
});

function renderProgress(): void {
  setText('lessonMicMark', lessonMicVerified(learn.lessonIndex) ? `✓ ${MIC_MARK}` : '');
  const count = masteredCount();
  setText('quizScore', scoreText(count));
  const fill = byId('learnProgressFill');
  if (fill) fill.style.width = `${Math.round((count / LESSON_COUNT) * 100)}%`;
  byId('learnProgressBar')?.setAttribute('aria-valuenow', String(count));
}

let shownLesson = -1;
let shownPosition: ReturnType<typeof currentPosition> = null;

export function renderLesson(): void {
  const index = learn.lessonIndex;
  const item = LESSONS[index];
  const chord = currentLesson();
  setText('lessonCount', `Leçon ${index + 1} / ${LESSON_COUNT} · ${GROUP_NAMES[item.group]}`);
  setText('lessonName', label(index));
  setText('lessonDescription', k49NotationText(item.tip) + (capo ? CAPO_NOTE : ''));
  const card = byId('lessonDiagram');
  if (card) {
    const picture = el('div');
    setMarkup(picture, diagram(chord));
    fill(card, [el('h3', { text: chordName(chord) }), picture]);
  }
  renderPositions(chord);
  // Another lesson or position: listening ends and the check starts afresh.
  if (index !== shownLesson || currentPosition(chord) !== shownPosition) {
    listener?.stop(false);
    micLine(MIC_INVITE);
  }
  shownLesson = index;
  shownPosition = currentPosition(chord);
  listener?.reset();
  const previous = byId<HTMLButtonElement>('lessonPrevious');
  if (previous) previous.disabled = index === 0;
  setText('lessonNext', index === LESSON_COUNT - 1 ? 'Revenir au début ↺' : 'Suivant →');
  for (const [id, link] of [['dash21LessonCoach', lessonLinks.toCoach], ['dash21LessonWriter', lessonLinks.toSong]] as const) {
    const button = byId(id);
    if (button) button.hidden = !link;
  }
  renderQuiz(index);
  renderProgress();
  renderFretboard('learnFretboard');
  updateLearnCatalog();
}

/** Checks an answer; a right one masters the lesson for good. */
export function answerLesson(pc: number, button?: HTMLButtonElement): void {
  const index = learn.lessonIndex;
  if (lessonDone(index)) return;
  const { answer, word } = quizInfo(LESSONS[index]);
  if (pc !== answer) {
    feedback(`Pas encore ! Réécoute l’accord et recherche sa ${word}.`);
    button?.classList.add('incorrect');
    return;
  }
  const saved = markMastered(index);
  renderLesson();
  feedback(
    `✓ Bonne réponse ! ${label(index)} est maintenant maîtrisé.` +
      (saved ? '' : ' Ta progression n’a pas pu être enregistrée : elle sera perdue au rechargement de la page.'),
  );
}

function addToComposer(): void {
  const index = learn.lessonIndex;
  const added = addChord(currentLesson());
  showWorkspace('studio');
  if (added) composerStatus([`${label(index)} ajouté à ta composition.`]);
}

/** Opens a lesson from another workspace: every lesson listed, no search. */
export function openLesson(index: number): void {
  setLessonIndex(index);
  learn.learnGroup = 'tous';
  learn.learnQuery = '';
  const search = byId<HTMLInputElement>('lessonSearch');
  if (search) search.value = '';
  learn.learnTopic = 'chords';
  showWorkspace('learn');
}

function on(id: string, run: () => void): void {
  byId(id)?.addEventListener('click', run);
}

export function wireLessonControls(): void {
  const filters = byId('lessonGroupFilters');
  if (filters) {
    fill(
      filters,
      GROUP_FILTERS.map(([group, text]) =>
        el('button', {
          text,
          attrs: { type: 'button', 'data-group': group, 'aria-pressed': 'false' },
          on: {
            click: () => {
              learn.learnGroup = group;
              updateLearnCatalog();
            },
          },
        }),
      ),
    );
  }
  const search = byId<HTMLInputElement>('lessonSearch');
  search?.addEventListener('input', () => {
    learn.learnQuery = search.value;
    updateLearnCatalog();
  });
  // The position picker redraws every view of positions, this lesson included.
  on('lessonPositionPrev', () => changePosition(currentLesson(), -1));
  on('lessonPositionNext', () => changePosition(currentLesson(), 1));
  on('lessonListen', () => playChord(currentLesson()));
  on('lessonAdd', addToComposer);
  const mic = (listener = createChordListener(listenerParts()));
  on('lessonMicCheck', () => void mic.start());
  on('lessonMicStop', () => mic.stop());
  on('lessonPrevious', () => {
    if (learn.lessonIndex === 0) return;
    setLessonIndex(learn.lessonIndex - 1);
    renderLesson();
  });
  on('lessonNext', () => {
    setLessonIndex(learn.lessonIndex + 1);
    renderLesson();
  });
  on('dash21LessonCoach', () => lessonLinks.toCoach?.(learn.lessonIndex, (learn.lessonIndex + 1) % LESSON_COUNT));
  on('dash21LessonWriter', () => {
    const refusal = lessonLinks.toSong?.(currentLesson());
    if (refusal) feedback(refusal);
  });
}
