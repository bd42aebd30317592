// Listening to the voicing on screen through the tuner's one microphone: each chord frame is checked
// against the voicing, the strings heard and missing are shown, and the chord is validated only
// after three agreeing readings in a row. The lessons and the Guitar Lab's builder plug in here.
import './chord-listening.css';
import { el, fill } from '../core/dom';
import { registerStop, type StopSlot } from '../core/workspace-hooks';
import { check, type NamedVoicing, type VoicingVerdict } from '../audio/chord-inspector';
import { addChordFrameSink, MIC_TEXTS, microphoneStatus } from '../tuner/public';
import type { StringReading } from '../audio/voicing-check';
import type { Tone } from '../core/tone-line';
import { hearing, listenWith, micButtons, micOwner, releaseMic } from './workshop-microphone';

export const CHORD_READINGS_NEEDED = 3;

export const LISTEN_TEXTS = {
  busy: 'Un autre exercice écoute déjà le micro : arrête-le d’abord.',
  active: 'Micro actif : gratte l’accord et laisse sonner les cordes.',
  stopped: 'Microphone arrêté.',
  silence: 'Écoute en cours : gratte l’accord.',
  agreeing: (count: number) => `Accord reconnu · ${count} / ${CHORD_READINGS_NEEDED} lectures concordantes.`,
  validated: '✓ Accord vérifié au micro : trois lectures concordantes.',
} as const;

const STRING_MARKS: Record<StringReading['state'], [mark: string, words: string]> = {
  heard: ['✓', 'entendue'],
  missing: ['✗', 'muette'],
  covered: ['≈', 'mêlée aux harmoniques des cordes graves'],
  unplayed: ['×', 'non jouée'],
};

/** One chip per string, low Mi first, under the diagram's strings. */
export function stringChips(readings: readonly StringReading[] | undefined, played: readonly (number | null)[]): HTMLElement[] {
  return [...played.keys()].map((i) => {
    const state = readings?.[i]?.state ?? (played[i] === null ? 'unplayed' : null);
    const [mark, words] = state ? STRING_MARKS[state] : ['·', 'en attente'];
    return el('li', {
      class: `chord-listen-string${state ? ` ${state}` : ''}`,
      attrs: { 'aria-label': `Corde ${6 - i} : ${words}` },
      text: `${6 - i} ${mark}`,
    });
  });
}

/** What a verdict says, and the colour of the line. */
function verdictLine(verdict: VoicingVerdict, count: number): [string, Tone] {
  if (verdict.state === 'detected') return [LISTEN_TEXTS.agreeing(count), 'ok'];
  if (verdict.state === 'silence') return [LISTEN_TEXTS.silence, ''];
  return [verdict.reason, 'warn'];
}

export interface ChordListenerParts {
  slot: StopSlot;
  startId: string;
  stopId: string;
  /** The list where the string chips go (it carries the reading count for tests and tools). */
  strings(): HTMLElement | null;
  say(text: string, tone?: Tone): void;
  /** The voicing on screen; null when there is none to check. */
  target(): NamedVoicing | null;
  /** The other voicings a wrong chord is named from. */
  library(): readonly NamedVoicing[];
  /** The view is on screen (workspace, topic or tab). */
  shown(): boolean;
  /** Three agreeing readings in a row: the listening has stopped. */
  validated(): void;
}

export interface ChordListener {
  start(): Promise<void>;
  /** Ends the listening (and the microphone it held); `update` says so on the line. */
  stop(update?: boolean): void;
  /** The voicing on screen changed: the count and the chips start again. */
  reset(): void;
}

export function createChordListener(parts: ChordListenerParts): ChordListener {
  const owner = micOwner(parts.startId, parts.stopId);
  let count = 0;
  let readings = 0;

  function drawStrings(verdict?: VoicingVerdict): void {
    const list = parts.strings();
    const target = parts.target();
    if (!list) return;
    list.dataset.readings = String(readings);
    fill(list, target ? stringChips(verdict?.strings, target.voicing.shape) : []);
  }

  function reset(): void {
    count = 0;
    drawStrings();
  }

  function receive(samples: Float32Array, sampleRate: number): void {
    const target = parts.target();
    if (!target) return;
    const verdict = check(samples, sampleRate, target, parts.library());
    readings++;
    count = verdict.state === 'detected' ? count + 1 : 0;
    drawStrings(verdict);
    if (count >= CHORD_READINGS_NEEDED) {
      stop(false);
      parts.say(LISTEN_TEXTS.validated, 'ok');
      parts.validated();
      return;
    }
    parts.say(...verdictLine(verdict, count));
  }

  function stop(update = true): void {
    const held = releaseMic(owner);
    count = 0;
    if (update && held) parts.say(LISTEN_TEXTS.stopped);
  }

  addChordFrameSink(() => (hearing(owner) && parts.shown() ? receive : null));
  registerStop(parts.slot, () => stop(false));
  micButtons(owner);

  return {
    async start() {
      if (!parts.target()) return;
      count = 0;
      readings = 0;
      drawStrings();
      await listenWith(owner, parts.shown, {
        busy: LISTEN_TEXTS.busy,
        asking: MIC_TEXTS.asking,
        // Refusal and missing devices read as the tuner says them.
        get failed() {
          return microphoneStatus.failure || MIC_TEXTS.unavailable;
        },
        get unavailable() {
          return microphoneStatus.failure || MIC_TEXTS.unavailable;
        },
        active: LISTEN_TEXTS.active,
        warn: 'warn',
      }, parts.say);
    },
    stop,
    reset,
  };
}
