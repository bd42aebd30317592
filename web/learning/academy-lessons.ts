// The beginner course: its eleven lessons, the three open-chord pictures and the tuning step's strings.
import type { Chord } from '../theory/chords';

export type AcademyLessonType = 'manual' | 'quiz' | 'tuner' | 'mic' | 'chord' | 'sequence' | 'tap' | 'song';

export interface AcademyLesson {
  title: string;
  duration: string;
  type: AcademyLessonType;
  goal: string;
  steps: readonly [string, string, string];
  tip?: string;
  /** The note a `mic` lesson listens for. */
  midi?: number;
  /** The chord a `chord` lesson teaches. */
  chord?: Chord;
}

export const ACADEMY_LESSON_COUNT = 11;

export const ACADEMY_LESSONS: readonly AcademyLesson[] = [
  {
    title: 'Bienvenue, guitariste !', duration: '3 min', type: 'manual',
    goal: 'T’installer confortablement et reconnaître les doigts de la main qui forme les accords.',
    steps: [
      'Assieds-toi au bord de la chaise, dos droit, la guitare posée contre toi.',
      'Sur la main qui appuie sur les cordes : 1 index, 2 majeur, 3 annulaire, 4 auriculaire ; le pouce reste derrière le manche.',
      'Regarde l’image de la main, puis choisis ton type de guitare.',
    ],
    tip: 'Acoustique ou électrique : tu pourras changer ce choix plus tard.',
  },
  {
    title: 'Les six cordes', duration: '4 min', type: 'quiz',
    goal: 'Connaître le nom des six cordes en accordage standard.',
    steps: [
      'De la plus grave à la plus aiguë, les cordes s’appellent Mi, La, Ré, Sol, Si, Mi.',
      'La corde 6 est le Mi grave, la plus épaisse ; la corde 1 est le Mi aigu, la plus fine.',
      'Réponds à la question ci-dessous.',
    ],
  },
  {
    title: 'Accorder sa guitare', duration: '5 min', type: 'tuner',
    goal: 'Accorder les six cordes avec l’accordeur intégré, sans quitter le parcours.',
    steps: [
      'Commence par le Mi grave, puis La, Ré, Sol, Si et Mi aigu.',
      'Pince une seule corde à la fois : l’aiguille indique si elle est trop grave ou trop aiguë.',
      'La vérification automatique attend plusieurs mesures stables avant de valider une corde.',
    ],
    tip: 'Tends doucement la cheville, jamais par grands tours.',
  },
  {
    title: 'Ma première note : La2', duration: '5 min', type: 'mic', midi: 45,
    goal: 'Faire sonner seule la corde de La à vide.',
    steps: [
      'Repère la corde de La : la 5e corde, la deuxième en partant de la plus épaisse.',
      'Pince-la une fois, doucement, et laisse-la résonner.',
      'Le microphone valide un La2 stable.',
    ],
  },
  {
    title: 'Deuxième note : Ré3', duration: '5 min', type: 'mic', midi: 50,
    goal: 'Trouver la corde de Ré à vide sans la regarder.',
    steps: [
      'Cherche la corde de Ré, la 4e corde, sans regarder le manche.',
      'Pince-la seule et laisse-la sonner.',
      'Le microphone attend plusieurs mesures concordantes.',
    ],
  },
  {
    title: 'Premier accord : Mim (Em)', duration: '7 min', type: 'chord', chord: { root: 4, quality: 'min' },
    goal: 'Former l’accord de Mi mineur et faire sonner les six cordes.',
    steps: [
      'Pose le majeur sur la corde 5, case 2.',
      'Pose l’annulaire sur la corde 4, case 2.',
      'Gratte les six cordes, puis vérifie les notes au microphone.',
    ],
  },
  {
    title: 'Deuxième accord : Lam (Am)', duration: '7 min', type: 'chord', chord: { root: 9, quality: 'min' },
    goal: 'Former l’accord de La mineur sans faire sonner le Mi grave.',
    steps: [
      'Pose l’index sur la corde 2, case 1.',
      'Pose le majeur sur la corde 4, case 2, et l’annulaire sur la corde 3, case 2.',
      'Gratte de la corde 5 à la corde 1 en évitant le Mi grave.',
    ],
  },
  {
    title: 'Troisième accord : Ré (D)', duration: '7 min', type: 'chord', chord: { root: 2, quality: 'maj' },
    goal: 'Former l’accord de Ré majeur sur les quatre cordes aiguës.',
    steps: [
      'Pose l’index sur la corde 3, case 2.',
      'Pose le majeur sur la corde 1, case 2, et l’annulaire sur la corde 2, case 3.',
      'Gratte uniquement de la corde 4 à la corde 1.',
    ],
  },
  {
    title: 'Enchaîner les accords avec Vonk’a', duration: '8 min', type: 'sequence',
    goal: 'Enchaîner Mim → Lam → Ré → Mim avec le microphone.',
    steps: [
      'Commence par le mode guidé : il attend le bon accord avant de passer au suivant.',
      'Passe ensuite au mode rythmé : quatre temps par accord, à partir de 60 BPM.',
      'Anticipe le changement en préparant les doigts pendant le dernier temps.',
    ],
  },
  {
    title: 'Garder le rythme', duration: '5 min', type: 'tap',
    goal: 'Frapper une pulsation régulière.',
    steps: [
      'Compte à voix haute jusqu’à quatre, sans te presser.',
      'Frappe le temps huit fois sur le bouton.',
      'Le test mesure la régularité, pas les accords.',
    ],
  },
  {
    title: 'Mon premier accompagnement', duration: '10 min', type: 'song',
    goal: 'Jouer Mim → Lam → Ré → Mim, quatre temps par accord.',
    steps: [
      'Joue chaque accord pendant quatre temps, très lentement.',
      'Fais deux tours complets sans t’arrêter.',
      'Essaie ensuite l’accompagnement dans le Composer.',
    ],
  },
];

export interface AcademyFingering {
  title: string;
  /** From the low Mi string; null = string not played, 0 = open. */
  frets: readonly (number | null)[];
  /** 1 to 4, 0 = none. */
  fingers: readonly number[];
  hint: string;
}

export const ACADEMY_FINGERINGS: Readonly<Record<string, AcademyFingering>> = {
  '4:min': {
    title: 'Mim · Mi mineur', frets: [0, 2, 2, 0, 0, 0], fingers: [0, 2, 3, 0, 0, 0],
    hint: 'Majeur (2) sur La, case 2. Annulaire (3) sur Ré, case 2. Les six cordes sont jouées.',
  },
  '9:min': {
    title: 'Lam · La mineur', frets: [null, 0, 2, 2, 1, 0], fingers: [0, 0, 2, 3, 1, 0],
    hint: 'Index (1) sur Si, case 1. Majeur (2) sur Ré et annulaire (3) sur Sol, case 2. Ne joue pas le Mi grave.',
  },
  '2:maj': {
    title: 'Ré · Ré majeur', frets: [null, null, 0, 2, 3, 2], fingers: [0, 0, 0, 1, 3, 2],
    hint: 'Index (1) sur Sol case 2, annulaire (3) sur Si case 3, majeur (2) sur Mi aigu case 2. Joue uniquement les quatre cordes aiguës.',
  },
};

export function academyFingeringFor(chord: Chord): AcademyFingering | null {
  return ACADEMY_FINGERINGS[`${chord.root}:${chord.quality}`] ?? null;
}

/** The first song's chords, in playing order. */
export const ACADEMY_SONG_CHORDS: readonly Chord[] = [
  { root: 4, quality: 'min' }, { root: 9, quality: 'min' }, { root: 2, quality: 'maj' },
];

/** Open strings from the low Mi, as MIDI notes. */
export const ACADEMY_STANDARD = [40, 45, 50, 55, 59, 64] as const;
export const ACADEMY_STRING_NAMES = ['Mi grave', 'La', 'Ré', 'Sol', 'Si', 'Mi aigu'] as const;
