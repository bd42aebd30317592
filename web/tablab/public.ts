export { tab26ApplyRiff, tab26Setup, tab26Show } from './tab-editor';
export { tab26RiffFileText } from './tab-files';
export { k498TabSetup } from './tab-files-page';
export { TAB26_ALLOWED_BEATS, TAB26_MAX_STEPS, tab26Clean, tab26NoteMidi, tab26StepClean, tab27PriorFret } from './tab-model';
export type { Riff, TabStep } from './tab-model';
export { tab26Stop } from './tab-player';
export { tab26Library, tab26MarkEdited, tab26ReplaceRiff, tab26Riff, tab26Status, tab26Store } from './tab-state';
