// What the SFZ bench measures, bundled into one module by run.mjs.
export { realParseSfz } from '../../web/audio/sfz';
