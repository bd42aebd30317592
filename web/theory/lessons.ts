// The chord lesson catalogue, its groups and the one-question quiz of each lesson. The index of a
// lesson is its identity everywhere (progress, drills, links from other workspaces).
import { C } from '../core/config';
import type { Chord } from './chords';
import { mod } from './pitch';

export type LessonGroup = 'essentiels' | 'septiemes' | 'couleurs' | 'barres';
export type GroupFilter = LessonGroup | 'tous';

export interface Lesson extends Chord {
  readonly label: string;
  readonly tip: string;
  readonly group: LessonGroup;
}

const lesson = (label: string, root: number, quality: string, group: LessonGroup, tip: string): Lesson =>
  // A label written with a flat names the chord with a flat everywhere the lesson shows it.
  Object.freeze({ label, root, quality, group, tip, ...(label.includes('♭') ? { flat: true } : {}) });

// Tips are written for a guitar without capo; the lesson view says so when a capo is set.
export const LESSONS: readonly Lesson[] = Object.freeze([
  lesson('Do majeur', 0, 'maj', 'essentiels', 'Joue les cinq cordes aiguës et évite la corde de Mi grave.'),
  lesson('Sol majeur', 7, 'maj', 'essentiels', 'Pars de la corde de Mi grave en case 3 et laisse sonner les cordes à vide.'),
  lesson('Ré majeur', 2, 'maj', 'essentiels', 'Un petit triangle sur les cordes aiguës : évite les deux cordes graves.'),
  lesson('La majeur', 9, 'maj', 'essentiels', 'Regroupe les doigts sur la case 2 et fais sonner cinq cordes.'),
  lesson('Mi majeur', 4, 'maj', 'essentiels', 'Les six cordes sonnent : cherche un son clair, sans corde étouffée.'),
  lesson('La mineur', 9, 'min', 'essentiels', 'Garde les doigts bien arrondis pour que la première corde à vide sonne.'),
  lesson('Mi mineur', 4, 'min', 'essentiels', 'Deux doigts seulement ; alterne avec Mi majeur pour entendre la tierce changer.'),
  lesson('Ré mineur', 2, 'min', 'essentiels', 'Les quatre cordes aiguës, avec la première corde en case 1.'),
  lesson('La 7', 9, '7', 'septiemes', 'Très utile en blues : laisse la corde de Sol à vide.'),
  lesson('Ré 7', 2, '7', 'septiemes', 'Une forme de triangle inversé ; ne joue pas les deux cordes graves.'),
  lesson('Mi 7', 4, '7', 'septiemes', 'Depuis Mi majeur, libère la quatrième corde pour entendre la septième.'),
  lesson('Sol 7', 7, '7', 'septiemes', 'Comme Sol majeur, mais la première corde passe de la case 3 à la case 1.'),
  lesson('Do 7', 0, '7', 'septiemes', 'Do majeur avec un Si♭ en plus pour une tension blues.'),
  lesson('La mineur 7', 9, 'm7', 'septiemes', 'Depuis La mineur, libère la troisième corde.'),
  lesson('Mi mineur 7', 4, 'm7', 'septiemes', 'Un accord riche à deux doigts : laisse sonner toutes les cordes.'),
  lesson('Ré mineur 7', 2, 'm7', 'septiemes', 'Les quatre cordes aiguës ; deux notes peuvent se prendre en petit barré.'),
  lesson('La sus2', 9, 'sus2', 'couleurs', 'La seconde remplace la tierce : un son ouvert, ni majeur ni mineur.'),
  lesson('La sus4', 9, 'sus4', 'couleurs', 'La quarte remplace la tierce ; résous ensuite vers La majeur.'),
  lesson('Ré sus2', 2, 'sus2', 'couleurs', 'Une forme facile avec la corde de Mi aigu à vide.'),
  lesson('Ré sus4', 2, 'sus4', 'couleurs', 'Depuis Ré majeur, pose l’auriculaire sur la corde de Mi aigu en case 3.'),
  lesson('Mi sus4', 4, 'sus4', 'couleurs', 'Depuis Mi majeur, une quarte à la place de la tierce crée du suspense.'),
  lesson('Mi 5 (power chord)', 4, '5', 'couleurs', 'Deux notes seulement, Mi et Si : un classique du rock.'),
  lesson('La 5 (power chord)', 9, '5', 'couleurs', 'Gratte seulement les cordes marquées, pas celles marquées ×.'),
  lesson('Do add9', 0, 'add9', 'couleurs', 'La neuvième, Ré, ajoutée à Do majeur pour une couleur aérienne.'),
  lesson('Fa majeur', 5, 'maj', 'barres', 'Le premier grand barré : l’index en case 1, puis les autres doigts.'),
  lesson('Si mineur', 11, 'min', 'barres', 'Barré en case 2 ; travaille d’abord les cordes aiguës.'),
  lesson('Fa♯ mineur', 6, 'min', 'barres', 'Barré en case 2 : la forme de Mi mineur montée de deux cases.'),
  lesson('Sol mineur', 7, 'min', 'barres', 'La forme barrée de Fa♯ mineur montée d’une case.'),
  lesson('Do mineur', 0, 'min', 'barres', 'Barré en case 3 à partir de la corde de La.'),
  lesson('Si majeur', 11, 'maj', 'barres', 'Barré en case 2 avec la forme de La majeur montée.'),
  lesson('Si♭ majeur', 10, 'maj', 'barres', 'Barré en case 1 à partir de la corde de La.'),
  lesson('Do♯ mineur', 1, 'min', 'barres', 'Barré en case 4 avec une forme proche de La mineur.'),
]);

export const LESSON_COUNT = LESSONS.length;

export const GROUP_NAMES: Record<LessonGroup, string> = {
  essentiels: 'Essentiels',
  septiemes: 'Accords de 7e',
  couleurs: 'Couleurs & rock',
  barres: 'Accords barrés',
};

/** The filter buttons, in page order. */
export const GROUP_FILTERS: readonly (readonly [GroupFilter, string])[] = [
  ['essentiels', 'Essentiels (8)'],
  ['septiemes', 'Accords de 7e (8)'],
  ['couleurs', 'Couleurs & rock (8)'],
  ['barres', 'Barrés (8)'],
  ['tous', 'Tous (32)'],
];

export function isGroupFilter(value: unknown): value is GroupFilter {
  return GROUP_FILTERS.some(([group]) => group === value);
}

/** Semitones above the root of the note asked, and the word of the question. */
export const QUIZ_INTERVALS: Record<string, readonly [number, string]> = {
  maj: [4, 'tierce majeure'],
  min: [3, 'tierce mineure'],
  7: [10, 'septième mineure'],
  m7: [10, 'septième mineure'],
  maj7: [11, 'septième majeure'],
  sus2: [2, 'seconde'],
  sus4: [5, 'quarte'],
  5: [7, 'quinte'],
  add9: [2, 'neuvième (même note à l’octave)'],
};
const OTHER_INTERVAL: readonly [number, string] = [4, 'tierce'];

export interface QuizInfo {
  /** Pitch class of the right answer. */
  answer: number;
  word: string;
}

export function quizInfo(chord: Chord): QuizInfo {
  const [semitones, word] = Object.hasOwn(QUIZ_INTERVALS, chord.quality) ? QUIZ_INTERVALS[chord.quality] : OTHER_INTERVAL;
  return { answer: mod(chord.root + semitones), word };
}

// Wrong choices come from near the root first, the tritone last.
const DISTRACTOR_WALK = [0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 6];

/** Four pitch classes, the right one placed by the lesson's index so it moves from lesson to lesson. */
export function quizChoices(index: number): number[] {
  const chord = LESSONS[index];
  const choices = [quizInfo(chord).answer];
  for (const step of DISTRACTOR_WALK) {
    if (choices.length === 4) break;
    const pc = mod(chord.root + step);
    if (!choices.includes(pc)) choices.push(pc);
  }
  const turn = index % 4;
  return [...choices.slice(turn), ...choices.slice(0, turn)];
}

export const foldFrench = (text: string): string => text.trim().toLocaleLowerCase('fr');

/** Everything a search may hit: label, displayed name, tip, group name and both short names. */
export function lessonSearchText(item: Lesson, displayedName: string): string {
  const suffix = Object.hasOwn(C.suffix, item.quality) ? C.suffix[item.quality] : '';
  return foldFrench(
    [item.label, displayedName, item.tip, GROUP_NAMES[item.group], C.shortSharp[item.root] + suffix, C.shortFlat[item.root] + suffix].join(' '),
  );
}

/** Indices shown by the catalogue for a group filter and a search text. */
export function filterLessons(group: GroupFilter, query: string, displayedName: (item: Lesson) => string): number[] {
  const q = foldFrench(query);
  return LESSONS.flatMap((item, i) =>
    (group === 'tous' || item.group === group) && (!q || lessonSearchText(item, displayedName(item)).includes(q)) ? [i] : [],
  );
}

const plural = (n: number) => (n > 1 ? 's' : '');

export function catalogCountText(shown: number): string {
  return `${shown} accord${plural(shown)} affiché${plural(shown)} sur ${LESSON_COUNT}`;
}

export function scoreText(mastered: number): string {
  return `${mastered} accord${plural(mastered)} maîtrisé${plural(mastered)} sur ${LESSON_COUNT}`;
}

/** The six strings from the low Mi as the player reads them: ×, ○ (open or at the capo), or the real fret. */
export function stringsText(shape: readonly (number | null)[], capo: number): string {
  return shape.map((fret) => (fret === null ? '×' : fret === 0 ? '○' : String(fret + capo))).join(' · ');
}
