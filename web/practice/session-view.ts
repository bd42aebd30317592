// The guided session panel: four steps the user validates one by one, recorded at the last one.
import { byId, el, fill, statusLine } from '../core/dom';
import { practiceData, updatePractice } from './practice-store';
import { withSession } from './practice-log';
import {
  IDLE_INFO, levelOrDefault, plannedMinutes, plannedSteps, PRACTICE_TASKS, progressPercent, SAVED_INFO,
  sessionInfo, sessionResult, STEP_COUNT, UNSAVED_INFO, type PracticeSession,
} from './sessions';
import { renderPracticeStats } from './stats-view';

const info = statusLine('practiceSessionInfo');
export let practiceSession: PracticeSession | null = null;

const chosenLevel = () => levelOrDefault(byId<HTMLSelectElement>('practiceLevel')?.value);
const chosenMinutes = () => plannedMinutes(byId<HTMLSelectElement>('practiceMinutes')?.value);

function enable(id: string, on: boolean): void {
  const control = byId<HTMLButtonElement | HTMLSelectElement>(id);
  if (control) control.disabled = !on;
}

export function renderPracticeSteps(): void {
  const session = practiceSession;
  const level = session?.level ?? chosenLevel();
  const durations = plannedSteps(session?.planned ?? chosenMinutes());
  const list = byId('practiceSteps');
  if (list) {
    fill(list, PRACTICE_TASKS[level].map((task, i) => {
      const current = session !== null && i === session.done;
      return el('li', {
        class: session && i < session.done ? 'practice-step is-done' : 'practice-step',
        attrs: { 'aria-current': current ? 'step' : undefined },
      }, [
        el('div', {}, [el('strong', { text: `${i + 1}. ${task.name}` }), el('p', { class: 'muted', text: task.tip })]),
        el('span', { class: 'practice-step-minutes', text: `${durations[i]} min` }),
      ]);
    }));
  }
  const percent = progressPercent(session);
  const fillBar = byId('practiceFill');
  if (fillBar) fillBar.style.width = `${percent}%`;
  byId('practiceTrack')?.setAttribute('aria-valuenow', String(percent));
  info(session ? sessionInfo(session) : IDLE_INFO);
  enable('practiceFinish', session !== null);
  for (const id of ['practiceStart', 'practiceLevel', 'practiceMinutes']) enable(id, session === null);
}

export function practiceStart(): void {
  if (practiceSession) return;
  practiceSession = { startedAt: Date.now(), level: chosenLevel(), planned: chosenMinutes(), done: 0 };
  renderPracticeSteps();
}

export function practiceFinishStep(): void {
  const session = practiceSession;
  if (!session) return;
  session.done++;
  if (session.done < STEP_COUNT) {
    renderPracticeSteps();
    return;
  }
  const saved = updatePractice(withSession(practiceData, sessionResult(session, Date.now())));
  practiceSession = null;
  renderPracticeStats();
  renderPracticeSteps();
  info(saved ? SAVED_INFO : UNSAVED_INFO);
}

export function practiceCancel(): void {
  practiceSession = null;
  renderPracticeSteps();
}

export function wireSession(): void {
  byId('practiceLevel')?.addEventListener('change', renderPracticeSteps);
  byId('practiceMinutes')?.addEventListener('change', renderPracticeSteps);
  byId('practiceStart')?.addEventListener('click', practiceStart);
  byId('practiceFinish')?.addEventListener('click', practiceFinishStep);
  byId('practiceCancel')?.addEventListener('click', practiceCancel);
  renderPracticeSteps();
}
