// The "Mes chansons" tab: the song's chords analysed, and its first two lesson chords sent to the drill.
import { composerProgression } from '../composer/public';
import { LESSONS } from '../theory/lessons';
import { drillPair } from '../practice/public';
import { byId, el, fill, statusLine } from '../core/dom';
import { setMarkup } from '../core/markup';
import { songwriterSong } from '../songwriting/public';
import type { Chord } from '../theory/chords';
import { diagram } from '../theory/diagram';
import { chordName } from '../theory/names';
import { analysisSummary, ANALYSIS_SHOWN, distinctChords, labSongChords, lessonPair, practicePath } from './song-analysis';

const summary = statusLine('labSongSummary');
const practiceStatus = statusLine('labPracticeStatus');

const songChords = (): Chord[] => labSongChords(songwriterSong().sections, composerProgression());

function chordCard(chord: Chord): HTMLElement {
  const picture = el('div', { class: 'lab-diagram' });
  setMarkup(picture, diagram(chord));
  return el('article', {}, [el('h4', { text: chordName(chord) }), picture]);
}

export function analyzeSong(): void {
  const all = songChords();
  const uniques = distinctChords(all);
  const cards = byId('labSongChords');
  const path = byId('labSongPath');
  practiceStatus('');
  if (path) path.hidden = all.length === 0;
  if (!all.length) {
    summary('Aucun accord à analyser. Ajoute des accords dans Songwriter ou crée une progression dans Studio.');
    if (cards) fill(cards, []);
    return;
  }
  summary(analysisSummary(all.length, uniques.length));
  if (cards) fill(cards, uniques.slice(0, ANALYSIS_SHOWN).map(chordCard));
  statusLine('labSongPathText')(practicePath(all, chordName));
}

/** Set by the lab's view: shows a tab. */
let showTab: (name: 'practice') => void = () => {};

function toCoach(): void {
  const all = songChords();
  if (all.length < 2) {
    showTab('practice');
    return practiceStatus('Ajoute au moins deux accords à ta chanson pour créer un exercice.');
  }
  const pair = lessonPair(all, LESSONS);
  if (pair.length < 2) {
    return practiceStatus('Les accords de ta chanson ne figurent pas tous parmi les 32 leçons du Coach. Tu peux les travailler avec les diagrammes ci-dessus.');
  }
  drillPair(pair[0], pair[1], 'Guitar Lab : travaille les deux premiers accords de ta chanson avec le métronome.');
}

export function wireSongs(show: (name: 'practice') => void): void {
  showTab = show;
  byId('labAnalyze')?.addEventListener('click', analyzeSong);
  byId('labToCoach')?.addEventListener('click', toCoach);
}
