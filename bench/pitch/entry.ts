// What the pitch bench measures, bundled into one module by run.mjs.
export { tunerDetectPitch, yinDifference } from '../../web/tuner/yin';
export { yinDifferenceDirect } from '../../web/tuner/yin-reference';
export { analyse } from '../../web/tuner/chord-inspector';
export { noise, partials, stringNote } from '../../web/tuner/test-signals';
export { PitchDetector } from 'pitchy';
