import { describe, expect, it } from 'vitest';
import { loadShippedConfig } from './config-fixture';
import { setMode, setTonic } from './key-state';
import { setNotation, type Notation } from './notation';
import { k49NotationText } from './notation-text';

loadShippedConfig();
setTonic(0);
setMode('major');

describe('k49NotationText', () => {
  it.each<[Notation, unknown, unknown]>([
    ['both', 42, 42],
    ['en', null, null],
    ['fr', 'Mim · Mi mineur', 'Mim · Mi mineur'],
    ['fr', 'Sol · Ré · La', 'Sol · Ré · La'],
    // A lone natural note follows `names`, whatever the notation.
    ['en', 'Ré', 'D'],
    ['both', 'Si', 'Si (B)'],
    ['fr', 'La', 'La'],
    // Later rows never reach into what earlier rows inserted.
    ['both', 'Mim · Mi mineur', 'Mim (Em) · Mi mineur (E minor)'],
    ['en', 'Mim · Mi mineur', 'Em · E minor'],
    ['both', 'Ré · Ré majeur puis Ré majeur', 'Ré (D) · Ré majeur (D major) puis Ré majeur (D major)'],
    ['both', 'Mim → Lam → Ré → Mim', 'Em → Am → D → Em'],
    ['en', 'Mim → Lam → Ré → Mim', 'Em → Am → D → Em'],
    ['en', 'Joue le Mi grave puis le Mi aigu.', 'Joue le low E puis le high E.'],
    ['both', 'Joue le Mi grave.', 'Joue le Mi grave (E2).'],
    ['en', 'Accorde la La2 et la Ré3', 'Accorde la A2 et la D3'],
    ['en', 'Passe de La 7 à Do 7', 'Passe de A7 à C7'],
    ['both', 'Lam (Am) puis La mineur', 'Lam (Am) puis La mineur (Am)'],
    ['en', 'Lam (Am) puis La mineur', 'Am puis A minor'],
    // The minor-seventh lessons read as one name, not "La mineur (Am) 7".
    ['both', 'La mineur 7', 'La mineur 7 (Am7)'],
    ['en', 'Mi mineur 7', 'Em7'],
    ['both', 'Quelle note est la septième mineure de Ré mineur 7 ?', 'Quelle note est la septième mineure de Ré mineur 7 (Dm7) ?'],
    ['both', 'La mineur puis La mineur 7', 'La mineur (Am) puis La mineur 7 (Am7)'],
    // Sequences of natural notes.
    ['en', 'Sol · Ré · La', 'G · D · A'],
    ['both', 'Sol · Ré · La', 'Sol (G) · Ré (D) · La (A)'],
    ['en', 'Sol · Ré · La !', 'G · D · La !'],
    // Letters only in `en`, and only for names that start a word before a register or a mark.
    ['en', 'La corde de Sol à vide, puis Ré.', 'La corde de G à vide, puis D.'],
    ['en', 'Do, Ré, Mi', 'C, D, E'],
    ['en', 'Solo en Sol', 'Solo en G'],
    ['en', 'Si tu veux', 'Si tu veux'],
    ['en', 'Mi aiguë → Fa grave', 'E aiguë → F grave'],
    ['both', 'la corde de Mi aiguë', 'la corde de Mi aiguë'],
    ['both', 'La corde de Sol à vide.', 'La corde de Sol à vide.'],
  ])('%s: %j → %j', (notation, text, expected) => {
    setNotation(notation);
    expect(k49NotationText(text)).toBe(expected);
  });
});
