// The song's text sheet: header, then every passage with its effective entries.
import { rhythmStyle } from '../audio/rhythm-styles';
import { chordName } from '../theory/names';
import { k33DurLabel } from '../theory/timed';
import { keyLine, TUNING_LINE } from './project-sheet';
import { SONG_LABELS, SONG_TITLE_MAX, songBorrows, songEffectiveChords, type SongKey, type SongSections } from '../theory/song-model';

export function songHasEntries(sections: SongSections, plan: readonly SongKey[]): boolean {
  return plan.some((key) => songEffectiveChords(sections, key).length > 0);
}

export function songSheet(title: string, sections: SongSections, plan: readonly SongKey[], tempo: number, style: unknown): string {
  const lines = [
    `VONK’A — ${(title.trim() || 'Ma chanson').slice(0, SONG_TITLE_MAX)}`,
    keyLine(),
    `Tempo : ${tempo} BPM`,
    `Rythme : ${rhythmStyle(style).name}`,
    '',
  ];
  for (const key of plan) {
    const entries = songEffectiveChords(sections, key);
    lines.push(SONG_LABELS[key].toUpperCase() + (songBorrows(sections, key) ? ' (reprise du couplet 1)' : ''));
    lines.push(entries.length ? entries.map((entry) => `${chordName(entry)} [${k33DurLabel(entry.beats)}]`).join(' | ') : '(section vide)');
    lines.push('');
  }
  lines.push(TUNING_LINE);
  return lines.join('\r\n');
}
