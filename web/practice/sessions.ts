// Guided sessions: four steps per level, their planned minutes, progress and the info line.
import type { PracticeLevel, SessionResult } from './practice-log';

export const PRACTICE_LEVELS: Record<PracticeLevel, string> = {
  beginner: 'Débutant',
  intermediate: 'Intermédiaire',
  advanced: 'Avancé',
};

export interface PracticeStep {
  name: string;
  tip: string;
}

const step = (name: string, tip: string): PracticeStep => ({ name, tip });

export const PRACTICE_TASKS: Record<PracticeLevel, readonly PracticeStep[]> = {
  beginner: [
    step('Échauffement des doigts', 'Joue doucement chaque corde et bouge les doigts sans tension.'),
    step('Révision des accords', 'Choisis deux accords essentiels dans Apprendre et joue-les lentement.'),
    step('Changements en rythme', 'Utilise l’exercice ci-contre à tempo confortable.'),
    step('Jouer une progression', 'Joue Do – Sol – Lam – Fa, ou ta progression du Studio.'),
  ],
  intermediate: [
    step('Échauffement chromatique', 'Enchaîne des notes sur quatre cases à tempo régulier.'),
    step('Barrés et articulations', 'Fais sonner proprement les cordes de Fa et Sim.'),
    step('Enchaînements mesurés', 'Augmente progressivement le tempo sans sacrifier la précision.'),
    step('Progression enrichie', 'Utilise des accords de septième dans ton Studio.'),
  ],
  advanced: [
    step('Échauffement et précision', 'Alterne arpèges, accentuation et déplacement de main.'),
    step('Voicings et extensions', 'Compare plusieurs positions d’un même accord.'),
    step('Transitions rapides', 'Travaille les déplacements sur 4/4 et 6/8.'),
    step('Composition et improvisation', 'Improvisation sur une grille créée dans Studio.'),
  ],
};

export const STEP_COUNT = 4;
export const SESSION_MINUTES = [5, 10, 15, 30] as const;
const STEP_WEIGHTS = [0.2, 0.25, 0.35, 0.2];

export function isLevel(value: unknown): value is PracticeLevel {
  return typeof value === 'string' && Object.hasOwn(PRACTICE_LEVELS, value);
}

export const levelOrDefault = (value: unknown): PracticeLevel => (isLevel(value) ? value : 'beginner');

export const levelLabel = (value: string): string => (isLevel(value) ? PRACTICE_LEVELS[value] : 'Pratique');

export function plannedMinutes(value: unknown): number {
  const minutes = Number(value);
  return (SESSION_MINUTES as readonly number[]).includes(minutes) ? minutes : 15;
}

/** Each step's share, rounded down; the missing minutes go one by one to steps 1, 2, 3, 4, 1… */
export function plannedSteps(minutes: number): number[] {
  const steps = STEP_WEIGHTS.map((w) => Math.floor(minutes * w));
  let missing = minutes - steps.reduce((a, b) => a + b, 0);
  for (let i = 0; missing > 0; i = (i + 1) % STEP_COUNT, missing--) steps[i]++;
  return steps;
}

export interface PracticeSession {
  startedAt: number;
  level: PracticeLevel;
  planned: number;
  done: number;
}

export const progressPercent = (session: PracticeSession | null): number =>
  session ? Math.round((session.done / STEP_COUNT) * 100) : 0;

export const IDLE_INFO = 'Choisis ta durée et ton niveau, puis commence. Valide les étapes après les avoir pratiquées.';
export const SAVED_INFO = '✓ Séance terminée et enregistrée. Bravo pour ta pratique !';
export const UNSAVED_INFO = 'Séance terminée, mais elle n’a pas pu être enregistrée sur cet appareil (stockage local indisponible).';

export function sessionInfo(session: PracticeSession): string {
  const n = session.done;
  return `${PRACTICE_LEVELS[session.level]} · étape ${Math.min(STEP_COUNT, n + 1)} sur ${STEP_COUNT} · pratique à ton rythme, sans validation automatique.`;
}

/** The stored result of a session whose last step was just validated. */
export function sessionResult(session: PracticeSession, nowMs: number): SessionResult {
  const minutes = Math.max(0, (nowMs - session.startedAt) / 60000);
  return {
    date: new Date(nowMs).toISOString(),
    level: session.level,
    planned: session.planned,
    minutes: Math.round(minutes * 10) / 10,
    completed: true,
  };
}
