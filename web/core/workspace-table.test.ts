import { readFileSync } from 'node:fs';
import { describe, expect, it } from 'vitest';
import {
  isTarget, K46_TARGETS, LAST_WORKSPACE_NAMES, marksCurrent, nextTarget, targetLabel, WORKSPACE_IDS,
} from './workspace-table';

const markup = (file: string) => readFileSync(new URL(file, import.meta.url), 'utf8');

describe('current target after a switch', () => {
  it.each([
    ['home', 'studio', 'tuner', 'studio'],
    ['song', 'studio', 'tuner', 'song'],
    ['sound', 'studio', 'tuner', 'sound'],
    ['song', 'home', 'tuner', 'home'],
    ['projects', 'lab', 'tuner', 'projects'],
    ['library', 'reference', 'tuner', 'library'],
    ['backup', 'home', 'tuner', 'backup'],
    ['home', 'tuner', 'notes', 'live'],
    ['tuner', 'tuner', 'notes', 'live'],
    ['live', 'tuner', 'tuner', 'tuner'],
    ['live', 'tuner', 'notes', 'live'],
    ['home', 'nowhere', 'tuner', 'nowhere'],
  ] as const)('from %s, showing %s (%s) → %s', (current, where, mode, expected) => {
    expect(nextTarget(current, where, mode)).toBe(expected);
  });
});

describe('targets and workspaces', () => {
  it('labels an unknown target as home', () => {
    expect(targetLabel('nowhere')).toBe('Accueil');
    expect(targetLabel('song')).toBe('Créer › Construire ma chanson');
  });

  it('marks Composer for its sub-targets only', () => {
    expect(['studio', 'song', 'sound', 'home'].map((t) => marksCurrent('studio', t))).toEqual([true, true, true, false]);
    expect(marksCurrent('song', 'studio')).toBe(false);
  });

  it('names every workspace as a target with the same workspace', () => {
    for (const name of Object.keys(WORKSPACE_IDS)) {
      expect(isTarget(name) && K46_TARGETS[name].workspace).toBe(name);
    }
  });

  it('never remembers home, tuner, reference or settings', () => {
    expect(LAST_WORKSPACE_NAMES).toHaveLength(13);
    for (const name of ['home', 'tuner', 'reference', 'settings']) expect(LAST_WORKSPACE_NAMES).not.toContain(name);
  });

  it('has markup for every workspace, and only known targets on its buttons', () => {
    const workspaces = markup('../shell/workspaces.html');
    for (const id of Object.values(WORKSPACE_IDS)) expect(workspaces).toMatch(new RegExp(`id="${id}" class="workspace"`));
    const targets = [...markup('../shell/chrome.html').matchAll(/data-k46-target="([^"]*)"/g)].map((m) => m[1]);
    expect(targets.filter((t) => !isTarget(t))).toEqual([]);
    expect(new Set(targets)).toEqual(new Set(Object.keys(K46_TARGETS).filter((t) => t !== 'library')));
  });
});
