export { k47RenderDetail } from './reference-chords';
export { k47Setup, k49GoToChord, k49RenderFavs, k49Setup, k49ShowSearchResults } from './reference-view';
