import { afterEach, describe, expect, it } from 'vitest';
import { setCapo } from './capo';
import { catalogue, countLine, familyLabel, positionCountText, referenceQualityOrder } from './chord-catalogue';
import { chordExplanation, chordSubLine, positionInfo } from './chord-detail-text';
import { loadShippedConfig } from './config-fixture';
import { setMode, setTonic } from './key-state';
import { setNotation } from './notation';
import { voicingOptions } from './voicings';

loadShippedConfig();
setNotation('fr');
setTonic(0);
setMode('major');

afterEach(() => setCapo(0));

describe('chord catalogue', () => {
  it('lists all 276 chords with a position under the default filters, Do first, root by root', () => {
    const list = catalogue({ root: 'all', quality: 'all', onlyPlayable: true });
    expect(list.items).toHaveLength(276);
    expect(list.playable).toBe(276);
    expect(list.items.slice(0, 10).map((item) => item.chord.quality)).toEqual(
      ['maj', 'min', '7', 'm7', 'maj7', 'sus2', 'sus4', 'add9', '5', '6'],
    );
    expect(list.items[22].chord).toEqual({ root: 0, quality: '7b9' });
    expect(list.items[23].chord).toEqual({ root: 1, quality: 'maj' });
    expect(countLine(list)).toBe('276 accords pour les filtres choisis · 276 avec au moins un doigté vérifié.');
  });

  it('narrows to one root and one family; an unknown filter value means all', () => {
    expect(catalogue({ root: '9', quality: 'min', onlyPlayable: false }).items).toEqual([
      { chord: { root: 9, quality: 'min' }, positions: voicingOptions({ root: 9, quality: 'min' }).length },
    ]);
    expect(catalogue({ root: '4', quality: 'nope', onlyPlayable: false }).items).toHaveLength(23);
    expect(catalogue({ root: '13', quality: 'maj', onlyPlayable: false }).items).toHaveLength(12);
  });

  it('labels the families', () => {
    expect(referenceQualityOrder().slice(9)).toEqual(
      ['6', '9', 'dim', 'aug', 'm6', 'mMaj7', 'm7b5', 'dim7', 'aug7', 'augMaj7', 'm9', 'maj9', '7sus4', '7b9'],
    );
    expect(referenceQualityOrder().map(familyLabel).slice(7, 11)).toEqual(
      ['Ajout de neuvième', 'Power chord', '6 · 6', '9 · 9'],
    );
    expect(familyLabel('m7b5')).toBe('m7b5 · m7♭5');
  });

  it.each([[0, 'Position non disponible'], [1, '1 position vérifiée'], [3, '3 positions vérifiées']])(
    'counts %i positions', (n, text) => expect(positionCountText(n)).toBe(text),
  );
});

describe('chord detail texts', () => {
  it('names the notes without capo, the sound and the shape with one', () => {
    const doMajor = { root: 0, quality: 'maj' };
    expect(chordSubLine(doMajor)).toEqual('Notes : Do – Mi – Sol');
    setCapo(3);
    expect(chordSubLine(doMajor)).toEqual('Son réel : Do · position guitare : La · capo 3');
    const positions = voicingOptions(doMajor);
    expect(positions[0].shape).toEqual([null, 0, 2, 2, 2, 0]);
    expect(positionInfo(positions, 0)).toEqual(
      `Position 1 / ${positions.length} · Ouverte · cases (de Mi grave à Mi aigu) : × · 0 · 2 · 2 · 2 · 0`,
    );
  });

  it('says when no position exists', () => {
    expect(positionInfo([], 0)).toBe('Aucune position vérifiée pour cette combinaison et ce capodastre.');
  });

  it('explains the diminished family with its formula and spelled tones', () => {
    expect(chordExplanation({ root: 11, quality: 'dim' })).toMatch(
      /^Sidim — Diminué\. Formule théorique\s: 1–♭3–♭5\. Notes de l['’]accord\s: Si · Ré · Fa\. Les points dorés/,
    );
    expect(chordExplanation({ root: 9, quality: 'min' })).toMatch(/^Lam — Mineur\. Notes de l['’]accord\s: La · Do · Mi\. /);
  });

  it('spells every tone from the root, in the notes line and the explanation alike', () => {
    const doSeven = { root: 0, quality: '7' };
    expect(chordSubLine(doSeven)).toEqual('Notes : Do – Mi – Sol – Si♭');
    expect(chordExplanation(doSeven)).toMatch(/Notes de l['’]accord\s: Do · Mi · Sol · Si♭\. /);
    expect(chordSubLine({ root: 10, quality: 'maj7', flat: true })).toEqual('Notes : Si♭ – Ré – Fa – La');
  });
});
