import { afterEach, describe, expect, it } from 'vitest';
import { setCapo } from './capo';
import { loadShippedConfig } from './config-fixture';
import { diagram } from './diagram';
import { setPositionIndex } from './positions';
import { descendants, parseXml } from './xml-reader';

loadShippedConfig();
afterEach(() => setCapo(0));

const DO = { root: 0, quality: 'maj' };

function read(chord: typeof DO, index?: number) {
  const all = descendants(parseXml(diagram(chord, index).html));
  const texts = (cls: string) => all.filter((e) => e.attrs.class === cls).map((e) => e.text);
  return { label: all[0].attrs['aria-label'], rows: texts('mini-fret-label'), fingers: texts('mini-dot-label') };
}

describe('diagram', () => {
  it('draws the remembered position, named after the chord, with computed fingers', () => {
    expect(read(DO)).toEqual({
      label: 'Do · C. Cordes de Mi grave à Mi aigu, cases et doigts numérotés',
      rows: ['1', '2', '3', '4'],
      fingers: ['3', '2', '1'],
    });
    setPositionIndex(DO, 1);
    expect(read(DO).rows).toEqual(['3', '4', '5', '6']);
    expect(read(DO, 0).rows).toEqual(['1', '2', '3', '4']);
    setPositionIndex(DO, 0);
  });

  it.each([
    ['Mi mineur', { root: 4, quality: 'min' }, ['2', '3']],
    ['La mineur', { root: 9, quality: 'min' }, ['2', '3', '1']],
    ['Ré majeur', { root: 2, quality: 'maj' }, ['1', '3', '2']],
  ])('uses the taught fingers of %s', (_, chord, fingers) => expect(read(chord).fingers).toEqual(fingers));

  it('labels rows from the capo: Do under capo 5 is the open Sol shape on frets 6 to 9', () => {
    setCapo(5);
    expect(read(DO)).toMatchObject({ rows: ['6', '7', '8', '9'], fingers: ['2', '1', '3'] });
  });

  it('says so when the asked position does not exist', () => {
    expect(diagram(DO, 7).html).toBe('<p class="note">Pas de doigté complet vérifié pour cet accord.</p>');
  });
});
