// What other features may ask of the coach: a drill on a pair of lesson chords.
export { drillPair } from './practice-view';
