// The shortcuts the dashboard owns: a lesson's chord carried into the practice center or the song, and
// the ways into the lab from the home page.
import { defaultBeats } from '../composer/public';
import { lessonLinks } from '../learning/public';
import { presetDrill } from '../practice/public';
import { editSong, swPersist, swRender, swStatus } from '../songwriting/public';
import type { Chord } from '../theory/chords';
import { chordName } from '../theory/names';
import { byId } from '../core/dom';
import { appendToLastSection } from './lesson-song';
import { openEntry, showWorkspace } from '../core/navigation';

/** The drill on lessons `a` and `b`, preset as the practice center's own selectors hold it. */
export function dash21LessonCoach(a: number, b: number): void {
  presetDrill(a, b);
  openEntry('coach');
}

/**
 * The lesson's chord at the end of the song; a refused storage write leaves the songwriter's own warning
 * in place. A full song is answered with the reason, which the lesson shows.
 */
export function dash21LessonWriter(chord: Chord): string | undefined {
  if (!editSong((song) => appendToLastSection(song, { root: chord.root, quality: chord.quality, beats: defaultBeats() }))) {
    return 'La chanson a atteint sa limite de sections.';
  }
  const saved = swPersist();
  swRender();
  showWorkspace('writer');
  if (saved) swStatus(`✓ ${chordName(chord)} ajouté au dernier couplet depuis Apprendre.`);
  return undefined;
}

const LAB_LINKS: Record<string, string> = { dash21Neck: 'neck', dash21ToLab: 'compose' };

export function wireDashboardShortcuts(): void {
  for (const [id, tab] of Object.entries(LAB_LINKS)) byId(id)?.addEventListener('click', () => openEntry('lab', tab));
  lessonLinks.toCoach = dash21LessonCoach;
  lessonLinks.toSong = dash21LessonWriter;
}
