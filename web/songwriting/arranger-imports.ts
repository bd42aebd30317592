// Building a new timeline from the composer's progression, the composer's song or the songwriter.
// The sources are only read; each import replaces the whole timeline and keeps the two volumes.
import { SONG_LABELS, songEffectiveChords, songType, type SongKey, type SongSections } from '../theory/song-model';
import type { TimedEntry } from '../theory/timed';
import { arr32NewSection, arr32Number, ARR32_MAX_SECTIONS, ARR32_TITLE_MAX, type Arr32Project, type Arr32Section } from './arranger-model';
import { SW_TYPES, type SwSong } from './songwriter-record';

export interface Arr32Imported {
  title: string;
  sections: Arr32Section[];
}

export type Arr32Source = 'composer' | 'song' | 'songwriter';

export const ARR32_IMPORT_TEXTS: Record<Arr32Source, { refusal: string; question: string; done: (count: number) => string }> = {
  composer: {
    refusal: 'Compose d’abord une progression dans Composer.',
    question: 'Remplacer la timeline par une section utilisant la progression actuelle de Composer ?',
    done: () => '✓ Progression de Composer importée sans modifier Composer.',
  },
  song: {
    refusal: 'Enregistre au moins un couplet ou refrain dans la chanson Composer.',
    question: 'Remplacer la timeline par toute la chanson Composer (couplets, refrains et pont dans le bon ordre) ?',
    done: (count) => `✓ Chanson Composer importée : ${count} passages avec leurs accords indépendants.`,
  },
  songwriter: {
    refusal: 'Ajoute des sections avec des accords dans Songwriter.',
    question: 'Remplacer la timeline par les sections de Songwriter ?',
    done: () => '✓ Sections importées depuis Songwriter, sans changer les paroles.',
  },
};

const titleOr = (title: string, fallback: string) => title.trim() || fallback;

export function arr32FromProgression(progression: readonly TimedEntry[], songTitle: string): Arr32Imported {
  return {
    title: titleOr(songTitle, 'Ma progression'),
    sections: progression.length ? [arr32NewSection('couplet', progression)] : [],
  };
}

export function arr32FromSong(sections: SongSections, plan: readonly SongKey[], songTitle: string): Arr32Imported {
  const passages = plan.filter((key) => songEffectiveChords(sections, key).length > 0).slice(0, ARR32_MAX_SECTIONS);
  return {
    title: titleOr(songTitle, 'Ma chanson'),
    sections: passages.map((key) => arr32NewSection(songType(key), songEffectiveChords(sections, key), SONG_LABELS[key])),
  };
}

export function arr32FromSongwriter(song: SwSong): Arr32Imported {
  const withChords = song.sections.filter((section) => section.chords.length > 0).slice(0, ARR32_MAX_SECTIONS);
  return {
    title: titleOr(song.title, 'Ma chanson'),
    sections: withChords.map((section) => {
      const made = arr32NewSection(section.type, section.chords, section.title || SW_TYPES[section.type]);
      made.repeats = arr32Number(section.repeat, 'repeats');
      return made;
    }),
  };
}

/** The new project: imported title and sections at the composer's tempo (90 when unreadable), same volumes. */
export function arr32ApplyImport(current: Arr32Project, imported: Arr32Imported, tempo: number): Arr32Project {
  return {
    title: imported.title.slice(0, ARR32_TITLE_MAX),
    bpm: arr32Number(Number.isFinite(tempo) && tempo > 0 ? tempo : 90, 'bpm'),
    lead: current.lead,
    back: current.back,
    sections: imported.sections,
  };
}
