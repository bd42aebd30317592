import { describe, expect, it } from 'vitest';
import { checkTypography, mendSource, mendText, plainText } from '../../scripts/typography.mjs';

const N = '\u202f';
const B = '\u00a0';

describe('French typography', () => {
  it.each([
    ['Corde 6 : Mi2', `Corde 6${B}: Mi2`],
    ['Prêt ? Joue !', `Prêt${N}? Joue${N}!`],
    ['deux doigts ; alterne', `deux doigts${N}; alterne`],
    ['Essaie « accords » ou « chanson ».', `Essaie «${B}accords${B}» ou «${B}chanson${B}».`],
    ['Quitter l\'application', 'Quitter l’application'],
    ['Vonk\'a 5.0 : accueil', `Vonk’a 5.0${B}: accueil`],
    // Already set, or not French punctuation: left alone.
    [`Prêt${N}? Oui${B}: l’accord`, `Prêt${N}? Oui${B}: l’accord`],
    ['10:30 · a:hover · x ?y · a != b', '10:30 · a:hover · x ?y · a != b'],
    ['Temps :', `Temps${B}:`],
  ])('%j', (text, expected) => {
    expect(mendText(text).mended).toBe(expected);
    expect(mendText(expected).faults).toEqual([]);
  });

  it('mends the texts of TypeScript and never its code', () => {
    const source = [
      "// Une note : jamais lue ; l'auteur",
      "const a = ok ? 'Erreur : ' + b : c;",
      "const re = /x : y/g, r = n / 2 / m;",
      "status(`Lecture impossible : ${ok ? 'oui' : \"non\"} ; fin`);",
      "const q = 'Quitter l\\'application ?';",
      "const sel = '.workspace :is(a)';",
    ].join('\n');
    const { mended, faults } = mendSource(source, 'ts');
    expect(mended.split('\n')).toEqual([
      "// Une note : jamais lue ; l'auteur",
      `const a = ok ? 'Erreur${B}: ' + b : c;`,
      'const re = /x : y/g, r = n / 2 / m;',
      `status(\`Lecture impossible${B}: \${ok ? 'oui' : "non"}${N}; fin\`);`,
      `const q = 'Quitter l’application${N}?';`,
      "const sel = '.workspace :is(a)';",
    ]);
    expect(faults.map((f) => f.line)).toEqual([2, 4, 4, 5, 5]);
  });

  it('mends the launcher\'s C++ strings and never its code, nor an escaped apostrophe it searches for', () => {
    const source = [
      '// Lancement : l\'ancienne version',
      'std::printf("Vonk\'a %s : %s\\n", v, u);',
      'const char quote = \'\\\'\', slash = \'/\';',
      'return body.find("Vonk\\\'a") != npos && n / 2 > 0 ? "Fermer ?" : "ok";',
    ].join('\n');
    const { mended, faults } = mendSource(source, 'ts');
    expect(mended.split('\n')).toEqual([
      '// Lancement : l\'ancienne version',
      `std::printf("Vonk’a %s${B}: %s\\n", v, u);`,
      'const char quote = \'\\\'\', slash = \'/\';',
      `return body.find("Vonk\\\'a") != npos && n / 2 > 0 ? "Fermer${N}?" : "ok";`,
    ]);
    expect(faults.map((f) => f.line)).toEqual([2, 2, 4]);
  });

  it('mends the text and readable attributes of HTML and never its ids, classes, styles or scripts', () => {
    const source = [
      '<p id="a : b" class="x ; y" title="Aide : ici">Joue ! C\'est « facile ».</p>',
      '<!-- include: a.html -->',
      '<style>a :hover { color: red ; }</style>',
      '<input placeholder="Titre ?" aria-label="Nom : titre" data-x="k : v">',
    ].join('\n');
    expect(mendSource(source, 'html').mended.split('\n')).toEqual([
      `<p id="a : b" class="x ; y" title="Aide${B}: ici">Joue${N}! C’est «${B}facile${B}».</p>`,
      '<!-- include: a.html -->',
      '<style>a :hover { color: red ; }</style>',
      `<input placeholder="Titre${N}?" aria-label="Nom${B}: titre" data-x="k : v">`,
    ]);
  });

  it('reads set texts as plain ones, so that tests compare texts whichever spaces they are written with', () => {
    expect(plainText(`Vonk’a${B}: «${B}oui${B}»${N}?`)).toBe("Vonk'a : « oui » ?");
    expect([`Corde 6${B}: Mi2`, 'l’accord']).toEqual(['Corde 6 : Mi2', "l'accord"]);
    expect(`Corde 6${B}: Mi2`).not.toEqual('Corde 5 : Mi2');
  });

  it('leaves no fault in the page\'s own texts', () => {
    expect(checkTypography()).toEqual([]);
  });
});
