// What the judge bench measures, bundled into one module by run.mjs.
export { heardNotes } from '../../web/tuner/heard-notes';
export { tunerDetectPitch, PITCH_FRAME_SIZE } from '../../web/tuner/yin';
export { pluckedLine } from '../../web/tuner/test-signals';
export { judgePass } from '../../web/practice/pass-judge';
export { pcm16Wave } from '../../web/audio/wav';
