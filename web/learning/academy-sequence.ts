// The chord-change trainer of the course: Em → Am → D → Em heard through the chord inspector,
// without time pressure or against a four-beat pulse on the audio clock, clicked or silent.
import { audio } from '../audio/context';
import { Metronome } from '../audio/metronome';
import { registerPlayerStop } from '../audio/players';
import { browserTimers, NO_CLOCK } from '../audio/scheduler';
import { clickBlip } from './click-blip';
import { el, fill } from '../core/dom';
import { readStored, registerCleaner, writeStored } from '../core/storage';
import { chordName } from '../theory/names';
import { type ChordKey, VonkaChordCoach } from '../audio/chord-inspector';
import { resetChordFrames } from '../tuner/public';
import { academyFingering, academyMessage, type MessageState } from './academy-cards';
import { ACADEMY_KEY_CHORDS } from './academy-coach-checks';
import type { PracticeArea, PracticeContext } from './academy-practice';
import {
  cleanSequencePrefs, k473CreateSequence, SEQ_STABLE_NEEDED, SEQUENCE_KEY, sequenceDefaults,
  type SequenceEvent, type SequencePrefs, type SequenceRun,
} from './academy-sequence-run';

registerCleaner(SEQUENCE_KEY, cleanSequencePrefs);

/** The running trainer's stop: the global stop closes the context its pulse counts on. */
let stopRunning: (() => void) | null = null;
registerPlayerStop(() => stopRunning?.());
const BPM_CHOICES = [40, 50, 60, 70, 80, 90, 100, 110, 120];
/** The page's names of the three chords, in the current notation. */
const seqName = (key: ChordKey): string => chordName(ACADEMY_KEY_CHORDS[key]);

/** A short blip at `when` on the shared context's clock, higher on the first beat of four. */
const click = (when: number, first: boolean): void => void clickBlip(first ? 980 : 660, 0.025, when);

export function academyMakeSequence(parent: HTMLElement, ctx: PracticeContext): PracticeArea {
  let prefs: SequencePrefs = readStored(SEQUENCE_KEY, cleanSequencePrefs, sequenceDefaults());
  let run: SequenceRun = k473CreateSequence(prefs.mode, prefs.bpm, prefs.rounds);
  /** Set from the start until the stop; `running` once the microphone answered. */
  let active = false;
  let running = false;
  let lastBeat = -1;
  // Beats are counted when they sound, so the display, the click and the run share one clock.
  const pulse = new Metronome(
    {
      clock: () => audio() ?? NO_CLOCK,
      click: (when, accent) => prefs.click && click(when, accent),
      later: (ms, fn) => void setTimeout(fn, ms),
      timers: browserTimers,
    },
    () => onBeat(),
  );

  const button = (id: string, text: string, run: () => void) => el('button', { text, attrs: { type: 'button', id }, on: { click: run } });
  const guide = button('academySeqGuide', 'Sans pression · mode guidé', () => change({ mode: 'guide' }));
  const tempo = button('academySeqTempo', 'Avec métronome · 4 temps', () => change({ mode: 'tempo' }));
  const bpm = el('select', { attrs: { id: 'academySeqBpm' }, on: { change: () => change({ bpm: Number(bpm.value) }) } },
    BPM_CHOICES.map((n) => el('option', { text: `${n} BPM`, attrs: { value: n } })));
  const rounds = el('select', { attrs: { id: 'academySeqRounds' }, on: { change: () => change({ rounds: rounds.value === '2' ? 2 : 1 }) } }, [
    el('option', { text: '1 tour', attrs: { value: 1 } }), el('option', { text: '2 tours', attrs: { value: 2 } }),
  ]);
  const sound = el('input', { attrs: { type: 'checkbox', id: 'academySeqSound' }, on: { change: () => store({ ...prefs, click: sound.checked }) } });
  const track = el('ol', { class: 'academy-seq-track', attrs: { id: 'academySeqTrack', 'aria-label': 'Accords à enchaîner' } });
  const position = el('p', { class: 'academy-seq-position', attrs: { id: 'academySeqPosition' } });
  const target = el('p', { class: 'academy-seq-target', attrs: { id: 'academySeqTarget' } });
  const heard = el('strong', { attrs: { id: 'academySeqHeard' }, text: '—' });
  const beatLine = el('p', { class: 'academy-seq-beat', attrs: { id: 'academySeqBeat' } });
  const dots = Array.from({ length: 4 }, () => el('span'));
  const score = el('p', { class: 'academy-seq-score', attrs: { id: 'academySeqScore' } });
  const feedback = el('p', { class: 'academy-coach-message', attrs: { id: 'academySeqFeedback', role: 'status', 'aria-live': 'polite' }, text: 'Clique sur « Écouter ma guitare » pour commencer.' });
  const start = button('academySeqStart', '🎙 Écouter ma guitare', () => void begin());
  start.classList.add('primary');
  const stop = button('academySeqStop', '■ Arrêter', () => {
    academySequenceStop();
    message('Microphone arrêté. Tu peux réessayer.');
  });
  stop.disabled = true;
  const message = (text: string, state: MessageState = ''): void => academyMessage(feedback, text, state);

  function store(next: SequencePrefs): void {
    prefs = next;
    if (!writeStored(SEQUENCE_KEY, prefs)) ctx.say('Réglages de l’enchaînement non enregistrés : stockage local indisponible.');
  }

  function change(patch: Partial<SequencePrefs>): void {
    academySequenceStop();
    store(cleanSequencePrefs({ ...prefs, ...patch }));
    rebuild();
  }

  function draw(): void {
    const tempoMode = run.mode === 'tempo';
    fill(track, run.chords.map((key, i) => {
      const state = i < run.index ? '✓ Joué' : i > run.index || run.done ? 'À venir' : run.ready ? '✓ Reconnu' : 'À jouer';
      const cls = i < run.index ? 'played' : i === run.index && !run.done ? (run.ready ? 'ready' : 'expected') : '';
      return el('li', { class: `academy-seq-chip ${cls}`, attrs: { 'aria-current': cls === 'expected' || cls === 'ready' ? 'step' : undefined } }, [
        el('strong', { text: seqName(key) }), el('span', { text: state }),
      ]);
    }));
    target.textContent = run.done ? 'Bravo !' : seqName(run.chords[run.index]);
    position.textContent = run.done ? 'Parcours terminé' : `Accord ${run.index + 1} / ${run.chords.length}`;
    score.textContent = tempoMode
      ? `${run.onTime} / ${run.history.length} accords dans les 4 temps`
      : `${run.history.length} / ${run.chords.length} accords validés`;
  }

  function showBeat(beat: number): void {
    beatLine.textContent = `Temps ${(beat % 4) + 1} / 4`;
    dots.forEach((dot, i) => dot.classList.toggle('on', i === beat % 4));
  }

  function rebuild(): void {
    run = k473CreateSequence(prefs.mode, prefs.bpm, prefs.rounds);
    const tempoMode = prefs.mode === 'tempo';
    guide.setAttribute('aria-pressed', String(!tempoMode));
    tempo.setAttribute('aria-pressed', String(tempoMode));
    bpm.value = String(prefs.bpm);
    rounds.value = String(prefs.rounds);
    sound.checked = prefs.click;
    bpm.disabled = !tempoMode;
    sound.disabled = !tempoMode;
    beatLine.textContent = tempoMode ? 'Temps 1 / 4' : 'Sans métronome';
    dots.forEach((dot) => dot.classList.remove('on'));
    heard.textContent = '—';
    draw();
    message(tempoMode ? 'Un accord tous les quatre temps. Commence lentement, puis augmente les BPM.' : 'Vonk’a attendra le bon accord avant d’avancer.');
  }

  function handle(event: SequenceEvent): void {
    draw();
    switch (event.type) {
      case 'confirm': return message(`Bon accord détecté · ${event.streak} / ${SEQ_STABLE_NEEDED} vérifications.`, 'good');
      case 'ready': return message('✓ Accord reconnu. Maintiens-le jusqu’à la fin des quatre temps.', 'good');
      case 'wrong': return message(`J’entends ${event.found ? seqName(event.found) : 'un autre accord'}. Attendu : ${seqName(run.chords[run.index])}.`, 'uncertain');
      case 'uncertain': return message('Accord encore incertain. Gratte et laisse sonner, ou ralentis.');
      case 'next': return message(`✓ Bon accord ! À présent, joue ${seqName(run.chords[run.index])}.`, 'good');
      case 'complete': return finish();
      case 'waiting': return;
    }
  }

  function finish(): void {
    const finished = run;
    academySequenceStop();
    const text = finished.mode === 'tempo'
      ? `✓ Séquence terminée à ${finished.bpm} BPM · ${finished.onTime} sur ${finished.chords.length} accords reconnus dans leur fenêtre de 4 temps.`
      : '✓ Séquence complète ! Les quatre accords ont été reconnus dans le bon ordre.';
    if (ctx.complete(true)) ctx.say(text);
  }

  /** The beat that sounds now, from the start of the pulse. */
  const currentBeat = (): number => (run.mode === 'tempo' ? Math.max(0, lastBeat) : 0);

  function onBeat(): void {
    const beat = ++lastBeat;
    showBeat(beat);
    handle(run.tick(beat));
  }

  async function begin(): Promise<void> {
    academySequenceStop();
    run = k473CreateSequence(prefs.mode, prefs.bpm, prefs.rounds);
    active = true;
    resetChordFrames();
    draw();
    message('Demande d’autorisation du microphone…');
    start.disabled = true;
    const ok = await ctx.listen();
    // A failed start also closes the microphone, so only the trainer's own stop ends here silently.
    if (!active) return;
    if (!ok) {
      academySequenceStop();
      message('Micro indisponible. Vérifie les autorisations du microphone.', 'uncertain');
      return;
    }
    running = true;
    stop.disabled = false;
    stopRunning = () => {
      academySequenceStop();
      message('Microphone arrêté. Tu peux réessayer.');
    };
    message(`Micro actif. Joue ${seqName(run.chords[0])} et laisse vibrer.`, 'listening');
    if (run.mode !== 'tempo') return;
    lastBeat = -1;
    showBeat(0);
    pulse.start(run.bpm, 4, false);
  }

  function academySequenceStop(): void {
    const wasActive = active;
    active = false;
    running = false;
    stopRunning = null;
    pulse.stop();
    start.disabled = false;
    stop.disabled = true;
    if (wasActive) ctx.stopListening();
  }

  fill(parent, [el('section', { class: 'academy-coach academy-seq', attrs: { 'aria-labelledby': 'academySeqTitle' } }, [
    el('h4', { attrs: { id: 'academySeqTitle' }, text: '🎸 Enchaînement interactif — Chord Coach' }),
    el('p', { text: 'Écoute locale, sans enregistrement. Vonk’a attend chaque accord dans l’ordre et ne valide pas un accord incertain.' }),
    el('div', { class: 'academy-coach-modes', attrs: { role: 'group', 'aria-label': 'Mode d’entraînement' } }, [guide, tempo]),
    el('div', { class: 'academy-seq-settings' }, [
      el('label', { class: 'academy-field', attrs: { for: 'academySeqBpm' } }, ['Vitesse', bpm]),
      el('label', { class: 'academy-field', attrs: { for: 'academySeqRounds' } }, ['Répétitions', rounds]),
      el('label', { class: 'academy-check', attrs: { for: 'academySeqSound' } }, [sound, ' Clic audible (casque conseillé)']),
    ]),
    track,
    el('div', { class: 'academy-coach-screen academy-seq-panel' }, [
      position, target,
      el('p', {}, ['Accord entendu : ', heard]),
      beatLine,
      el('div', { class: 'academy-seq-dots', attrs: { id: 'academySeqBeatDots', 'aria-hidden': 'true' } }, dots),
      score,
    ]),
    feedback,
    el('div', { class: 'academy-coach-actions' }, [start, stop]),
    el('details', { class: 'academy-seq-shapes' }, [
      el('summary', { text: 'Voir les trois positions d’accords' }),
      el('div', { class: 'academy-fingerings' }, (['Em', 'Am', 'D'] as const).map((key) => academyFingering(ACADEMY_KEY_CHORDS[key]))),
    ]),
    el('p', { class: 'academy-caption', text: 'La reconnaissance d’accords demeure expérimentale. Le métronome visuel fonctionne sans son pour éviter qu’il soit capté par le microphone. En mode rythme, Vonk’a attend le bon accord et ne passe jamais automatiquement au suivant en cas d’erreur.' }),
  ])]);
  rebuild();
  message('Clique sur « Écouter ma guitare » pour commencer.');

  return {
    chordFrame: (samples, sampleRate) => {
      if (!running) return;
      const verdict = VonkaChordCoach.analyse(samples, sampleRate);
      heard.textContent = verdict.candidate ? `${seqName(verdict.candidate)} · ${Math.round((verdict.score ?? 0) * 100)}/100` : '—';
      handle(run.receive(verdict, ctx.now(), currentBeat()));
    },
    stop: academySequenceStop,
    released: () => {
      if (running) academySequenceStop();
    },
    hidden: academySequenceStop,
  };
}
