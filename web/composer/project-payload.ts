// The project record written to files, and the same record in the key order of a full backup.
import { mixerSettings } from '../audio/mixer';
import { playbackSettings } from '../audio/playback-settings';
import { rhythmSettings } from '../audio/rhythm-settings';
import { capo } from '../theory/capo';
import { mode, seventh, tonic } from '../theory/key-state';
import { selectedPositionsRecord } from '../theory/positions';
import { coachMood, defaultBeats } from './controls';
import { PROJECT_VERSION } from './project-check';
import { projectPart } from './project-parts';
import { cleanSongSections, cleanSongTitle } from '../theory/song-model';
import { songPlan, songSections, songTitle, songVerseCount } from './song-state';
import { prog } from './state';

export function vonkaProjectPayload(): Record<string, unknown> {
  return {
    format: 'Vonka',
    version: PROJECT_VERSION,
    lab: projectPart('lab').save(),
    tuner: projectPart('tuner').save(),
    writer: projectPart('writer').save(),
    mixer: mixerSettings(),
    tonic,
    mode,
    seventh,
    tempo: playbackSettings().tempo,
    beats: defaultBeats(),
    chords: prog.map((entry) => ({ ...entry })),
    songSections: cleanSongSections(songSections),
    songVerseCount,
    songPlan: [...songPlan],
    songTitle: cleanSongTitle(songTitle),
    arranger: projectPart('arranger').save() ?? null,
    capo,
    positions: selectedPositionsRecord(),
    mood: coachMood(),
    rhythm: rhythmSettings(),
  };
}

const BACKUP_PROJECT_ORDER = [
  'format', 'version', 'tuner', 'writer', 'mixer', 'lab', 'tonic', 'mode', 'seventh', 'tempo', 'beats', 'chords',
  'songSections', 'songVerseCount', 'songPlan', 'songTitle', 'capo', 'positions', 'mood', 'rhythm', 'arranger',
] as const;

/** The current project as a full backup holds it. */
export function backupProjectPayload(): Record<string, unknown> {
  const payload = vonkaProjectPayload();
  return Object.fromEntries(BACKUP_PROJECT_ORDER.map((key) => [key, payload[key]]));
}

export function projectJson(payload: unknown): string {
  return JSON.stringify(payload, null, 2);
}
