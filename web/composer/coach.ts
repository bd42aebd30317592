// The harmony coach: reads the last chord of the progression and ranks the seven degree chords of
// the key as next chords. Deterministic: fixed tables, the mood, shared notes, a stable tie-break.
import type { Mode } from '../core/config';
import { chordNotes, k33IsRest, type Chord, type ChordOrRest } from '../theory/chords';
import { mode, tonic } from '../theory/key-state';
import { chordName, names } from '../theory/names';
import { triads } from '../theory/scales';
import {
  chordBase, COACH_MOODS, cleanMood, DEGREES_INFO, FUNCTION_BY_MODE, TRANSITIONS, type CoachRole,
} from './coach-tables';
import { prog } from './state';

export interface Candidate {
  chord: Chord;
  degree: string;
  index: number;
  role: CoachRole;
  score: number;
}

export interface Analysis {
  headline: string;
  message: string;
}

const MODE_WORDS: Record<Mode, string> = { major: 'majeur', minor: 'mineur naturel', harmonic: 'mineur harmonique' };

/** Index 0–6 of the diatonic chord with the same root and triad base; −1 for a rest or outside the key. */
export function chordDegree(chord: ChordOrRest, reference: readonly Chord[] = triads()): number {
  if (k33IsRest(chord)) return -1;
  const base = chordBase(chord.quality);
  return reference.findIndex((c) => c.root === chord.root && chordBase(c.quality) === base);
}

export function commonNotes(a: ChordOrRest, b: ChordOrRest): number {
  if (k33IsRest(a) || k33IsRest(b)) return 0;
  const other = new Set(chordNotes(b));
  return chordNotes(a).filter((pc) => other.has(pc)).length;
}

export function coachRole(index: number): CoachRole {
  return FUNCTION_BY_MODE[mode][index];
}

const chordsOf = (list: readonly ChordOrRest[]): Chord[] => list.filter((entry): entry is Chord => !k33IsRest(entry));

export function coachAnalyze(list: readonly ChordOrRest[] = prog): Analysis {
  if (!list.length) {
    return {
      headline: 'Choisis ton premier accord',
      message:
        `En ${names(tonic)} ${MODE_WORDS[mode]}, les 7 degrés constituent un bon point de départ. ` +
        'Sélectionne une ambiance et découvre quatre possibilités.',
    };
  }
  const chords = chordsOf(list);
  if (!chords.length) {
    return { headline: 'Un silence musical', message: 'Ajoute un accord après ta pause pour poursuivre la progression.' };
  }
  const reference = triads();
  const degrees = chords.map((chord) => chordDegree(chord, reference));
  const last = chords[chords.length - 1];
  const d = degrees[degrees.length - 1];
  const outside = degrees.filter((degree) => degree < 0).length;
  const name = chordName(last);
  let headline: string;
  let message: string;
  if (d >= 0) {
    const role = coachRole(d);
    headline = `${name} · degré ${reference[d].degree} · ${role}`;
    message = `Cet accord ${DEGREES_INFO[role]}.`;
  } else {
    headline = `${name} · couleur hors harmonisation`;
    message =
      'Cet accord ne correspond pas exactement à un accord diatonique de la gamme choisie ; les suggestions restent ' +
      'fondées sur la tonalité, mais tu peux volontairement sortir de cette gamme.';
  }
  if (degrees.length >= 2) {
    const p = degrees[degrees.length - 2];
    if ((p === 4 || p === 6) && d === 0) message += ' Tu viens de créer un retour de dominante vers la tonique.';
    else if ((p === 1 || p === 3) && d === 4) message += ' La préparation mène ici à la dominante.';
  }
  if (outside > 0) {
    const many = outside > 1;
    message +=
      ` ${outside} accord${many ? 's' : ''} de ta progression ${many ? 'ne correspondent' : 'ne correspond'}` +
      " pas exactement à cette harmonisation : c’est un choix musical possible.";
  }
  return { headline, message };
}

/** The four best next chords, best first; equal scores keep the lower degree first. */
export function coachCandidates(mood: unknown = 'balanced', list: readonly ChordOrRest[] = prog): Candidate[] {
  const moodKey = cleanMood(mood);
  const preferred: readonly number[] = COACH_MOODS[moodKey].degrees;
  const reference = triads();
  const chords = chordsOf(list);
  const prev = chords.at(-1) ?? null;
  const pi = prev ? chordDegree(prev, reference) : -1;
  const scored = reference.map((c, i) => {
    let score = 0;
    const rank = pi >= 0 ? TRANSITIONS[pi].indexOf(i) : -1;
    if (rank >= 0) score += 20 - 4 * rank;
    else if (pi < 0 && !list.length && i === 0) score += 18;
    const moodRank = preferred.indexOf(i);
    if (moodRank >= 0) score += 12 - 2 * moodRank;
    if (prev) {
      score += 2 * commonNotes(prev, c);
      if (c.root === prev.root && c.quality === prev.quality) score -= 18;
    }
    if (moodKey === 'resolve' && i === 0) score += 14;
    if (moodKey === 'tense' && (i === 4 || i === 6)) score += 9;
    if (pi === 4 && i === 0) score += 10;
    return { chord: { root: c.root, quality: c.quality }, degree: c.degree, index: i, role: coachRole(i), score };
  });
  // Array sort is stable: ties stay in degree order.
  return scored.sort((a, b) => b.score - a.score).slice(0, 4);
}

export function coachExplanation(candidate: Candidate, list: readonly ChordOrRest[] = prog): string {
  const current = chordsOf(list).at(-1) ?? null;
  let text = `${candidate.degree} : fonction ${candidate.role}. Cet accord ${DEGREES_INFO[candidate.role]}.`;
  if (!current) return text;
  const l = chordDegree(current);
  const i = candidate.index;
  if ((l === 4 || l === 6) && i === 0) {
    text = 'Résolution : après un accord de dominante, la tonique crée une sensation de retour et de repos.';
  } else if ((l === 1 || l === 3) && i === 4) {
    text = 'Mouvement préparation → dominante : prépare une tension qui pourrait ensuite revenir à la tonique.';
  } else if (l === 0 && (i === 1 || i === 3)) {
    text = 'Depuis la tonique, cet accord crée du mouvement tout en restant dans la tonalité.';
  }
  const n = commonNotes(current, candidate.chord);
  if (n > 0) {
    const many = n > 1 ? 's' : '';
    text += ` ${n} note${many} commune${many} avec ${chordName(current)}.`;
  }
  return text;
}
