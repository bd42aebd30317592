// What the event-building bench measures, bundled into one module by build-events.mjs.
export { k33BuildRhythmEvents } from '../../web/audio/rhythm-events';
export { cleanRhythmSettings } from '../../web/audio/rhythm-settings';
