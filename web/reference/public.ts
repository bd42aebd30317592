// What other features may ask of the reference: to open it on a chord, and a search's matches listed.
export { k49GoToChord, k49ShowSearchResults } from './reference-view';
