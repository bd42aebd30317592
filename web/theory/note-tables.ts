// The tuner's note names, always with sharps, indexed by pitch class (0 = Do). Free of the page's
// notation so that the chord inspector can use them on its own.
export const TUNER_NOTES = ['Do', 'Do♯', 'Ré', 'Ré♯', 'Mi', 'Fa', 'Fa♯', 'Sol', 'Sol♯', 'La', 'La♯', 'Si'] as const;
export const TUNER_SHORT = ['C', 'C♯', 'D', 'D♯', 'E', 'F', 'F♯', 'G', 'G♯', 'A', 'A♯', 'B'] as const;
