// The workspaces of the page and the navigation targets that lead to them. Pure data and rules.

export const WORKSPACE_IDS = {
  home: 'homeWorkspace',
  tuner: 'tunerWorkspace',
  learn: 'learnWorkspace',
  studio: 'studioWorkspace',
  coach: 'coachWorkspace',
  writer: 'songwriterWorkspace',
  arranger: 'arr32Workspace',
  tab: 'tab26Workspace',
  lab: 'labWorkspace',
  master: 'master24Workspace',
  academy: 'academyWorkspace',
  advanced: 'advancedWorkspace',
  practice5: 'k410Workspace',
  firstsongs: 'k499SongsWorkspace',
  firstriff: 'k499RiffWorkspace',
  reference: 'k47ReferenceWorkspace',
  settings: 'k49SettingsWorkspace',
} as const;

export type WorkspaceName = keyof typeof WORKSPACE_IDS;

/** The tuner workspace opens as the tuner or as Guitar Live's notes view. */
export type TunerMode = 'tuner' | 'notes';

export function isWorkspaceName(name: string): name is WorkspaceName {
  return Object.hasOwn(WORKSPACE_IDS, name);
}

export const LAST_WORKSPACE_KEY = 'vonka21.lastWorkspace';

/** Only these are remembered for the dashboard's "continue"; home, tuner, reference and settings never are. */
export const LAST_WORKSPACE_NAMES: readonly WorkspaceName[] = [
  'advanced', 'academy', 'practice5', 'firstsongs', 'firstriff', 'learn', 'studio',
  'coach', 'writer', 'lab', 'master', 'tab', 'arranger',
];

export function isRememberedWorkspace(name: string): name is WorkspaceName {
  return (LAST_WORKSPACE_NAMES as readonly string[]).includes(name);
}

interface Target {
  workspace: WorkspaceName;
  label: string;
}

export const K46_TARGETS = {
  home: { workspace: 'home', label: 'Accueil' },
  studio: { workspace: 'studio', label: 'Créer › Composer' },
  song: { workspace: 'studio', label: 'Créer › Construire ma chanson' },
  sound: { workspace: 'studio', label: 'Créer › Sound Studio' },
  writer: { workspace: 'writer', label: 'Créer › Songwriter' },
  arranger: { workspace: 'arranger', label: 'Créer › Song Arranger' },
  tab: { workspace: 'tab', label: 'Jouer › Tab Lab' },
  live: { workspace: 'tuner', label: 'Jouer › Guitare Live' },
  tuner: { workspace: 'tuner', label: 'Accordeur' },
  lab: { workspace: 'lab', label: 'Jouer › Guitar Lab' },
  learn: { workspace: 'learn', label: 'Apprendre › Leçons & gammes' },
  practice5: { workspace: 'practice5', label: 'Apprendre › Mes 5 minutes de guitare' },
  firstsongs: { workspace: 'firstsongs', label: 'Apprendre › Mes premières chansons' },
  firstriff: { workspace: 'firstriff', label: 'Apprendre › Mon premier riff' },
  coach: { workspace: 'coach', label: 'Apprendre › Coach' },
  master: { workspace: 'master', label: 'Apprendre › Guitar Master' },
  reference: { workspace: 'reference', label: 'Bibliothèque' },
  library: { workspace: 'reference', label: 'Bibliothèque' },
  projects: { workspace: 'lab', label: 'Mes projets' },
  backup: { workspace: 'home', label: 'Mes projets › Sauvegardes' },
  academy: { workspace: 'academy', label: 'Apprendre › Vonk’a Academy' },
  advanced: { workspace: 'advanced', label: 'Apprendre › Gammes & improvisation' },
  settings: { workspace: 'settings', label: 'Paramètres' },
} as const satisfies Record<string, Target>;

export type K46Target = keyof typeof K46_TARGETS;

export function isTarget(name: string): name is K46Target {
  return Object.hasOwn(K46_TARGETS, name);
}

/** The path shown in the breadcrumb and the window title; an unknown target reads as home. */
export function targetLabel(target: string): string {
  return isTarget(target) ? K46_TARGETS[target].label : K46_TARGETS.home.label;
}

/**
 * The current target after showing `where`. A target that already leads to `where` (song or sound for
 * the studio) stays current; the tuner workspace is named by the mode it is opened in, so the path
 * never reads Guitare Live over the tuner view.
 */
export function nextTarget(current: string, where: string, tunerMode: TunerMode): string {
  if (where === 'tuner') return tunerMode === 'notes' ? 'live' : 'tuner';
  return isTarget(current) && K46_TARGETS[current].workspace === where ? current : where;
}

/** Whether a button naming `target` is marked as the current page; Composer also stands for its two sub-targets. */
export function marksCurrent(target: string, current: string): boolean {
  return target === current || (target === 'studio' && (current === 'song' || current === 'sound'));
}

/** The phone dock's button for a workspace: its own for the four main ones, `more` for the rest. */
export function dockSlot(where: string): string {
  return where === 'home' || where === 'tuner' || where === 'learn' || where === 'studio' ? where : 'more';
}
