// The harmony coach's panel: the analysis of the progression and four suggested next chords.
import './coach.css';
import { playChord } from '../audio/chord-preview';
import { C } from '../core/config';
import { byId, el, fill } from '../core/dom';
import { chordName } from '../theory/names';
import { addChord } from './actions';
import { coachAnalyze, coachCandidates, coachExplanation, type Candidate } from './coach';
import { coachMood } from './controls';

/** The song panel, drawn under the coach and wired by the coach's setup, plugs in here. */
export const songPanel: { setup?: () => void; render?: () => void } = {};

function candidateCard(candidate: Candidate): HTMLElement {
  const name = chordName(candidate.chord);
  return el('article', { class: 'coach-card', attrs: { 'aria-label': `${name}, ${candidate.degree}` } }, [
    el('div', { class: 'coach-card-head' }, [
      el('strong', { class: 'coach-card-name', text: name }),
      el('span', { class: 'coach-degree', text: candidate.degree }),
    ]),
    el('p', { text: coachExplanation(candidate) }),
    el('div', { class: 'coach-card-actions' }, [
      el('button', {
        text: '▶ Écouter',
        attrs: { type: 'button', 'aria-label': `Écouter ${name}` },
        on: { click: () => playChord(candidate.chord) },
      }),
      el('button', {
        class: 'primary',
        text: '+ Ajouter',
        attrs: { type: 'button', 'aria-label': `Ajouter ${name}` },
        on: { click: () => addChord(candidate.chord) },
      }),
    ]),
  ]);
}

export function renderCoach(): void {
  if (!C) return;
  const analysis = byId('coachAnalysis');
  if (analysis) {
    const { headline, message } = coachAnalyze();
    fill(analysis, [el('strong', { text: headline }), el('p', { text: message })]);
  }
  const suggestions = byId('coachSuggestions');
  if (suggestions) fill(suggestions, coachCandidates(coachMood()).map(candidateCard));
  songPanel.render?.();
}

export function setupCoach(): void {
  byId('coachMood')?.addEventListener('change', renderCoach);
  songPanel.setup?.();
  // Drawn with the rest of the studio (renderAll) on each showing.
}
