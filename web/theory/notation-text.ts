// Turns the French music texts of lessons and exercises into the current notation.
import { names } from './names';
import { k482Notation } from './notation';

const NATURALS: Record<string, number> = { Do: 0, Ré: 2, Mi: 4, Fa: 5, Sol: 7, La: 9, Si: 11 };
const LETTER: Record<string, string> = { Do: 'C', Ré: 'D', Mi: 'E', Fa: 'F', Sol: 'G', La: 'A', Si: 'B' };

/** [French text, `both` form, `en` form], applied in this order. */
const REPLACEMENTS: [string, string, string][] = [
  ['Mim · Mi mineur', 'Mim (Em) · Mi mineur (E minor)', 'Em · E minor'],
  ['Lam · La mineur', 'Lam (Am) · La mineur (A minor)', 'Am · A minor'],
  ['Ré · Ré majeur', 'Ré (D) · Ré majeur (D major)', 'D · D major'],
  ['Mim → Lam → Ré → Mim', 'Em → Am → D → Em', 'Em → Am → D → Em'],
  ['Mi grave', 'Mi grave (E2)', 'low E'],
  ['Mi aigu', 'Mi aigu (E4)', 'high E'],
  ['Do majeur', 'Do majeur (C major)', 'C major'],
  ['Sol majeur', 'Sol majeur (G major)', 'G major'],
  ['Ré majeur', 'Ré majeur (D major)', 'D major'],
  ['La majeur', 'La majeur (A major)', 'A major'],
  ['Mi majeur', 'Mi majeur (E major)', 'E major'],
  // Before the plain minors, which would otherwise read "La mineur (Am) 7".
  ['La mineur 7', 'La mineur 7 (Am7)', 'Am7'],
  ['Mi mineur 7', 'Mi mineur 7 (Em7)', 'Em7'],
  ['Ré mineur 7', 'Ré mineur 7 (Dm7)', 'Dm7'],
  ['La mineur', 'La mineur (Am)', 'A minor'],
  ['Mi mineur', 'Mi mineur (Em)', 'E minor'],
  ['Ré mineur', 'Ré mineur (Dm)', 'D minor'],
  ['Do mineur', 'Do mineur (Cm)', 'C minor'],
  ['La 7', 'La 7 (A7)', 'A7'],
  ['Ré 7', 'Ré 7 (D7)', 'D7'],
  ['Mi 7', 'Mi 7 (E7)', 'E7'],
  ['Sol 7', 'Sol 7 (G7)', 'G7'],
  ['Do 7', 'Do 7 (C7)', 'C7'],
  ['Mim (Em)', 'Mim (Em)', 'Em'],
  ['Lam (Am)', 'Lam (Am)', 'Am'],
  ['Ré (D)', 'Ré (D)', 'D'],
  ['La2', 'La2 (A2)', 'A2'],
  ['Ré3', 'Ré3 (D3)', 'D3'],
];

const NOTE = '(?:Do|Ré|Mi|Fa|Sol|La|Si)';
const NOTE_SEQUENCE = new RegExp(`^${NOTE}(?: · ${NOTE})+$`, 'u');
// A note name starting a word, followed by a register, an open-string mention or punctuation.
const NOTE_BEFORE_MARK = new RegExp(
  `(?<![\\p{L}\\p{N}_])(${NOTE})(?=\\s*(?:grave|aigu|aiguë|à vide|,|·|→|\\.|$))`,
  'gu',
);

// A match must not run into a word: "Mi aigu" is no part of "Mi aiguë".
const escaped = (text: string) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
const PATTERNS = REPLACEMENTS.map(([from]) => new RegExp(`${escaped(from)}(?!\\p{L})`, 'u'));

interface Piece {
  text: string;
  inserted: boolean;
}

/** Each replacement sees only original text, never what an earlier one inserted. */
function replaceAll(text: string, column: 1 | 2): string {
  let pieces: Piece[] = [{ text, inserted: false }];
  REPLACEMENTS.forEach((row, r) => {
    const to = row[column];
    pieces = pieces.flatMap((piece) =>
      piece.inserted
        ? [piece]
        : piece.text
            .split(PATTERNS[r])
            .flatMap((part, i) => [
              ...(i === 0 ? [] : [{ text: to, inserted: true }]),
              { text: part, inserted: false },
            ]),
    );
  });
  return pieces.map((piece) => piece.text).join('');
}

export function k49NotationText<T>(value: T): T;
export function k49NotationText(value: unknown): unknown {
  if (typeof value !== 'string') return value;
  if (Object.hasOwn(NATURALS, value)) return names(NATURALS[value]);
  const notation = k482Notation;
  if (notation === 'fr') return value;
  let text = replaceAll(value, notation === 'en' ? 2 : 1);
  if (NOTE_SEQUENCE.test(text)) text = text.split(' · ').map((name) => names(NATURALS[name])).join(' · ');
  if (notation === 'en') text = text.replace(NOTE_BEFORE_MARK, (name) => LETTER[name]);
  return text;
}
