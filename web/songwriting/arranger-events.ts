// The whole arrangement laid out once, in beats from the start of the song on one clock: rhythm
// guitar, bass and drums on the half-beat grid, and the solo notes of each repetition.
import { REST_MARK, rhythmStyle } from '../audio/rhythm-styles';
import { k33IsRest, type ChordOrRest } from '../theory/chords';
import { k33SpanEntries } from '../theory/timed';
import type { TabStep } from '../theory/tab-model';
import { arr32SectionBeats, type Arr32Project, type Arr32Section } from './arranger-model';

export type Arr32EventKind = 'guitar' | 'bass' | 'kick' | 'snare' | 'hat' | 'solo';

export interface Arr32Event {
  beat: number;
  kind: Arr32EventKind;
  /** The section's intensity, 0.4 to 1.3. */
  energy: number;
  chord?: ChordOrRest;
  mark?: string;
  /** Solo notes: string (0 = low Mi), fret, step index in `steps`, and the length in beats. */
  string?: number;
  fret?: number;
  step?: number;
  steps?: readonly TabStep[];
  beats?: number;
}

export interface Arr32Plan {
  events: Arr32Event[];
  totalBeats: number;
  bars: number;
  /** Where each section starts and ends, all repetitions included. */
  sections: { start: number; end: number }[];
}

export interface Arr32Rhythm {
  style: unknown;
  drumsDuringRests: boolean;
}

/** A solo step lasts its own length, half a beat when it has none, never less than a quarter. */
const stepBeats = (step: TabStep) => Math.max(0.25, step.beats || 0.5);

function accompany(events: Arr32Event[], section: Arr32Section, start: number, rhythm: Arr32Rhythm, pattern: readonly string[]): number {
  const energy = section.energy / 100;
  const { tracks } = section;
  let cursor = start;
  for (const chord of section.chords) {
    const rest = k33IsRest(chord);
    for (let h = 0; h < 2 * chord.beats; h++) {
      const beat = cursor + h / 2;
      const half = Math.round(2 * beat);
      // The bar grid runs from the start of the song, not from each section or chord.
      const w = half % 8;
      if (tracks.guitar && !rest) {
        const mark = h === 0 ? 'D' : pattern[w];
        if (mark !== REST_MARK) events.push({ beat, kind: 'guitar', energy, chord, mark });
      }
      if (tracks.bass && !rest && (h === 0 || half % 4 === 0)) events.push({ beat, kind: 'bass', energy, chord });
      if (tracks.drums && (!rest || rhythm.drumsDuringRests)) {
        if (w === 0 || w === 4) events.push({ beat, kind: 'kick', energy });
        if (w === 2 || w === 6) events.push({ beat, kind: 'snare', energy });
        if (w % 2 === 0) events.push({ beat, kind: 'hat', energy });
      }
    }
    cursor += chord.beats;
  }
  return cursor;
}

/** One pass of the solo over the repetition starting at `start`; notes stop at the section's end and at rests. */
function playSolo(events: Arr32Event[], section: Arr32Section, start: number): void {
  const steps = section.solo?.steps;
  const length = arr32SectionBeats(section);
  if (!section.tracks.solo || !steps || length <= 0) return;
  const end = start + length;
  const spans = k33SpanEntries(section.chords).map((span) => ({ ...span, start: start + span.start, end: start + span.end }));
  const energy = section.energy / 100;
  let beat = start + 4 * section.soloStart;
  for (let i = 0; i < steps.length && beat < end; i++) {
    const step = steps[i];
    const own = stepBeats(step);
    const sounding = spans.find((span) => beat < span.end);
    if (sounding && !k33IsRest(sounding.chord)) {
      const nextRest = spans.find((span) => span.start > beat && k33IsRest(span.chord));
      const beats = Math.min(own, end - beat, nextRest ? nextRest.start - beat : Infinity);
      step.notes.forEach((fret, string) => {
        if (fret !== null) events.push({ beat, kind: 'solo', energy, string, fret, step: i, steps, beats });
      });
    }
    beat += own;
  }
}

export function arr32BuildEvents(project: Arr32Project, rhythm: Arr32Rhythm): Arr32Plan {
  const pattern = rhythmStyle(rhythm.style).symbol;
  const events: Arr32Event[] = [];
  const sections: Arr32Plan['sections'] = [];
  let cursor = 0;
  for (const section of project.sections) {
    const first = cursor;
    for (let r = 0; r < section.repeats; r++) {
      const start = cursor;
      cursor = accompany(events, section, start, rhythm, pattern);
      playSolo(events, section, start);
    }
    sections.push({ start: first, end: cursor });
  }
  // Stable: equal beats keep their building order.
  events.sort((a, b) => a.beat - b.beat);
  return { events, totalBeats: cursor, bars: cursor / 4, sections };
}
