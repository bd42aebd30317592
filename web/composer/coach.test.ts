import { beforeEach, describe, expect, it } from 'vitest';
import { loadShippedConfig } from '../theory/config-fixture';
import type { ChordOrRest } from '../theory/chords';
import { setMode, setSeventh, setTonic } from '../theory/key-state';
import { k482ChordName } from '../theory/names';
import { coachAnalyze, coachCandidates, coachExplanation } from './coach';

loadShippedConfig();

const maj = (root: number) => ({ root, quality: 'maj' });
const REST = { rest: true } as const;
const named = (list: ReturnType<typeof coachCandidates>) =>
  list.map((c) => `${k482ChordName(c.chord, 'en')} ${c.score}`);

describe('harmony coach in Do majeur', () => {
  beforeEach(() => {
    setTonic(0);
    setMode('major');
    setSeventh(false);
  });

  it.each<[string, ChordOrRest[], string, string[]]>([
    ['empty', [], 'balanced', ['C 30', 'F 10', 'G 8', 'Am 6']],
    ['ending on C (repeat penalty)', [maj(0)], 'balanced', ['F 32', 'G 26', 'Am 22', 'Dm 8']],
    ['ending on G, back home', [maj(7)], 'resolve', ['C 58', 'Am 24', 'F 22', 'Dm 10']],
    ['ending on G, tension (tie to the lower degree)', [maj(7)], 'tense', ['C 32', 'Bdim 23', 'Dm 18', 'F 18']],
    ['ending outside the key', [maj(2)], 'balanced', ['C 12', 'F 12', 'G 10', 'Am 8']],
    ['rests only', [REST, REST], 'balanced', ['C 12', 'F 10', 'G 8', 'Am 6']],
    ['rests between chords are skipped', [maj(0), REST, maj(7), REST], 'resolve', ['C 58', 'Am 24', 'F 22', 'Dm 10']],
    ['an unknown mood is balanced', [], 'sleepy', ['C 30', 'F 10', 'G 8', 'Am 6']],
  ])('%s', (_, list, mood, expected) => {
    expect(named(coachCandidates(mood, list))).toEqual(expected);
  });

  it('explains the resolution with the shared note', () => {
    const [best] = coachCandidates('resolve', [maj(7)]);
    expect(coachExplanation(best, [maj(7)])).toEqual(
      'Résolution : après un accord de dominante, la tonique crée une sensation de retour et de repos.' +
        ' 1 note commune avec Sol · G.',
    );
  });

  it('explains from the function alone when there is no chord yet', () => {
    const [best] = coachCandidates('balanced', []);
    expect(coachExplanation(best, [])).toEqual('I : fonction tonique. Cet accord donne une impression de stabilité et de repos.');
  });

  it.each<[string, ChordOrRest[], string, string]>([
    ['empty', [], 'Choisis ton premier accord', 'En Do (C) majeur, les 7 degrés'],
    ['rests only', [REST], 'Un silence musical', 'Ajoute un accord après ta pause'],
    ['C, rest, G', [maj(0), REST, maj(7)], 'Sol · G · degré V · dominante', 'Cet accord crée une attente'],
    ['G then C', [maj(7), maj(0)], 'Do · C · degré I · tonique', 'Tu viens de créer un retour de dominante vers la tonique.'],
    ['F then G', [maj(5), maj(7)], 'Sol · G · degré V · dominante', 'La préparation mène ici à la dominante.'],
    ['two outside chords', [maj(2), maj(4)], 'Mi · E · couleur hors harmonisation', ' 2 accords de ta progression ne correspondent pas'],
    ['one outside chord', [maj(2), maj(0)], 'Do · C · degré I · tonique', ' 1 accord de ta progression ne correspond pas'],
  ])('analyses %s', (_, list, headline, fragment) => {
    const analysis = coachAnalyze(list);
    expect(analysis.headline).toBe(headline);
    expect(analysis.message).toContain(fragment);
  });

  it('counts a seventh chord as its degree and penalises the same chord again', () => {
    setSeventh(true);
    const list = [{ root: 0, quality: 'maj7' }];
    expect(coachAnalyze(list).headline).toBe('Domaj7 · Cmaj7 · degré I · tonique');
    const again = coachCandidates('balanced', list).find((c) => c.index === 0);
    // Cmaj7 on itself: mood 12 + four shared notes 8 − repeat 18; it falls out of the top four.
    expect(again).toBeUndefined();
    const c7 = [{ root: 0, quality: '7' }];
    setSeventh(false);
    // C7 then the diatonic C triad: no repeat penalty.
    expect(named(coachCandidates('balanced', c7))).toContain('C 18');
  });
});
