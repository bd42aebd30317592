// What the chord bench needs from the page: the lesson chords and their first positions, the chord
// check, the previous check as the cost baseline, the traps and the strum renderer.
import config from '../../web/config.json';
import { setConfig, type Config } from '../../web/core/config';
import { voicingOptions } from '../../web/theory/voicings';
import { LESSONS } from '../../web/theory/lessons';
import type { Voicing } from '../../web/audio/voicing-check';

export { analyse } from '../../web/audio/chord-inspector';
export { analyse as previousAnalyse } from './previous-inspector';
export { chordFrame } from '../../web/audio/chord-spectrum';
export { readVoicing, stringPartials, voicingNotes } from '../../web/audio/voicing-check';
export { otherVoicingTrap, voicingTraps } from '../../web/audio/chord-traps';
export { frameAt, renderStrums, strumStarts } from '../../web/audio/strum-render';

/** The 32 lesson chords at their first position, without capo. */
export function lessonVoicings(): { label: string; root: number; quality: string; voicing: Voicing }[] {
  setConfig(config as unknown as Config);
  return LESSONS.map((lesson) => ({
    label: lesson.label,
    root: lesson.root,
    quality: lesson.quality,
    voicing: { shape: voicingOptions(lesson)[0].shape, capo: 0 },
  }));
}
