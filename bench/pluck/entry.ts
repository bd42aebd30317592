// What the pluck bench measures, bundled into one module by run.mjs.
export { synthesizePluck } from '../../web/audio/pluck';
export { samplePluck } from '../../web/audio/pluck-cache';
export { VONKA_INSTRUMENTS } from '../../web/audio/instruments';
