// What other features may ask of the reference: to open it on a chord.
export { k49GoToChord } from './reference-view';
