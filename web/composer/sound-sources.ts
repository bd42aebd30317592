// The composer's two chord sources, offered to the Sound Studio's exports and preview.
import { registerExportSource } from '../audio/export-sources';
import { songFileName } from '../core/project-slug';
import { songQueue } from '../theory/song-model';
import { songPlan, songSections, songTitle } from './song-state';
import { prog } from './state';

export function registerSoundSources(): void {
  registerExportSource('progression', {
    queue: () => prog.map((entry) => ({ chord: entry, beats: entry.beats })),
    title: () => 'Vonka_Progression',
    midiName: () => 'ma_progression_vonka.mid',
  });
  registerExportSource('song', {
    queue: () => songQueue(songSections, songPlan),
    title: () => songTitle,
    midiName: () => songFileName(songTitle, 'mid'),
  });
}
