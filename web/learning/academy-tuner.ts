// The tuning lesson's built-in tuner: six string buttons, a needle and three stable confirmations per string.
import { playFreq } from '../audio/voices';
import { el, fill } from '../core/dom';
import { k49NotationText } from '../theory/notation-text';
import { k484NoteLabel } from '../theory/neck-model';
import { tunerHz, tunerMidi } from '../theory/pitch-names';
import {
  academyNeedlePercent, academyTuningHear, academyTuningMute, academyTuningPick, newTuningStep, TUNING_STABLE_NEEDED,
} from './academy-checks';
import { ACADEMY_STANDARD, ACADEMY_STRING_NAMES } from './academy-lessons';

/** What the tuning step asks of the course around it. */
export interface AcademyTunerHost {
  /** Starts listening (and the microphone if needed); false when the microphone did not start, null when stopped meanwhile. */
  listen(): Promise<boolean | null>;
  stopListening(): void;
  /** The six strings are verified: the course stops listening and completes the lesson. */
  finished(): void;
  say(text: string): void;
}

export interface AcademyTuner {
  hear(hz: number): void;
}

const stringName = (i: number): string => k49NotationText(ACADEMY_STRING_NAMES[i]);
/** "La2 (A2)" in both notations. */
export const noteName = (midi: number): string => k484NoteLabel(Math.round(midi));

export function academyMakeTuner(parent: HTMLElement, tools: HTMLElement, host: AcademyTunerHost, now: () => number): AcademyTuner {
  const step = newTuningStep();
  const strings = el('div', { class: 'academy-strings', attrs: { role: 'group', 'aria-label': 'Cordes à accorder' } });
  const target = el('p', { class: 'academy-tuner-target' });
  const reading = el('p', { class: 'academy-tuner-reading', text: 'En attente du microphone' });
  const needle = el('div', { class: 'academy-needle' });
  const meter = el('div', { class: 'academy-meter', attrs: { 'aria-hidden': 'true' } }, [el('div', { class: 'academy-meter-mid' }), needle]);
  const holdSteps = Array.from({ length: TUNING_STABLE_NEEDED }, () => el('span'));
  const holdLabel = el('span', { class: 'academy-hold-label' });
  const alert = el('p', { class: 'academy-tuner-alert', attrs: { role: 'status' }, text: 'Micro désactivé. Accordage standard : Mi La Ré Sol Si Mi.' });
  const tally = el('p', { class: 'academy-tuner-tally' });

  function drawStrings(): void {
    fill(strings, ACADEMY_STANDARD.map((midi, i) => el('button', {
      class: `academy-string${i === step.current ? ' current' : ''}${step.verified.has(i) ? ' verified' : ''}`,
      attrs: { type: 'button', 'aria-pressed': i === step.current ? 'true' : 'false' },
      on: { click: () => pick(i) },
    }, [
      el('span', { class: 'academy-string-no', text: `Corde ${6 - i}` }),
      el('strong', { text: noteName(midi) }),
      el('span', { text: step.verified.has(i) ? '✓ Accordée' : stringName(i) }),
    ])));
    target.textContent = `${stringName(step.current)} · ${tunerHz(ACADEMY_STANDARD[step.current]).toFixed(1)} Hz`;
    tally.textContent = `${step.verified.size} / 6 cordes vérifiées`;
  }

  function drawHold(): void {
    holdSteps.forEach((span, i) => span.classList.toggle('on', i < step.count));
    holdLabel.textContent = `${step.count} / ${TUNING_STABLE_NEEDED} confirmations stables`;
  }

  function pick(i: number): void {
    academyTuningPick(step, i);
    drawStrings();
    drawHold();
    host.say(`Pince uniquement la corde ${stringName(i)}.`);
  }

  fill(parent, [
    el('div', { class: 'academy-tuner' }, [
      el('h4', { text: '♮ Accordeur intégré — accordage standard' }),
      strings, target, reading, meter,
      el('p', { class: 'academy-meter-legend', text: '← Trop grave · Juste au centre · Trop aigu →' }),
      el('div', { class: 'academy-hold' }, [el('div', { class: 'academy-hold-bar', attrs: { 'aria-hidden': 'true' } }, holdSteps), holdLabel]),
      alert, tally,
    ]),
  ]);
  drawStrings();
  drawHold();

  const tool = (text: string, run: () => void, primary = false): HTMLButtonElement =>
    el('button', { class: primary ? 'primary' : undefined, text, attrs: { type: 'button' }, on: { click: run } });
  tools.append(
    tool('🎙 Activer le microphone', () => void host.listen().then((ok) => {
      if (ok === null) return;
      host.say(ok ? `Micro actif. Pince la corde ${stringName(step.current)}.` : 'Microphone non accessible. Vérifie les autorisations sur ton appareil.');
      if (!ok) host.stopListening();
    }), true),
    tool('■ Arrêter le microphone', () => {
      host.stopListening();
      host.say('Microphone arrêté. Tu peux reprendre quand tu veux.');
    }),
    tool('▶ Entendre la corde de référence', () => {
      playFreq(tunerHz(ACADEMY_STANDARD[step.current]), 0, 1.2);
      academyTuningMute(step, now());
      drawHold();
      host.say('Écoute la note de référence, puis pince ta propre corde. La mesure est suspendue pendant la démonstration.');
    }),
  );

  return {
    hear(hz) {
      const result = academyTuningHear(step, hz, now());
      if (result.kind === 'ignored') return;
      reading.textContent = `${noteName(tunerMidi(hz))} · ${hz.toFixed(1)} Hz`;
      if (result.kind === 'other-note') {
        alert.textContent = `On entend ${noteName(tunerMidi(hz))}\u00a0: ce n’est pas la corde ${stringName(step.current)}. Étouffe les autres cordes, puis pince ${stringName(step.current)}.`;
        drawHold();
        return;
      }
      const c = result.cents;
      needle.style.left = `${academyNeedlePercent(c)}%`;
      const verdict = result.inTune ? '✓ Juste · maintiens la note' : c < 0 ? '↑ Trop grave : tends légèrement la corde' : '↓ Trop aigu : détends légèrement la corde';
      alert.textContent = `${verdict} · ${Math.round(c)} cents`;
      drawHold();
      if (!result.stringDone) return;
      drawStrings();
      if (result.allDone) host.finished();
      else alert.textContent = `✓ Corde validée. Passe à ${stringName(step.current)}.`;
    },
  };
}
