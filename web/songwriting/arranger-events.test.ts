import { beforeAll, describe, expect, it } from 'vitest';
import { loadShippedConfig } from '../theory/config-fixture';
import { arr32BuildEvents, type Arr32Event } from './arranger-events';
import { arr32Clean } from './arranger-model';

beforeAll(loadShippedConfig);

const A = (beats: number) => ({ root: 9, quality: 'min', beats });
const REST = (beats: number) => ({ rest: true, beats });
const FOLK = { style: 'folk', drumsDuringRests: false };
const solo = (steps: unknown[]) => ({ name: 'Riff', steps });
const noteOn = (fret: number, beats: number) => ({ notes: [null, null, null, null, null, fret], beats });

function build(sections: unknown[], rhythm = FOLK) {
  return arr32BuildEvents(arr32Clean({ sections }), rhythm);
}

const of = (events: Arr32Event[], kind: string) => events.filter((e) => e.kind === kind);
const eighths = (events: Arr32Event[]) => events.map((e) => 2 * e.beat);

describe('arr32BuildEvents', () => {
  it('strums the folk pattern on a bar line, and a chord on beat 2 starts with a downstroke', () => {
    const first = build([{ chords: [A(4)], tracks: { bass: false, drums: false } }]);
    expect(eighths(first.events)).toEqual([0, 2, 3, 5, 6, 7]);
    expect(first.events.map((e) => e.mark)).toEqual(['D', 'D', 'U', 'U', 'D', 'U']);
    const later = build([{ chords: [A(1), A(3)], tracks: { bass: false, drums: false } }]);
    const second = later.events.filter((e) => e.beat >= 1);
    expect(second.map((e) => [2 * e.beat, e.mark])).toEqual([[2, 'D'], [3, 'U'], [5, 'U'], [6, 'D'], [7, 'U']]);
  });

  it('keeps the bar grid from the start of the song across sections of odd lengths', () => {
    // The second section starts on beat 3 of the first bar: its kick falls on the next bar line.
    const plan = build([{ chords: [A(3)], tracks: { guitar: false, bass: false } }, { chords: [A(2)], tracks: { guitar: false, bass: false } }]);
    expect(of(plan.events, 'kick').map((e) => e.beat)).toEqual([0, 2, 4]);
    expect(of(plan.events, 'snare').map((e) => e.beat)).toEqual([1, 3]);
    expect(of(plan.events, 'hat')).toHaveLength(5);
    expect(plan.totalBeats).toBe(5);
    expect(plan.sections).toEqual([{ start: 0, end: 3 }, { start: 3, end: 5 }]);
  });

  it('plays bass on each chord change and on beats 1 and 3', () => {
    const plan = build([{ chords: [A(3), A(3)], tracks: { guitar: false, drums: false } }]);
    expect(of(plan.events, 'bass').map((e) => e.beat)).toEqual([0, 2, 3, 4]);
  });

  it('leaves rests silent unless drums play during rests, and honours the track switches', () => {
    const sections = [{ chords: [REST(4)] }];
    expect(build(sections).events).toEqual([]);
    expect(new Set(build(sections, { style: 'folk', drumsDuringRests: true }).events.map((e) => e.kind))).toEqual(new Set(['kick', 'snare', 'hat']));
    expect(build([{ chords: [A(4)], tracks: { guitar: false, bass: false, drums: false } }]).events).toEqual([]);
  });

  it('repeats a section and carries its intensity on every event', () => {
    const plan = build([{ chords: [A(3), A(3)], repeats: 2, energy: 120 }]);
    expect(plan.totalBeats).toBe(12);
    expect(plan.bars).toBe(3);
    expect(new Set(plan.events.map((e) => e.energy))).toEqual(new Set([1.2]));
  });

  it('reads an unknown style as folk', () => {
    const section = [{ chords: [A(4)], tracks: { bass: false, drums: false } }];
    expect(build(section, { style: 'polka', drumsDuringRests: false }).events).toEqual(build(section).events);
  });

  it('starts a solo at its bar, plays it again in each repetition and cuts it at the section end', () => {
    const steps = Array.from({ length: 12 }, (_, i) => noteOn(i, 1));
    const plan = build([{ chords: [A(8)], repeats: 2, tracks: { guitar: false, bass: false, drums: false, solo: true }, solo: solo(steps), soloStart: 1 }]);
    const notes = of(plan.events, 'solo');
    expect(notes.map((e) => e.beat)).toEqual([4, 5, 6, 7, 12, 13, 14, 15]);
    expect(notes.map((e) => e.fret)).toEqual([0, 1, 2, 3, 0, 1, 2, 3]);
    expect(notes.every((e) => e.string === 5 && e.beats === 1)).toBe(true);
  });

  it('cuts a note at a following rest, skips steps over rests and needs the solo track on', () => {
    const steps = [noteOn(1, 4), noteOn(2, 2), noteOn(3, 2), noteOn(4, 0)];
    const section = { chords: [A(3), REST(3), A(2)], tracks: { guitar: false, bass: false, drums: false, solo: true }, solo: solo(steps) };
    const notes = of(build([section]).events, 'solo');
    // Step 1 rings into the rest at beat 3; step 2 starts inside the rest; step 3 is cut by the end.
    expect(notes.map((e) => [e.beat, e.beats, e.fret])).toEqual([[0, 3, 1], [6, 2, 3]]);
    expect(of(build([{ ...section, tracks: { solo: false } }]).events, 'solo')).toEqual([]);
  });

  it('lists the events in time order, a solo note after the accompaniment of its beat', () => {
    const plan = build([{ chords: [A(4)], tracks: { solo: true }, solo: solo([noteOn(5, 0.5)]) }]);
    const beats = plan.events.map((e) => e.beat);
    expect(beats).toEqual([...beats].sort((a, b) => a - b));
    expect(plan.events.filter((e) => e.beat === 0).map((e) => e.kind)).toEqual(['guitar', 'bass', 'kick', 'hat', 'solo']);
  });
});
