// The Academy workspace: the course overview, the lesson list and the open lesson with its practice area.
import './academy.css';
import { byId, confirmAction, el, fill, statusLine } from '../core/dom';
import { notationRedraw } from '../core/hooks';
import { readStored, registerCleaner, writeStored } from '../core/storage';
import { registerEnter, registerStop, runStop } from '../core/workspace-hooks';
import { k49NotationText } from '../theory/notation-text';
import { addChordFrameSink, listenToPitches, microphoneStatus, onMicrophoneReleased, tunerStart, tunerStop } from '../tuner/public';
import { ACADEMY_LESSON_COUNT, ACADEMY_LESSONS } from './academy-lessons';
import { academyPracticeArea, type PracticeArea } from './academy-practice';
import { k473CreateSequence } from './academy-sequence-run';
import {
  ACADEMY_KEY, academyDefaults, academyMarkDone, academyOverview, academySelect, academyStatus, cleanAcademyState,
  type AcademyInstrument, type AcademyState,
} from './academy-state';
import { workspaceShown } from '../core/navigation';

registerCleaner(ACADEMY_KEY, cleanAcademyState);

let academyState: AcademyState = academyDefaults();
/** The Academy hears the shared microphone's pitches only while this is set. */
let academyMicActive = false;
let practice: PracticeArea = {};

const say = statusLine('academyFeedback');
const STORAGE_FAILED = 'Stockage local indisponible. Exporte une sauvegarde complète pour conserver ton travail.';
const BADGES = { verified: 'Vérifiée au micro', done: 'Pratiquée', new: 'À découvrir' } as const;
const LIST_NOTES = { verified: ' · vérifiée au micro', done: ' · pratiquée', new: '' } as const;
const NO_CONFIRM = new Set(['quiz', 'mic', 'tap', 'sequence']);

const visible = (): boolean => workspaceShown('academy');

/** Stores the course; a refused write is said on the feedback line, never hidden behind a success. */
export function academyPersist(): boolean {
  const saved = writeStored(ACADEMY_KEY, academyState);
  if (!saved) say(STORAGE_FAILED);
  return saved;
}

/** Stores, then redraws; the storage sentence is written after the redraw has emptied the feedback. */
function persistAndRender(): boolean {
  const saved = writeStored(ACADEMY_KEY, academyState);
  academyRender();
  if (!saved) say(STORAGE_FAILED);
  return saved;
}

/** Each listen takes a ticket; only the Academy's own stop makes it stale. */
let listenTicket = 0;

/** True when listening, false when the microphone did not start, null when a stop came first. */
async function academyListen(): Promise<boolean | null> {
  const mine = ++listenTicket;
  academyMicActive = true;
  if (!microphoneStatus.running) await tunerStart();
  // A failed start closes the microphone, which also clears the listening flag: that is a failure
  // to report, not a stop.
  if (mine !== listenTicket) return null;
  academyMicActive = microphoneStatus.running;
  return microphoneStatus.running;
}

/** True while one of the Academy's checks listens; the workshops then leave the microphone alone. */
export const academyListening = (): boolean => academyMicActive;

/** Switches the Academy's listening off and stops the microphone it was using. */
function academyMicOff(): void {
  listenTicket++;
  if (!academyMicActive) return;
  academyMicActive = false;
  if (microphoneStatus.running || microphoneStatus.starting) tunerStop(true);
}

export function academyHearPitch(hz: number): void {
  if (!academyMicActive || !visible()) return;
  practice.hear?.(hz);
}

/** Ends the open lesson's exercise (which stops the microphone it used), then any other listening. */
function academyStopPractice(): void {
  practice.stop?.();
  academyMicOff();
}

export function academyGo(index: number): void {
  runStop('workshopMicrophone');
  academyStopPractice();
  academyState = academySelect(academyState, index);
  persistAndRender();
}

/** Marks the open lesson practised (or verified); false when the progress could not be stored. */
export function academyComplete(verified: boolean): boolean {
  academyState = academyMarkDone(academyState, verified);
  const saved = persistAndRender();
  if (saved) say(verified ? '✓ Exercice réussi, résultat mesuré !' : '✓ Leçon marquée comme pratiquée. Continue à ton rythme.');
  return saved;
}

export function academyRestart(): void {
  if (!confirmAction('Recommencer le parcours Academy ? Cela effacera uniquement sa progression sur cet appareil.')) return;
  academyState = academyDefaults();
  academyStopPractice();
  persistAndRender();
}

function renderOverview(): void {
  const overview = academyOverview(academyState, k49NotationText);
  fill(byId('academyProgressText')!, [overview.text]);
  fill(byId('academyNextHint')!, [overview.hint]);
  byId('academyProgressFill')!.style.width = `${overview.percent}%`;
  byId('academyProgressBar')!.setAttribute('aria-valuenow', String(overview.percent));
}

function renderList(): void {
  const list = byId('academyLessonList')!;
  fill(list, ACADEMY_LESSONS.map((lesson, i) => {
    const status = academyStatus(academyState, i);
    const current = i === academyState.selected;
    return el('li', {}, [el('button', {
      class: `academy-item ${status}${current ? ' current' : ''}`,
      attrs: { type: 'button', 'aria-current': current ? 'step' : undefined },
      on: { click: () => academyGo(i) },
    }, [
      el('span', { class: 'academy-item-no', attrs: { 'aria-hidden': status === 'new' ? undefined : 'true' }, text: status === 'new' ? String(i + 1) : '✓' }),
      el('span', { class: 'academy-item-text' }, [
        el('strong', { text: k49NotationText(lesson.title) }),
        el('small', { text: lesson.duration + LIST_NOTES[status] }),
      ]),
    ])]);
  }));
  // Scrolls the list only, never the page.
  const item = list.querySelector<HTMLElement>('[aria-current="step"]');
  if (item && list.scrollHeight > list.clientHeight) {
    const top = item.offsetTop - list.offsetTop;
    if (top < list.scrollTop || top + item.offsetHeight > list.scrollTop + list.clientHeight) list.scrollTop = top - 8;
  }
}

function renderLesson(): void {
  const index = academyState.selected;
  const lesson = ACADEMY_LESSONS[index];
  const status = academyStatus(academyState, index);
  fill(byId('academyLessonCounter')!, [`Leçon ${index + 1} sur ${ACADEMY_LESSON_COUNT} · ${lesson.duration}`]);
  const badge = byId('academyLessonBadge')!;
  badge.textContent = BADGES[status];
  badge.className = `academy-badge ${status}`;
  fill(byId('academyLessonTitle')!, [k49NotationText(lesson.title)]);
  fill(byId('academyLessonGoal')!, [k49NotationText(lesson.goal)]);
  fill(byId('academyLessonSteps')!, lesson.steps.map((step, i) => el('li', {}, [
    el('span', { class: 'academy-step-no', text: `${i + 1}.` }), ` ${k49NotationText(step)}`,
  ])));

  const area = byId('academyPractice')!;
  const tools = byId('academyTools')!;
  practice.stop?.();
  fill(area, []);
  fill(tools, []);
  say('');
  practice = academyPracticeArea({
    lesson, area, tools,
    instrument: academyState.instrument,
    setInstrument: (value: AcademyInstrument) => {
      academyState = { ...academyState, instrument: value };
      academyPersist();
    },
    say,
    complete: academyComplete,
    listen: academyListen,
    stopListening: academyMicOff,
    now: () => performance.now(),
  });

  byId<HTMLButtonElement>('academyPrev')!.disabled = index === 0;
  byId<HTMLButtonElement>('academyNext')!.disabled = index === ACADEMY_LESSON_COUNT - 1;
  const confirm = byId<HTMLButtonElement>('academyConfirm')!;
  confirm.hidden = NO_CONFIRM.has(lesson.type);
  confirm.textContent = lesson.type === 'tuner' ? 'J’ai accordé ma guitare (sans vérification automatique)' : 'J’ai pratiqué cette leçon';
}

export function academyRender(): void {
  if (!byId('academyPractice')) return;
  renderOverview();
  renderList();
  renderLesson();
}

export function academySetup(): void {
  academyState = readStored(ACADEMY_KEY, cleanAcademyState, academyDefaults());
  byId('academyPrev')?.addEventListener('click', () => academyGo(academyState.selected - 1));
  byId('academyNext')?.addEventListener('click', () => academyGo(academyState.selected + 1));
  byId('academyConfirm')?.addEventListener('click', () => void academyComplete(false));
  byId('academyRestart')?.addEventListener('click', academyRestart);
  (window as Window & { k473CreateSequence?: typeof k473CreateSequence }).k473CreateSequence = k473CreateSequence;
  listenToPitches('academyHearPitch', academyHearPitch);
  // Whoever closes the microphone ends the Academy's listening too.
  onMicrophoneReleased(() => {
    academyMicActive = false;
    practice.released?.();
  });
  addChordFrameSink(() => (academyMicActive && visible() && practice.chordFrame) || null);
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) practice.hidden?.();
  });
  window.addEventListener('pagehide', () => practice.hidden?.());
  registerStop('academy', academyStopPractice);
  // Drawn on every entry; a change of notation shows at once only while the Academy is in sight.
  registerEnter('academy', academyRender);
  notationRedraw.add(() => {
    if (visible()) academyRender();
  });
}
