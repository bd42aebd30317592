// The ear-training panel of the practice center: questions, playback, answers and the stored score.
import './ear.css';
import { audio } from '../audio/context';
import { midiHz } from '../audio/midi';
import { playFreq } from '../audio/voices';
import { byId, el, fill, statusLine } from '../core/dom';
import { readStored, registerCleaner, writeStored } from '../core/storage';
import {
  EAR22_KEY,
  ear22Clean,
  ear22Draw,
  ear22Intervals,
  ear22Recall,
  ear22ReviewCount,
  ear22Score,
  ear22Zero,
  type Ear22Round,
  type Ear22Stats,
} from './ear-training';

registerCleaner(EAR22_KEY, ear22Clean);

let ear22Stats: Ear22Stats = ear22Zero();
let ear22Round: Ear22Round | null = null;
const feedback = statusLine('ear22Feedback');

function level(): string {
  return byId<HTMLSelectElement>('ear22Level')?.value ?? 'easy';
}

function setReplay(enabled: boolean): void {
  const replay = byId<HTMLButtonElement>('ear22Replay');
  if (replay) replay.disabled = !enabled;
}

function showScore(): void {
  statusLine('ear22Wins')(`Réussites : ${ear22Stats.wins} / ${ear22Stats.total}`);
  statusLine('ear22Streak')(`Série : ${ear22Stats.streak}`);
  statusLine('ear22Best')(`Record : ${ear22Stats.best}`);
  const review = byId('ear22Review');
  const due = ear22ReviewCount(ear22Stats.review, level());
  if (review) {
    review.hidden = due === 0;
    review.textContent = `À revoir\u00a0: ${due} ${due > 1 ? 'intervalles' : 'intervalle'}`;
  }
}

/** Plays the round's two notes, the second one 0.62 s after the first. */
export function ear22Sound(): void {
  if (!ear22Round) return;
  if (!audio()) {
    feedback('Audio indisponible sur cet appareil.');
    return;
  }
  playFreq(midiHz(ear22Round.first), 0, 0.46);
  playFreq(midiHz(ear22Round.first + ear22Round.interval.semitones), 0.62, 0.65);
}

export function ear22Question(): void {
  ear22Round = ear22Draw(level(), ear22Round, Math.random, ear22Stats.review);
  setReplay(true);
  const choices = byId('ear22Choices');
  if (choices) {
    fill(
      choices,
      ear22Intervals(level()).map((interval) =>
        el('button', {
          text: interval.label,
          attrs: { type: 'button', 'data-semitones': interval.semitones },
          on: { click: () => ear22Answer(interval.semitones) },
        }),
      ),
    );
  }
  feedback('Écoute les deux notes, puis choisis leur intervalle.');
  ear22Sound();
}

export function ear22Answer(semitones: number): void {
  const round = ear22Round;
  if (!round || round.answered) return;
  round.answered = true;
  const right = round.interval;
  const correct = semitones === right.semitones;
  ear22Stats = { ...ear22Score(ear22Stats, correct), review: ear22Recall(ear22Stats.review, right.semitones, correct) };
  for (const button of byId('ear22Choices')?.querySelectorAll('button') ?? []) {
    button.disabled = true;
    const value = Number(button.dataset.semitones);
    if (value === right.semitones) button.classList.add('correct');
    else if (value === semitones) button.classList.add('incorrect');
  }
  const opening = correct
    ? '✓ Bonne réponse ! '
    : 'Essaie de reconnaître la distance entre les deux notes. Réponse : ';
  let text = `${opening}${right.label} (${right.explain}). Lance une nouvelle question.`;
  // A refused write must not read as a kept score: the answer stays, followed by the warning.
  if (!writeStored(EAR22_KEY, ear22Stats)) text += ' Stockage indisponible : exporte une sauvegarde globale.';
  feedback(text);
  showScore();
}

function changeLevel(): void {
  ear22Round = null;
  setReplay(false);
  const choices = byId('ear22Choices');
  if (choices) fill(choices, []);
  feedback('Nouvelle difficulté : lance une question.');
  showScore();
}

export function setupEar22(): void {
  // readStored keeps the zeros when the record is missing or unreadable.
  ear22Stats = readStored(EAR22_KEY, ear22Clean, ear22Zero());
  byId('ear22New')?.addEventListener('click', ear22Question);
  byId('ear22Replay')?.addEventListener('click', ear22Sound);
  byId('ear22Level')?.addEventListener('change', changeLevel);
  showScore();
}
