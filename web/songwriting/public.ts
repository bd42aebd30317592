export { arr32Project, arr32Save, connectArrangerView } from './arranger-state';
export { arr32Setup } from './arranger-view';
export { printSheet } from './songwriter-print';
export { SW_MAX_CHORDS, SW_MAX_SECTIONS, swCreate } from './songwriter-record';
export type { SwSong } from './songwriter-record';
export { connectSongwriterView, songwriter, swPersist } from './songwriter-state';
export { appendCouplet, swInitialize, swRender, swStatus } from './songwriter-view';
