// The song sheet, drawn into the preview, the print sheet or the stage view: chords above the words
// that follow them. Lyrics and names reach the page as text only; diagrams are escaped markup.
import { rhythmSettings } from '../audio/rhythm-settings';
import { rhythmStyle } from '../audio/rhythm-styles';
import { playbackSettings } from '../audio/playback-settings';
import { modeName } from '../composer/public';
import { el, fill } from '../core/dom';
import { setMarkup } from '../core/markup';
import { capo } from '../theory/capo';
import { diagram } from '../theory/diagram';
import { tonic } from '../theory/key-state';
import { chordName, names } from '../theory/names';
import { swChordFromLabel } from './songwriter-labels';
import { swSectionHeading, type SwSong } from './songwriter-record';
import { swSheetChords } from './songwriter-sections';
import { swLinePieces, swLyricsLines, swTagTexts } from './songwriter-tags';

/** One lyrics line: plain text, or columns of chord above text that wrap as a whole. */
export function swChordSpans(line: string): HTMLElement {
  const pieces = swLinePieces(line);
  if (!pieces) return el('div', { class: 'sw-line' }, [el('span', { class: 'sw-text', text: line || ' ' })]);
  return el(
    'div',
    { class: 'sw-line sw-line-chords' },
    pieces.map((piece) =>
      el('span', { class: 'sw-piece' }, [el('span', { class: 'sw-chord', text: piece.chord }), el('span', { class: 'sw-text', text: piece.text })]),
    ),
  );
}

/** Author, key and scale, capo, tempo and rhythm style: the composer's, not the song's. */
export function swMetaLine(song: SwSong): string {
  return [
    song.author || 'Vonk’a Songwriter',
    `${names(tonic)} · ${modeName()}`,
    `Capo ${capo > 0 ? capo : 'aucun'}`,
    `${playbackSettings().tempo} BPM`,
    rhythmStyle(rhythmSettings().style).name,
  ].join('  •  ');
}

function sectionBlock(section: SwSong['sections'][number]): HTMLElement {
  const hasLyrics = section.lyrics.trim() !== '';
  return el('div', { class: 'sw-song-section' }, [
    el('h3', { text: swSectionHeading(section) }),
    section.chords.length > 0 && el('p', { class: 'sw-chord-line', text: section.chords.map(chordName).join(' | ') }),
    ...(hasLyrics ? swLyricsLines(section.lyrics).map(swChordSpans) : []),
    !hasLyrics && section.chords.length === 0 && el('p', { class: 'muted', text: 'Section à compléter' }),
  ]);
}

function diagramGallery(song: SwSong): HTMLElement[] {
  const chords = swSheetChords(song, swTagTexts, swChordFromLabel);
  if (chords.length === 0) return [];
  const boxes = chords.map((chord) => {
    const drawing = el('div', { class: 'sw-diagram-drawing' });
    setMarkup(drawing, diagram(chord));
    return el('figure', { class: 'sw-diagram' }, [el('figcaption', { text: chordName(chord) }), drawing]);
  });
  return [el('h2', { class: 'sw-diagram-title', text: 'Diagrammes des accords' }), el('div', { class: 'sw-diagrams' }, boxes)];
}

export function swComposePreview(target: HTMLElement, song: SwSong, withDiagrams = false): void {
  fill(target, [
    el('h2', { class: 'sw-sheet-title', text: song.title || 'Sans titre' }),
    el('p', { class: 'sw-meta', text: swMetaLine(song) }),
    ...(song.sections.length ? song.sections.map(sectionBlock) : [el('p', { class: 'muted', text: 'Ajoute une section pour commencer.' })]),
    ...(withDiagrams ? diagramGallery(song) : []),
  ]);
}
