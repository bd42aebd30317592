// The two beginner songs and the chord shapes they use. Shapes are counted from the capo.

export interface FirstSongChord {
  name: string;
  root: number;
  quality: string;
  frets: readonly (number | null)[];
  fingers: readonly (number | null)[];
  hint: string;
}

const _ = null;

export const K499_CHORDS = {
  G: { name: 'Sol', root: 7, quality: 'maj', frets: [3, 2, 0, 0, 0, 3], fingers: [2, 1, 0, 0, 0, 3], hint: 'Sol majeur · appuie sur Mi grave case 3, La case 2 et Mi aigu case 3.' },
  Em: { name: 'Mim', root: 4, quality: 'min', frets: [0, 2, 2, 0, 0, 0], fingers: [0, 2, 3, 0, 0, 0], hint: 'Mi mineur · deux doigts, cases 2 sur La et Ré. Les six cordes peuvent sonner.' },
  Em7: { name: 'Mi mineur 7', root: 4, quality: 'm7', frets: [0, 2, 2, 0, 3, 3], fingers: [0, 1, 2, 0, 3, 4], hint: 'Em7 · garde les deux doigts sur les cordes aiguës case 3. Les cases sont comptées après le capo.' },
  Cadd9: { name: 'Do add9', root: 0, quality: 'add9', frets: [_, 3, 2, 0, 3, 3], fingers: [_, 2, 1, 0, 3, 4], hint: 'Cadd9 · conserve annulaire et auriculaire case 3. Ne gratte pas le Mi grave.' },
  C: { name: 'Do', root: 0, quality: 'maj', frets: [_, 3, 2, 0, 1, 0], fingers: [_, 3, 2, 0, 1, 0], hint: 'Do majeur · évite le Mi grave. La case 3, Ré case 2 et Si case 1.' },
  D: { name: 'Ré', root: 2, quality: 'maj', frets: [_, _, 0, 2, 3, 2], fingers: [_, _, 0, 1, 3, 2], hint: 'Ré majeur · gratte uniquement les quatre cordes aiguës.' },
  Am: { name: 'Lam', root: 9, quality: 'min', frets: [_, 0, 2, 2, 1, 0], fingers: [_, 0, 2, 3, 1, 0], hint: 'La mineur · deux doigts case 2 et un doigt case 1. Évite le Mi grave.' },
} as const satisfies Record<string, FirstSongChord>;

export type ChordKey = keyof typeof K499_CHORDS;

/** The capo song plays its G with the ring and little fingers kept on fret 3. */
const CAPO_G: FirstSongChord = {
  ...K499_CHORDS.G, frets: [3, 2, 0, 0, 3, 3], fingers: [2, 1, 0, 0, 3, 4],
  hint: 'G · garde annulaire et auriculaire sur la case 3 après le capodastre.',
};

export interface FirstSong {
  id: string;
  name: string;
  artist: string;
  year: number;
  chords: readonly ChordKey[];
  tonic: number;
  mode: 'major';
  capo: number;
  meter: '4/4' | '12/8';
  defaultTempo: number;
  detail: string;
  intro: string;
  caveat: string;
  sequence: readonly (readonly [ChordKey, number])[];
}

export const K499_SONGS: readonly FirstSong[] = [
  {
    id: 'first_song_open', name: 'Knockin’ on Heaven’s Door', artist: 'Bob Dylan', year: 1973,
    chords: ['G', 'D', 'Am', 'C'], tonic: 7, mode: 'major', capo: 0, meter: '4/4', defaultTempo: 70,
    detail: 'Version débutant · sans capo · 4 mesures en 4/4',
    intro: 'Phrase 1 : G (2 temps), D (2 temps), Am (4 temps). Phrase 2 : G (2 temps), D (2 temps), C (4 temps).',
    caveat: 'Accompagnement simplifié pour débuter : l’enregistrement utilise des accords plus riches (notamment Am7) et cette version ne le reproduit pas. Accompagnement synthétique local, sans paroles ni piste commerciale.',
    sequence: [['G', 2], ['D', 2], ['Am', 4], ['G', 2], ['D', 2], ['C', 4]],
  },
  {
    id: 'first_song_capo1', name: 'Perfect', artist: 'Ed Sheeran', year: 2017,
    chords: ['G', 'Em7', 'Cadd9', 'D'], tonic: 7, mode: 'major', capo: 1, meter: '12/8', defaultTempo: 63,
    detail: 'Couplet d’initiation · capo case 1 · 12/8 · tonalité entendue : La♭ majeur',
    intro: 'Couplet : G · Em7 · Cadd9 · D. Garde chaque accord pendant une mesure de 12/8, soit 4 pulsations ternaires. Les accords indiqués sont les formes à jouer après le capo.',
    caveat: 'Couplet pédagogique fidèle à la progression et à la tonalité, avec les positions G, Em7, Cadd9 et D. Les ornements Dsus4 et les autres sections de l’enregistrement ne sont pas reproduits. Accompagnement synthétique local, sans paroles ni piste commerciale.',
    sequence: [['G', 4], ['Em7', 4], ['Cadd9', 4], ['D', 4]],
  },
];

/** The shape a song plays for `key`. */
export function songChord(song: FirstSong, key: ChordKey): FirstSongChord {
  return song.capo > 0 && key === 'G' ? CAPO_G : K499_CHORDS[key];
}

export const isTernary = (song: FirstSong): boolean => song.meter === '12/8';
