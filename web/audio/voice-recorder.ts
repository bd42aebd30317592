// Test helper: stand-ins for the accompaniment voices that record what they are asked to play, so a
// test can set what a player would sound against what it exports. Plugged in with vi.mock.
export const played = { guitar: [] as number[][], bass: [] as number[][], drums: [] as [string, number, number][] };

export function clearPlayed(): void {
  played.guitar = [];
  played.bass = [];
  played.drums = [];
}

/** The guitar module with its voice recording (midi, time, volume). */
export const recordingGuitar = <T extends object>(actual: T) => ({
  ...actual,
  guitarSampleNote: (_ctx: unknown, midi: number, when: number, volume: number) => played.guitar.push([midi, when, volume]),
});

/** The bass module with its voice recording (midi, time, level). */
export const recordingBass = <T extends object>(actual: T) => ({
  ...actual,
  bassStroke: (_ctx: unknown, chord: { root: number }, time: number, level: number) => played.bass.push([36 + chord.root, time, level]),
});

/** The drum voice recording (kind, time, level). */
export const recordingDrums = () => ({ drumHit: (_ctx: unknown, kind: string, time: number, level: number) => played.drums.push([kind, time, level]) });
