// The workspace switch and navigation by target. The switch holds no feature's logic: stops, refreshes
// and entry operations come from the registry in workspace-hooks.
import './workspaces.css';
import { byId } from './dom';
import { closeDrawer } from './drawer';
import { runWaiting } from './shown-draws';
import { writeRaw } from './storage';
import {
  chordCount, entryFor, runEnter, runStop, runStopsLeaving, switchedAway, type EntryName,
} from './workspace-hooks';
import {
  dockSlot, isRememberedWorkspace, isTarget, K46_TARGETS, LAST_WORKSPACE_KEY, marksCurrent, nextTarget,
  targetLabel, WORKSPACE_IDS, type K46Target, type TunerMode, type WorkspaceName,
} from './workspace-table';

const TITLE_PREFIX = "Vonk’a 5.0 — ";
const SECTION_SCROLL_MS = 80;

export let k46CurrentTarget: string = 'home';

export function prefersReducedMotion(): boolean {
  return window.matchMedia('(prefers-reduced-motion: reduce)').matches;
}

/** Smooth scrolling unless the user asked for less motion. */
export function smoothBehavior(): ScrollBehavior {
  return prefersReducedMotion() ? 'instant' : 'smooth';
}

/** Scrolls to an element once the workspace has laid out; an absent element is skipped. */
export function scrollToLater(id: string, delay: number, behavior?: ScrollBehavior): void {
  setTimeout(() => byId(id)?.scrollIntoView({ block: 'start', behavior }), delay);
}

function unfold(id: string): void {
  const fold = byId(id);
  if (fold instanceof HTMLDetailsElement) fold.open = true;
}

/** The navigation state: current target, marked buttons, breadcrumb and window title. */
export function k46Sync(where: string, tunerMode: TunerMode = 'tuner'): void {
  k46CurrentTarget = nextTarget(k46CurrentTarget, where, tunerMode);
  for (const node of document.querySelectorAll<HTMLElement>('[data-k46-target]')) {
    if (marksCurrent(node.dataset.k46Target ?? '', k46CurrentTarget)) node.setAttribute('aria-current', 'page');
    else node.removeAttribute('aria-current');
  }
  const slot = dockSlot(where);
  for (const node of document.querySelectorAll<HTMLElement>('[data-ui25-dock]')) {
    if (node.dataset.ui25Dock === slot) node.setAttribute('aria-current', 'page');
    else node.removeAttribute('aria-current');
  }
  const label = targetLabel(k46CurrentTarget);
  const path = byId('k491CurrentPath');
  if (path) path.textContent = label;
  document.title = TITLE_PREFIX + label;
}

/** Whether a workspace is the one on screen: features ask this rather than look at the shell's frames. */
export function workspaceShown(name: WorkspaceName): boolean {
  return byId(WORKSPACE_IDS[name])?.hidden === false;
}

/** The workspace on screen, null before the first is shown. */
function shownWorkspace(): string | null {
  return Object.entries(WORKSPACE_IDS).find(([, id]) => byId(id)?.hidden === false)?.[0] ?? null;
}

export function showWorkspace(where: string, tunerMode: TunerMode = 'tuner'): void {
  const left = shownWorkspace();
  k46Sync(where, tunerMode);
  runStopsLeaving(where);
  switchedAway.run(left, where);
  for (const [name, id] of Object.entries(WORKSPACE_IDS)) {
    const node = byId(id);
    if (node) node.hidden = name !== where;
  }
  const counter = byId('homeChordCount');
  if (counter) counter.textContent = String(chordCount());
  if (isRememberedWorkspace(where)) writeRaw(LAST_WORKSPACE_KEY, where);
  runWaiting(where);
  runEnter(where, tunerMode);
  // Instant even though the page scrolls smoothly elsewhere: a new workspace starts at its top. Both
  // coordinates, so that the browser need not lay the page out first (the boot shows home mid-setup).
  window.scrollTo({ top: 0, left: 0, behavior: 'instant' });
}

/** An entry operation of its feature, or the bare workspace while that feature is not there. */
export function openEntry(name: EntryName, option?: string): void {
  const entry = entryFor(name);
  if (entry) entry(option);
  else showWorkspace(name);
}

export function openSoundStudio(): void {
  showWorkspace('studio');
  unfold('k497SoundGroup');
  scrollToLater('soundStudioPanel', SECTION_SCROLL_MS, smoothBehavior());
}

export function openGuitarLive(): void {
  showWorkspace('tuner', 'notes');
}

const TARGET_ACTIONS: Partial<Record<K46Target, () => void>> = {
  song: () => {
    showWorkspace('studio');
    unfold('k497SongGroup');
    scrollToLater('songPanel', SECTION_SCROLL_MS);
  },
  sound: openSoundStudio,
  live: openGuitarLive,
  coach: () => openEntry('coach'),
  master: () => openEntry('master', 'picking'),
  tab: () => openEntry('tab'),
  reference: () => openEntry('reference'),
  library: () => openEntry('reference'),
  projects: () => openEntry('lab', 'library'),
  backup: () => {
    showWorkspace('home');
    unfold('dash21Details');
    scrollToLater('dash21Details', SECTION_SCROLL_MS);
  },
};

export function k46Go(target: string): void {
  if (!isTarget(target)) return;
  if (target !== 'advanced') runStop('workshopMicrophone');
  k46CurrentTarget = target;
  closeDrawer();
  const { workspace } = K46_TARGETS[target];
  const action = TARGET_ACTIONS[target];
  if (action) action();
  else showWorkspace(workspace);
  k46Sync(workspace, target === 'live' ? 'notes' : 'tuner');
}

// The never-displayed header row: other features and the dock reach the same actions through it.
const NAV_ROW: Record<string, () => void> = {
  navHome: () => showWorkspace('home'),
  navTuner: () => showWorkspace('tuner'),
  navLive45: openGuitarLive,
  navLab: () => showWorkspace('lab'),
  navMaster24: () => openEntry('master'),
  navTab26: () => openEntry('tab'),
  navLearn: () => showWorkspace('learn'),
  navStudio: () => showWorkspace('studio'),
  navCoach: () => openEntry('coach'),
  navArr32: () => showWorkspace('arranger'),
  navWriter: () => showWorkspace('writer'),
};

/** The hidden `navSound` button, wired with the composer's controls: the `sound` target's action. */
export function wireSoundShortcut(): void {
  byId('navSound')?.addEventListener('click', openSoundStudio);
}

export function wireNavButtons(): void {
  for (const [id, action] of Object.entries(NAV_ROW)) byId(id)?.addEventListener('click', action);
}

/**
 * Delegated, so buttons that features render later work too: `data-ui25-go` shows a workspace,
 * `data-k46-target` and the logos navigate by target.
 */
export function wireWorkspaceLinks(): void {
  document.addEventListener('click', (event) => {
    const link = (event.target as Element | null)?.closest?.<HTMLElement>('[data-ui25-go]');
    if (link) showWorkspace(link.dataset.ui25Go ?? '');
  });
}

export function wireTargetLinks(): void {
  document.addEventListener('click', (event) => {
    const node = (event.target as Element | null)?.closest?.<HTMLElement>('[data-k46-target], .k462-logo-home');
    if (!node) return;
    k46Go(node.dataset.k46Target ?? 'home');
  });
}
