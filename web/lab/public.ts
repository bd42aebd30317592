export { labRecognize } from './chord-recognition';
export { labState } from './lab-store';
export { setupGuitarLab } from './lab-view';
export { LIBRARY_KEY, cleanLibrary } from './library';
export type { LibraryEntry } from './library';
