// The practice area of each lesson type: what the user does under "À toi de jouer".
import { playChord } from '../audio/chord-preview';
import { el } from '../core/dom';
import { setMarkup } from '../core/markup';
import type { Chord } from '../theory/chords';
import { diagram } from '../theory/diagram';
import { k49GoToChord } from '../reference/public';
import { k49NotationText } from '../theory/notation-text';
import { type ChordFrameSink } from '../tuner/public';
import { tunerHz, tunerMidi } from '../theory/pitch-names';
import { academyFingering, academyHandCard } from './academy-cards';
import { academyMakeChordCoach } from './academy-coach';
import { academyNoteStep, academyTapVerdict, NOTE_STABLE_NEEDED } from './academy-checks';
import { ACADEMY_SONG_CHORDS, type AcademyLesson } from './academy-lessons';
import { academyMakeSequence } from './academy-sequence';
import type { AcademyInstrument } from './academy-state';
import { K499_SONGS } from './first-songs-data';
import { k499OpenSong } from './first-songs-view';
import { academyMakeTuner, noteName } from './academy-tuner';

export interface PracticeContext {
  lesson: AcademyLesson;
  area: HTMLElement;
  tools: HTMLElement;
  instrument: AcademyInstrument;
  setInstrument(value: AcademyInstrument): void;
  say(text: string): void;
  /** Completes the open lesson; false when the progress could not be stored. */
  complete(verified: boolean): boolean;
  /** Starts listening (and the microphone if needed); false when the microphone did not start, null when stopped meanwhile. */
  listen(): Promise<boolean | null>;
  /** Stops listening and the microphone. */
  stopListening(): void;
  now(): number;
}

/** A practice area that listens receives the Academy's pitches, or its 16384-sample chord frames. */
export interface PracticeArea {
  hear?(hz: number): void;
  chordFrame?: ChordFrameSink;
  /** Ends the exercise: the lesson is left, the course rebuilt or the workspace closed. */
  stop?(): void;
  /** The shared microphone closed, whoever closed it. */
  released?(): void;
  /** The document was hidden or is unloading. */
  hidden?(): void;
}


function tool(text: string, run: () => void, primary = false): HTMLButtonElement {
  return el('button', { class: primary ? 'primary' : undefined, text, attrs: { type: 'button' }, on: { click: run } });
}

function tipLine(lesson: AcademyLesson): HTMLElement | null {
  return lesson.tip ? el('p', { class: 'academy-tip', text: `Astuce : ${k49NotationText(lesson.tip)}` }) : null;
}

function manualArea(ctx: PracticeContext): PracticeArea {
  const choice = el('select', { attrs: { id: 'academyInstrument' }, on: { change: () => ctx.setInstrument(choice.value === 'electrique' ? 'electrique' : 'acoustique') } }, [
    el('option', { text: 'Guitare acoustique', attrs: { value: 'acoustique' } }),
    el('option', { text: 'Guitare électrique', attrs: { value: 'electrique' } }),
  ]);
  choice.value = ctx.instrument;
  ctx.area.append(
    el('label', { class: 'academy-field', attrs: { for: 'academyInstrument' } }, ['Type de guitare', choice]),
    academyHandCard(true),
    tipLine(ctx.lesson) ?? '',
  );
  return {};
}

const QUIZ_ANSWERS: readonly [string, boolean][] = [
  ['Mi · La · Ré · Sol · Si · Mi', true],
  ['Mi · Si · Sol · Ré · La · Mi', false],
  ['La · Mi · Ré · Sol · Si · Mi', false],
];

function quizArea(ctx: PracticeContext): PracticeArea {
  ctx.area.append(
    el('p', { class: 'academy-question', attrs: { id: 'academyQuestion' }, text: 'Quel est l’ordre des cordes de la plus grave à la plus aiguë ?' }),
    el('div', { class: 'academy-answers', attrs: { role: 'group', 'aria-labelledby': 'academyQuestion' } }, QUIZ_ANSWERS.map(([text, right]) =>
      tool(k49NotationText(text), () => {
        if (right) ctx.complete(true);
        else ctx.say('Pas encore : commence par la corde Mi grave, puis La.');
      }))),
  );
  return {};
}

function tunerArea(ctx: PracticeContext): PracticeArea {
  const holder = el('div');
  ctx.area.append(
    el('p', { class: 'academy-advice', text: 'Commence par Mi grave et progresse corde par corde. En cas de micro indisponible, accorde à l’oreille avec la note de référence, puis indique que tu as pratiqué.' }),
    holder,
    tipLine(ctx.lesson) ?? '',
  );
  const tuner = academyMakeTuner(holder, ctx.tools, {
    listen: ctx.listen,
    stopListening: ctx.stopListening,
    finished: () => {
      ctx.stopListening();
      if (ctx.complete(true)) ctx.say('✓ Les six cordes ont été vérifiées au microphone. Elles peuvent se désaccorder avec le temps.');
    },
    say: ctx.say,
  }, ctx.now);
  return { hear: (hz) => tuner.hear(hz) };
}

function micArea(ctx: PracticeContext): PracticeArea {
  const midi = ctx.lesson.midi ?? 45;
  const steps = Array.from({ length: NOTE_STABLE_NEEDED }, () => el('span'));
  const label = el('span', { attrs: { id: 'academyMicHoldLabel' } });
  let count = 0;
  const draw = (): void => {
    steps.forEach((span, i) => span.classList.toggle('on', i < count));
    label.textContent = `${count} / ${NOTE_STABLE_NEEDED} détections stables`;
  };
  ctx.area.append(
    el('p', { class: 'academy-target', text: `${noteName(midi)} · ${tunerHz(midi).toFixed(1)} Hz` }),
    el('p', { class: 'academy-advice', text: 'En accordage standard, joue une seule corde à vide. La barre compte quatre détections stables consécutives (environ une demi-seconde), pas quatre mesures musicales.' }),
    el('div', { class: 'academy-hold', attrs: { title: 'Stabilité du son' } }, [
      el('div', { class: 'academy-hold-bar', attrs: { id: 'academyMicHold', 'aria-hidden': 'true' } }, steps), label,
    ]),
  );
  draw();
  ctx.tools.append(
    tool('🎙 Activer le microphone', () => void ctx.listen().then((ok) => {
      if (ok === null) return;
      if (ok) ctx.say('Micro actif : joue la note demandée.');
      else {
        ctx.stopListening();
        ctx.say('Micro indisponible : vérifie les autorisations et réessaie.');
      }
    }), true),
    tool('◼ Arrêter le microphone', () => {
      ctx.stopListening();
      count = 0;
      draw();
      ctx.say('Microphone arrêté.');
    }),
    tool('Pratiqué sans vérification', () => ctx.complete(false)),
  );
  return {
    hear(hz) {
      const step = academyNoteStep(count, hz, midi);
      count = step.count;
      draw();
      ctx.say(`Note entendue : ${noteName(tunerMidi(hz))} · ${Math.round(step.cents)} cents · détections stables ${count}/${NOTE_STABLE_NEEDED}`);
      if (count < NOTE_STABLE_NEEDED) return;
      ctx.stopListening();
      ctx.complete(true);
    },
  };
}

/** The course's fingering picture of the chord, or its standard diagram. */
function chordPicture(chord: Chord): HTMLElement {
  const picture = academyFingering(chord);
  if (picture) return picture;
  const neck = el('div', { class: 'academy-neck' });
  setMarkup(neck, diagram(chord));
  return neck;
}

function chordArea(ctx: PracticeContext): PracticeArea {
  const chord = ctx.lesson.chord;
  if (!chord) return {};
  const picture = chordPicture(chord);
  const coach = el('div');
  ctx.area.append(
    picture,
    academyHandCard(false),
    el('p', { class: 'academy-advice', text: 'Le dessin représente la position ouverte sans capodastre. Le micro donne une estimation prudente des notes, pas une vérification du placement des doigts.' }),
    coach,
  );
  ctx.tools.append(
    tool('▶ Écouter l’accord', () => playChord(chord)),
    tool('Voir les autres positions', () => k49GoToChord(chord)),
  );
  return academyMakeChordCoach(coach, chord, ctx) ?? {};
}

function sequenceArea(ctx: PracticeContext): PracticeArea {
  const holder = el('div');
  ctx.area.append(holder);
  return academyMakeSequence(holder, ctx);
}

function tapArea(ctx: PracticeContext): PracticeArea {
  const line = el('p', { class: 'academy-tap-line', attrs: { role: 'status' }, text: 'Aucun temps frappé pour le moment.' });
  let times: number[] = [];
  const tap = el('button', {
    class: 'academy-tap primary', text: 'TAPER UN TEMPS', attrs: { type: 'button' },
    on: {
      click: () => {
        times.push(ctx.now());
        const verdict = academyTapVerdict(times);
        if (verdict.kind === 'counting') {
          line.textContent = `${verdict.count} / 8 temps · tape régulièrement`;
          return;
        }
        times = [];
        if (verdict.kind === 'irregular') {
          line.textContent = 'Essaie encore, plus régulièrement. Tu peux ralentir les gestes.';
          return;
        }
        if (ctx.complete(true)) ctx.say(`✓ Rythme régulier estimé autour de ${verdict.bpm} BPM.`);
      },
    },
  });
  ctx.area.append(line, tap);
  return {};
}

function songArea(ctx: PracticeContext): PracticeArea {
  ctx.area.append(
    el('p', { class: 'academy-target', text: k49NotationText('Mim → Lam → Ré → Mim') }),
    el('div', { class: 'academy-fingerings' }, ACADEMY_SONG_CHORDS.map((chord) => academyFingering(chord))),
    el('p', { class: 'academy-advice', text: 'Quatre temps par accord, deux tours complets. Joue à ton rythme.' }),
  );
  ctx.tools.append(
    el('button', { class: 'primary', text: '✦ Ouvrir Composer', attrs: { type: 'button', 'data-k46-target': 'studio' } }),
    el('button', {
      text: '♫ Jouer ma première chanson sans capodastre',
      attrs: { type: 'button' },
      on: { click: () => k499OpenSong(K499_SONGS[0]!.id) },
    }),
  );
  return {};
}

const AREAS: Partial<Record<AcademyLesson['type'], (ctx: PracticeContext) => PracticeArea>> = {
  manual: manualArea, quiz: quizArea, tuner: tunerArea, mic: micArea, chord: chordArea, sequence: sequenceArea, tap: tapArea, song: songArea,
};

/** Fills the practice area and tool row of the open lesson. */
export function academyPracticeArea(ctx: PracticeContext): PracticeArea {
  return AREAS[ctx.lesson.type]?.(ctx) ?? {};
}
