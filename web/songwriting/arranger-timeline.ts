// Timeline edits: adding, moving, duplicating and removing sections, within the section limit.
import type { Mode } from '../core/config';
import type { TimedEntry } from '../theory/timed';
import { arr32CleanSection, arr32NewSection, ARR32_MAX_SECTIONS, type Arr32Project } from './arranger-model';

export const ARR32_FULL = 'Maximum 24 sections.';

/** A new section plays the composer's progression, or the key's tonic chord when it is empty. */
export function arr32StarterChords(progression: readonly TimedEntry[], tonic: number, mode: Mode): TimedEntry[] {
  if (progression.length) return [...progression];
  return [{ root: tonic, quality: mode === 'major' ? 'maj' : 'min', beats: 4 }];
}

/** Appends a verse; the new index, or null when the timeline is full. */
export function arr32AddSection(project: Arr32Project, chords: readonly TimedEntry[]): number | null {
  if (project.sections.length >= ARR32_MAX_SECTIONS) return null;
  project.sections.push(arr32NewSection('couplet', chords));
  return project.sections.length - 1;
}

/** Swaps with the neighbour; the moved section's new index (the same when it cannot move). */
export function arr32MoveSection(project: Arr32Project, index: number, step: -1 | 1): number {
  const other = index + step;
  const list = project.sections;
  if (index < 0 || index >= list.length || other < 0 || other >= list.length) return index;
  [list[index], list[other]] = [list[other], list[index]];
  return other;
}

/** Inserts a cleaned deep copy right after; its index, or null when the timeline is full. */
export function arr32DuplicateSection(project: Arr32Project, index: number): number | null {
  const source = project.sections[index];
  if (!source || project.sections.length >= ARR32_MAX_SECTIONS) return null;
  project.sections.splice(index + 1, 0, arr32CleanSection(structuredClone(source) as unknown as Record<string, unknown>));
  return index + 1;
}

/** Removes a section; the selection that remains valid afterwards. */
export function arr32RemoveSection(project: Arr32Project, index: number, selected: number): number {
  project.sections.splice(index, 1);
  return Math.max(0, Math.min(selected, project.sections.length - 1));
}
