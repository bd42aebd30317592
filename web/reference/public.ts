// What other features may ask of the reference: to open it on a chord.
export { k47RenderDetail } from './reference-chords';
export { k49GoToChord, k49RenderFavs, k49ShowSearchResults } from './reference-view';
