import fc from 'fast-check';
import { beforeAll, describe, expect, it } from 'vitest';
import { loadShippedConfig } from '../theory/config-fixture';
import { setMode, setTonic } from '../theory/key-state';
import { chordFromName, swChordPro, swReadChordPro, type ChordProReading } from './chordpro';
import { SW_MAX_SECTIONS, swCreate, type SwSong, type SwType } from './songwriter-record';

beforeAll(loadShippedConfig);

const CONTEXT = { tempo: 96, key: 'Am' };
const AM = { root: 9, quality: 'min', beats: 4 };
const F = { root: 5, quality: 'maj', beats: 2 };
const BB7 = { root: 10, quality: '7', beats: 2 };
const REST = { rest: true as const, beats: 4 };

function section(type: SwType, title: string, repeat: number, chords: unknown[], lyrics: string) {
  const made = swCreate(type, chords, lyrics, repeat);
  made.title = title;
  return made;
}

const withoutIds = (song: SwSong) => ({ ...song, sections: song.sections.map(({ id: _id, ...rest }) => rest) });
/** Tags compared by the chord they name: the file writes every name in letters. */
const byChord = (song: SwSong) => ({
  ...withoutIds(song),
  sections: withoutIds(song).sections.map((s) => ({
    ...s,
    lyrics: s.lyrics.replace(/\[([^\]\r\n]{1,34})\]/g, (tag, inner: string) => {
      const chord = chordFromName(inner);
      return chord ? `[${JSON.stringify(chord)}]` : tag;
    }),
  })),
});

function read(text: string, title = 'fichier'): ChordProReading {
  const result = swReadChordPro(text, title);
  if (!result.ok) throw new Error(result.reason);
  return result.reading;
}

/** Sections as [type, title, chords as root:quality, lyrics]. */
const summary = (song: SwSong) => song.sections.map((s) => [s.type, s.title, s.chords.map((c) => ('rest' in c ? 'rest' : `${c.root}:${c.quality}`)).join(' '), s.lyrics]);

describe('ChordPro', () => {
  it('writes the song with its directives, labelled environments and letter chords', () => {
    // Fa majeur spells with flats; a root typed with a sharp keeps it.
    setTonic(5);
    setMode('major');
    const song: SwSong = {
      title: 'Le vent', author: 'Camille',
      sections: [section('couplet', '', 1, [AM, F], '[Lam]Le vent se [Fa]lève\nsur la [La♯7]mer'), section('refrain', 'Grand refrain', 2, [BB7, REST], '')],
    };
    expect(swChordPro(song, CONTEXT)).toBe([
      '{title: Le vent}', '{artist: Camille}', '{tempo: 96}', '{key: Am}', '',
      '{start_of_verse: Couplet}', '{x_vonka_section: couplet 1}', '{x_vonka_grid: Am:4 F:2}', '[Am]Le vent se [F]lève\nsur la [A#7]mer', '{end_of_verse}', '',
      '{start_of_chorus: Grand refrain}', '{x_vonka_section: refrain 2}', '{x_vonka_grid: Bb7:2 silence:4}', '{end_of_chorus}', '',
    ].join('\n'));
  });

  it('gives back the same song, every section type, repeats, rests, blank lines and unknown tags included', () => {
    const song: SwSong = {
      title: 'Aller-retour', author: '',
      sections: [
        section('intro', '', 1, [AM], ''), section('couplet', 'Couplet 1', 1, [AM, F, BB7], '[Am]Un\n\n[F]deux  [N.C.] trois\n'),
        section('refrain', '', 3, [F, REST], '[F]Refrain <b>gras</b>'), section('pont', 'Pont final', 1, [], 'sans accords'),
        section('solo', 'Solo de guitare', 2, [BB7], ''), section('outro', '', 1, [AM], '[Am]fin'),
      ],
    };
    const reading = read(swChordPro(song, CONTEXT));
    expect(withoutIds(reading.song)).toEqual(withoutIds(song));
    expect([reading.tempo, reading.key, reading.unknownDirectives, reading.unknownChords]).toEqual([96, 'Am', 0, 1]);
  });

  it('gives back any song whose lyrics have no directive or comment lines', () => {
    const chord = fc.oneof(
      fc.record({ root: fc.integer({ min: 0, max: 11 }), quality: fc.constantFrom('maj', 'min', '7', 'm7', 'maj7', 'sus4', 'dim', 'm7b5'), beats: fc.constantFrom(1, 2, 4, 8) }),
      fc.record({ rest: fc.constant(true as const), beats: fc.constantFrom(2, 4) }),
    );
    const line = fc.string({ maxLength: 30 }).filter((text) => !/[\n\r{}#\u0000-\u001f\ufffd]/.test(text) && text === text.trimEnd() && !/^\s/.test(text));
    const songs = fc.record({
      title: fc.string({ maxLength: 20 }).filter((t) => t.trim() === t && t !== '' && !/[{}\n\r\u0000-\u001f\ufffd]/.test(t)),
      sections: fc.array(fc.record({
        type: fc.constantFrom<SwType>('intro', 'couplet', 'refrain', 'pont', 'solo', 'outro'),
        repeat: fc.integer({ min: 1, max: 8 }),
        chords: fc.array(chord, { maxLength: 6 }),
        lyrics: fc.array(line, { minLength: 1, maxLength: 4 }).map((lines) => lines.join('\n').trim()),
      }), { minLength: 1, maxLength: 5 }),
    }).filter((s) => s.sections.some((x) => x.lyrics || x.chords.length));
    fc.assert(fc.property(songs, ({ title, sections }) => {
      const song: SwSong = { title, author: '', sections: sections.map((s) => section(s.type, '', s.repeat, s.chords, s.lyrics)) };
      expect(byChord(read(swChordPro(song, CONTEXT)).song)).toEqual(byChord(song));
    }));
  });

  it.each([
    [
      'short directives, comments and a chorus repeat',
      '# from a songbook\n{t:Sur le pont}\n{st:trad.}\n{soc}\n[C]Sur le pont d\'Avi[G]gnon\n{eoc}\n{c:Couplet}\n[C]Les beaux mes[G7]sieurs\n{chorus}\n',
      { title: 'Sur le pont', author: '', sections: [['refrain', '', '0:maj 7:maj', "[C]Sur le pont d'Avi[G]gnon"], ['couplet', '', '0:maj 7:7', 'Couplet\n[C]Les beaux mes[G7]sieurs'], ['refrain', '', '0:maj 7:maj', "[C]Sur le pont d'Avi[G]gnon"]], unknown: [0, 0] },
    ],
    [
      'long directives with labels, odd spacing and French chord names',
      '{ title : Au clair }\n{artist: Trad}\n{start_of_verse label="Couplet 1"}\n[Do]Au clair de la [Sol]lune\n{end_of_verse}\n{ start_of_bridge:Pont }\n  [Lam]mon  [Ré7]ami\n{end_of_bridge}',
      { title: 'Au clair', author: 'Trad', sections: [['couplet', 'Couplet 1', '0:maj 7:maj', '[Do]Au clair de la [Sol]lune'], ['pont', '', '9:min 2:7', '  [Lam]mon  [Ré7]ami']], unknown: [0, 0] },
    ],
    [
      'chords over lyrics with plain headings',
      'Song title\n\n[Verse 1]\nAm        F\nI walk the line\n\nChorus:\nC    G/B   Am\nHold on tight\n| F  G |  x2\n',
      { title: 'fichier', author: '', sections: [['couplet', '', '', 'Song title'], ['couplet', 'Verse 1', '9:min 5:maj', '[Am]I walk the [F]line'], ['refrain', 'Chorus', '0:maj 7:maj 9:min 5:maj 7:maj', '[C]Hold [G/B]on tig[Am]ht\n[F] [G]']], unknown: [0, 0] },
    ],
    [
      'unknown directives and chords kept as text',
      '{title: Reste}\n{capo: 2}\n{x_other_app: 1}\n[Am]la [H7]note [Cmaj13]rare\n',
      { title: 'Reste', author: '', sections: [['couplet', '', '9:min', '{capo: 2}\n{x_other_app: 1}\n[Am]la [H7]note [Cmaj13]rare']], unknown: [2, 2] },
    ],
  ])('reads %s', (_, text, expected) => {
    const reading = read(text);
    expect([reading.song.title, reading.song.author]).toEqual([expected.title, expected.author]);
    expect(summary(reading.song)).toEqual(expected.sections);
    expect([reading.unknownDirectives, reading.unknownChords]).toEqual(expected.unknown);
  });

  it.each([
    ['binary', 'PK\u0003\u0004\u0000\u0000garbage'],
    ['empty', '\n\n  \n'],
    ['only directives', '{title: Rien}\n{tempo: 90}'],
  ])('refuses a %s file', (_, text) => {
    expect(swReadChordPro(text, 'x').ok).toBe(false);
  });

  it('keeps markup as plain text and cuts sections beyond the limit, saying how many', () => {
    const text = Array.from({ length: SW_MAX_SECTIONS + 3 }, (_, i) => `{soc}\n<img src=x onerror=alert(${i})>\n{eoc}`).join('\n');
    const reading = read(text);
    expect(reading.song.sections).toHaveLength(SW_MAX_SECTIONS);
    expect(reading.droppedSections).toBe(3);
    expect(reading.song.sections[0].lyrics).toBe('<img src=x onerror=alert(0)>');
  });

  it('never throws on arbitrary text and keeps within the song’s limits', () => {
    fc.assert(fc.property(fc.string({ maxLength: 400, unit: fc.constantFrom('{', '}', '[', ']', ':', '\n', ' ', 'A', 'm', 'L', 'a', 's', 'o', 'c', '#', '|', 't', 'x', '7', '/') }), (text) => {
      const result = swReadChordPro(text, 'x');
      if (result.ok) {
        expect(result.reading.song.sections.length).toBeLessThanOrEqual(SW_MAX_SECTIONS);
        for (const s of result.reading.song.sections) expect(s.chords.length).toBeLessThanOrEqual(24);
      }
    }));
  });
});
