// The Chord Coach of the three chord lessons: the whole chord through the chord inspector, or
// each string of the chord through the pitch detector, both validated on stable readings only.
import './academy-coach.css';
import { el, fill } from '../core/dom';
import type { Chord } from '../theory/chords';
import { VonkaChordCoach } from '../audio/chord-inspector';
import { tunerMidi } from '../theory/pitch-names';
import { resetChordFrames } from '../tuner/public';
import { academyMessage, type MessageState } from './academy-cards';
import {
  ACADEMY_COACH_STRINGS, academyChordKey, academyFullStep, academyStringStep, COACH_STABLE_NEEDED, type CoachOutcome,
} from './academy-coach-checks';
import type { PracticeArea, PracticeContext } from './academy-practice';
import { noteName } from './academy-tuner';

type CoachMode = 'full' | 'strings';

const inspectorName = (key: string): string => VonkaChordCoach.CHORDS.find((c) => c.key === key)?.name ?? key;

const MODE_TEXTS: Record<CoachMode, string> = {
  full: 'Gratte l’accord et laisse vibrer les cordes.',
  strings: 'Pince les cordes indiquées une par une, de la plus grave à la plus aiguë.',
};
const START_TEXTS: Record<CoachMode, string> = { full: 'Gratte maintenant l’accord.', strings: 'Pince la corde demandée.' };
const PASS_TEXTS: Record<CoachMode, string> = {
  strings: '✓ Toutes les notes des cordes prévues ont été reconnues séparément.',
  full: '✓ Les trois notes de l’accord ont été reconnues plusieurs fois. Vérification indicative : les cordes et les doigts ne sont pas observés.',
};

/** Sentence joins for the inspector's reasons, which carry no final stop. */
const sentence = (text: string): string => (/[.!?…]$/.test(text) ? text : `${text}.`);

function outcomeMessage(outcome: CoachOutcome): [string, MessageState] {
  switch (outcome.kind) {
    case 'silence': return ['Écoute en cours : gratte doucement l’accord.', 'listening'];
    case 'match': return [`Notes attendues entendues · ${outcome.count} / ${COACH_STABLE_NEEDED} détections stables.`, 'good'];
    case 'other': return [`J’entends plutôt ${inspectorName(outcome.found)}. Revérifie le diagramme.`, 'uncertain'];
    case 'uncertain': return [`Accord non confirmé. ${sentence(outcome.reason)} Essaie aussi « Corde par corde ».`, 'uncertain'];
  }
}

/** Builds the Coach for Em, Am or D; null for any other chord. */
export function academyMakeChordCoach(parent: HTMLElement, chord: Chord, ctx: PracticeContext): PracticeArea | null {
  const key = academyChordKey(chord);
  if (!key) return null;
  const strings = ACADEMY_COACH_STRINGS[key];
  /** Set from the start; `listening` once the microphone answered. */
  let active = false;
  let listening = false;
  let mode: CoachMode = 'full';
  let fullCount = 0;
  let stringIndex = 0;
  let stringCount = 0;

  const button = (id: string, text: string, run: () => void, extra: Record<string, string | boolean> = {}) =>
    el('button', { text, attrs: { type: 'button', id, ...extra }, on: { click: run } });
  const fullButton = button('academyChordFull', 'Accord complet', () => setMode('full'), { 'aria-pressed': 'true' });
  const stringsButton = button('academyChordArpeggio', 'Corde par corde', () => setMode('strings'), { 'aria-pressed': 'false' });
  const target = el('p', { class: 'academy-coach-target', attrs: { id: 'academyChordTarget' } });
  const found = el('strong', { attrs: { id: 'academyChordFound' }, text: '—' });
  const feedback = el('p', { class: 'academy-coach-message', attrs: { id: 'academyChordFeedback', role: 'status', 'aria-live': 'polite' }, text: 'Active le micro quand tu es prêt.' });
  const row = el('div', { class: 'academy-coach-strings', attrs: { id: 'academyChordStrings', role: 'list', 'aria-label': 'Cordes de l’accord' } });
  const start = button('academyChordStart', '🎙 Écouter ma guitare', () => void begin());
  start.classList.add('primary');
  const stop = button('academyChordStop', '■ Arrêter', () => {
    academyChordStop();
    academyMessage(feedback, 'Microphone arrêté.');
  }, { disabled: true });
  const message = (text: string, state: MessageState = ''): void => academyMessage(feedback, text, state);

  function drawStrings(): void {
    fill(row, strings.map((s, i) => el('span', {
      class: `academy-coach-string${mode === 'strings' && i === stringIndex ? ' current' : ''}${mode === 'strings' && i < stringIndex ? ' completed' : ''}`,
      attrs: { role: 'listitem', 'aria-current': mode === 'strings' && i === stringIndex ? 'step' : undefined },
      text: `${s.name} · ${noteName(s.midi)}`,
    })));
    const current = strings[stringIndex];
    target.textContent = mode === 'strings' ? `Corde à jouer : ${current.name} · ${noteName(current.midi)}` : 'Gratte puis laisse sonner les notes de l’accord.';
  }

  function clearCounts(): void {
    fullCount = 0;
    stringCount = 0;
  }

  function setMode(next: CoachMode): void {
    mode = next;
    clearCounts();
    stringIndex = 0;
    fullButton.setAttribute('aria-pressed', String(next === 'full'));
    stringsButton.setAttribute('aria-pressed', String(next === 'strings'));
    drawStrings();
    message(MODE_TEXTS[next]);
  }

  function idle(): void {
    active = false;
    listening = false;
    clearCounts();
    start.disabled = false;
    stop.disabled = true;
  }

  function academyChordStop(): void {
    idle();
    ctx.stopListening();
  }

  async function begin(): Promise<void> {
    active = true;
    clearCounts();
    resetChordFrames();
    start.disabled = true;
    const ok = await ctx.listen();
    // A failed start also closes the microphone, so only the Coach's own stop ends here silently.
    if (!active) return;
    if (!ok) {
      academyChordStop();
      message('Micro indisponible : autorise l’accès au microphone puis réessaie.', 'uncertain');
      return;
    }
    listening = true;
    stop.disabled = false;
    message(`Micro actif. ${START_TEXTS[mode]}`, 'listening');
  }

  function pass(): void {
    const passedMode = mode;
    academyChordStop();
    if (ctx.complete(true)) ctx.say(PASS_TEXTS[passedMode]);
  }

  fill(parent, [el('section', { class: 'academy-coach', attrs: { 'aria-labelledby': 'academyChordTitle' } }, [
    el('h4', { attrs: { id: 'academyChordTitle' }, text: '🎙 Chord Coach — Vonk’a t’écoute' }),
    el('p', {}, ['Joue ', el('strong', { text: inspectorName(key) }), ' sur une guitare accordée. L’analyse des accords est expérimentale : elle ne peut pas toujours distinguer les cordes étouffées ni garantir la bonne position des doigts.']),
    el('div', { class: 'academy-coach-modes', attrs: { role: 'group', 'aria-label': 'Mode de vérification' } }, [fullButton, stringsButton]),
    el('div', { class: 'academy-coach-screen' }, [target, el('p', {}, ['Accord entendu : ', found]), feedback]),
    row,
    el('div', { class: 'academy-coach-actions' }, [start, stop]),
    el('p', { class: 'academy-caption', text: 'Conseil : commence dans une pièce calme, avec une seule guitare. Si le micro hésite, utilise la vérification corde par corde. Aucun audio n’est enregistré.' }),
  ])]);
  drawStrings();

  return {
    chordFrame: (samples, sampleRate) => {
      if (!active || mode !== 'full') return;
      const verdict = VonkaChordCoach.analyse(samples, sampleRate);
      found.textContent = verdict.candidate ? `${inspectorName(verdict.candidate)} · ${Math.round((verdict.score ?? 0) * 100)} / 100` : '—';
      const step = academyFullStep(fullCount, verdict, key);
      fullCount = step.count;
      message(...outcomeMessage(step.outcome));
      if (fullCount >= COACH_STABLE_NEEDED) pass();
    },
    hear: (hz) => {
      if (!active || mode !== 'strings') return;
      const expected = strings[stringIndex];
      const step = academyStringStep(strings, stringIndex, stringCount, hz);
      stringCount = step.count;
      stringIndex = step.index;
      if (step.passed) return pass();
      if (step.advanced) {
        drawStrings();
        return message(`✓ Corde validée. Continue avec ${strings[stringIndex].name}.`, 'good');
      }
      if (step.ok) message(`✓ ${expected.name} : ${stringCount} / ${COACH_STABLE_NEEDED} détections stables.`, 'good');
      else message(`Attendu : ${noteName(expected.midi)} sur ${expected.name}. Détecté : ${noteName(tunerMidi(hz))}.`, 'uncertain');
    },
    stop: academyChordStop,
    released: () => {
      if (listening) idle();
    },
  };
}
