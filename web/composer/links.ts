// What the composer's shortcuts ask of features built elsewhere. Each feature plugs its function in at
// its setup; the composer wires its own buttons to them.
export const composerLinks: {
  /** The composer's key as a scale run on the Guitar Lab's neck. */
  toScaleRun?: () => void;
  /** The composer's tempo on the practice center's tap test. */
  toRhythmTest?: () => void;
} = {};
