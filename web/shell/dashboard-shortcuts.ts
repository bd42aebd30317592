// The shortcuts the dashboard owns: a chord carried from the Guitar Lab builder or a lesson into the
// lessons, the practice center or the song, and the ways into the lab from the home page and the composer.
import { defaultBeats } from '../composer/public';
import { builderChords, builderInfo } from '../lab/public';
import { lessonLinks, openLesson } from '../learning/public';
import { LESSONS } from '../theory/lessons';
import { presetDrill } from '../practice/public';
import { editSong, swPersist, swRender, swStatus } from '../songwriting/public';
import { capo } from '../theory/capo';
import type { Chord } from '../theory/chords';
import { chordName } from '../theory/names';
import { byId, statusLine } from '../core/dom';
import { appendToLastSection } from './lesson-song';
import { openEntry, showWorkspace } from '../core/navigation';

const lessonFeedback = statusLine('quizFeedback');

/** The builder's first recognised chord, opened as its lesson. */
export function dash21BuilderLearn(): void {
  const [chord] = builderChords(capo);
  if (!chord) return builderInfo('Accord non identifié. Essaie une autre position.');
  const index = LESSONS.findIndex((lesson) => lesson.root === chord.root && lesson.quality === chord.quality);
  if (index < 0) return builderInfo(`${chordName(chord)} n’est pas dans les 32 leçons. Tu peux cependant l’ajouter au Studio.`);
  openLesson(index);
}

/** The drill on lessons `a` and `b`, preset as the practice center's own selectors hold it. */
export function dash21LessonCoach(a: number, b: number): void {
  presetDrill(a, b);
  openEntry('coach');
}

/** The lesson's chord at the end of the song; a refused write leaves the songwriter's own warning in place. */
export function dash21LessonWriter(chord: Chord): void {
  if (!editSong((song) => appendToLastSection(song, { root: chord.root, quality: chord.quality, beats: defaultBeats() }))) {
    return lessonFeedback('La chanson a atteint sa limite de sections.');
  }
  const saved = swPersist();
  swRender();
  showWorkspace('writer');
  if (saved) swStatus(`✓ ${chordName(chord)} ajouté au dernier couplet depuis Apprendre.`);
}

const LAB_LINKS: Record<string, string> = { dash21Neck: 'neck', dash21ToLab: 'compose' };

export function wireDashboardShortcuts(): void {
  byId('dash21BuilderLearn')?.addEventListener('click', dash21BuilderLearn);
  for (const [id, tab] of Object.entries(LAB_LINKS)) byId(id)?.addEventListener('click', () => openEntry('lab', tab));
  lessonLinks.toCoach = dash21LessonCoach;
  lessonLinks.toSong = dash21LessonWriter;
}
