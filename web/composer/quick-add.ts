// The top of the composer page: quick search and add, the key's chords as chips, and the header's
// key, mode and tempo controls that mirror the composer's own.
import { byId, el, fill, statusLine } from '../core/dom';
import { smoothBehavior } from '../core/navigation';
import type { Chord } from '../theory/chords';
import { k49ChordMatches } from '../theory/chord-search';
import { chordName } from '../theory/names';
import { triads } from '../theory/scales';
import { addChord } from './actions';
import { setPlaybackSettings, TEMPO_MAX, TEMPO_MIN } from '../audio/playback-settings';
import { FULL_FOR_QUICK_ADD } from './progression';
import { prog } from './state';

const QUICK_RESULTS = 8;
const addStatus = statusLine('k497AddStatus');

const searchField = () => byId<HTMLInputElement>('k497ChordSearch');

export function k497SearchChords(query: string): void {
  const results = byId('k497SearchResults');
  if (!results) return;
  const text = String(query ?? '').trim();
  results.hidden = !text;
  if (!text) {
    results.replaceChildren();
    return;
  }
  const found = k49ChordMatches(text).slice(0, QUICK_RESULTS);
  fill(results, [
    found.length
      ? el(
          'ul',
          { class: 'k497-result-list' },
          found.map((chord) =>
            el('li', {}, [
              el('button', { class: 'k497-result', attrs: { type: 'button' }, on: { click: () => k497QuickAddChord(chord) } }, [
                el('strong', { text: chordName(chord) }),
                el('span', { text: '＋ Ajouter' }),
              ]),
            ]),
          ),
        )
      : el('p', { class: 'muted', text: 'Aucun accord trouvé. Essaie Lam, Do, Ré7 ou F#m.' }),
  ]);
}

export function k497QuickAddChord(chord: Chord): void {
  const before = prog.length;
  addChord(chord);
  if (prog.length <= before) {
    addStatus(FULL_FOR_QUICK_ADD);
    return;
  }
  addStatus(`✓ ${chordName(chord)} ajouté à ta progression.`);
  const field = searchField();
  if (field) field.value = '';
  k497SearchChords('');
}

export function renderQuickAdd(): void {
  const chips = byId('k497KeyChords');
  if (chips) {
    fill(
      chips,
      triads().map((chord) =>
        el('button', { class: 'k497-chip', attrs: { type: 'button' }, on: { click: () => k497QuickAddChord(chord) } }, [
          el('strong', { text: chordName(chord) }),
          el('span', { text: `${chord.degree} · Ajouter` }),
        ]),
      ),
    );
  }
  const see = byId('k497SeeProgression');
  if (see) see.hidden = !prog.length;
  // Names follow the notation and the key's spelling.
  const field = searchField();
  if (field?.value.trim()) k497SearchChords(field.value);
}

/** A tempo the composer accepts, or null. */
export function acceptedTempo(text: string): number | null {
  const value = Number(text);
  return text.trim() && Number.isFinite(value) && value >= TEMPO_MIN && value <= TEMPO_MAX ? value : null;
}

export interface MirrorActions {
  tonic(value: string): void;
  mode(value: string): void;
}

/**
 * Each header control sets its twin and runs the twin's own handling directly, never through an
 * event of the twin, so no change handler ever calls another back.
 */
export function wireQuickAdd(actions: MirrorActions): void {
  const field = searchField();
  field?.addEventListener('input', () => k497SearchChords(field.value));
  field?.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter') return;
    event.preventDefault();
    const [first] = k49ChordMatches(field.value);
    if (first) k497QuickAddChord(first);
  });
  byId('k497SeeProgression')?.addEventListener('click', () =>
    byId('k497Core')?.scrollIntoView({ behavior: smoothBehavior(), block: 'start' }),
  );
  const key = byId<HTMLSelectElement>('k497Key');
  key?.addEventListener('change', () => {
    const twin = byId<HTMLSelectElement>('tonic');
    if (twin) twin.value = key.value;
    actions.tonic(key.value);
  });
  const mode = byId<HTMLSelectElement>('k497Mode');
  mode?.addEventListener('change', () => {
    const twin = byId<HTMLSelectElement>('mode');
    if (twin) twin.value = mode.value;
    actions.mode(mode.value);
  });
  const tempo = byId<HTMLInputElement>('k497Tempo');
  tempo?.addEventListener('change', () => {
    const value = acceptedTempo(tempo.value);
    if (value === null) tempo.value = byId<HTMLInputElement>('bpm')?.value ?? '';
    else setPlaybackSettings({ tempo: value });
  });
}
