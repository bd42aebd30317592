// What the pitch bench measures, bundled into one module by run.mjs.
export { tunerDetectPitch, yinDifference } from '../../web/audio/yin';
export { yinDifferenceDirect } from '../../web/audio/yin-reference';
export { analyse } from '../../web/audio/chord-inspector';
export { noise, partials, stringNote } from '../../web/audio/test-signals';
export { PitchDetector } from 'pitchy';
